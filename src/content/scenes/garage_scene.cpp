#include "content/scenes/garage_scene.h"

#include "content/map/map_picture.h"
#include "content/models/showroom.h"
#include "content/routes/stations.h"
#include "content/scenes/shell_scenes.h"
#include "content/screens/garage/garage_screens.h"
#include "content/sounds/garage_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "garage/bus_stand.h"
#include "garage/car_offer.h"
#include "garage/company.h"
#include "garage/driving_maps.h"
#include "garage/garage_menus.h"
#include "garage/garage_orbit.h"
#include "garage/garage_start_up.h"
#include "garage/garage_view.h"
#include "garage/logo_plates.h"

namespace coachline {
namespace {

constexpr int kPicturePixels = 256;

void RegisterPictures(const std::string& assetFolder, const std::string& resourceFolder) {
  for (const std::string& file : ListAssets(assetFolder)) {
    std::string name = resourceFolder, path = assetFolder;
    name.append("/").append(file.substr(0, file.find('.')));
    path.append("/").append(file);
    Resources::Register<Texture>(name, [path = std::move(path)] {
      return Texture::FromSvgAsset(path, kPicturePixels, kPicturePixels);
    });
  }
}

void BuildPlate(GameObject& root) {
  auto& plate = root.Add<LogoandCorpName>();
  for (const TexturePtr& logo : LoadNumberedPictures("FirmLogos")) {
    plate.LogoMaterial.push_back(Resources::Shared<Material>(
        "FirmLogoMaterials/" + std::to_string(plate.LogoMaterial.size()),
        [logo] { return Material::Make(Shader::Lit, kWhite, logo, Blend::Alpha); }));
  }
  const MeshPtr square = Resources::Shared<Mesh>("Misc/CompanyPlate", [] {
    return MeshBuilder().Panel(kZero, Vec2(0.7f), -kForward).Build();
  });
  plate.Logo = AddMeshChild(root, "Logo", square, plate.LogoMaterial.front());
  plate.Logo->castShadows = false;
  plate.corpName = root.AddChild("corpName").Add<Text3D>();
  plate.corpName->height = 0.36f;
  plate.corpName->maxWidth = 2.8f;
  plate.corpName->outlined = true;
}

void RegisterDrivingMaps() {
  Resources::Register<Texture>("MapTextures/010", MapPicture);
  Resources::RegisterTemplate("MapObjects/010", [](GameObject& root) {
    auto& map = root.Add<MapKeeper>();
    map.mapTitle = "Solmare Coast";
    map.mapSceneName = "Freeroam";
  });
}

void BuildCamera(GarageView& view) {
  view.screenRatioPivot = GameObject::Create("screenRatioPivot");
  view.cameraCenter =
      view.screenRatioPivot->AddChild("cameraCenter", {0, 1.9f, 0}, Euler(0, -145, 0));
  view.cameraRotatePivot = view.cameraCenter->AddChild("cameraRotatePivot");
  view.cameraRotateAround = view.cameraRotatePivot->Add<CameraRotateAroundObject>();
  view.cameraAnimPivot = view.cameraRotatePivot->AddChild("cameraAnimPivot");
  view.myCamera =
      view.cameraAnimPivot->AddChild("myCamera", {0.5f, 0.6f, -14.5f}, Euler(1.5f, 0, 0));
  view.myCamera->tag = "MainCamera";
  view.myCamera->Add<AudioListener>();
  Camera& camera = view.myCamera->Add<Camera>();
  view.mainCamera = camera;
  camera.fieldOfView = 38;
  camera.farClip = 80;
  camera.background = Camera::Background::Color;
  camera.fog = camera.shadows = false;
  view.camStartTopPos = {0, 3, 0};
  view.visualCameraRot = {0, -128, 0};
  view.visualCameraPos = {1.9f, 1.1f, -16};
  view.garageCameraRot = {4.5f, 0, 0};
}

AudioSource& AddSpeaker(GameObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<AudioSource>();
}

void BuildGarage() {
  GameObject& hall = GameObject::Create("Showroom");
  BuildShowroom(hall);
  GameObject& stand = GameObject::Create("carPosition");
  auto& garage = GameObject::Create("MainGarageManager").Add<MainGarageManager>();
  garage.Topic<BusStand>().carPosition = stand;
  garage.effectAudioSource = AddSpeaker(garage.Owner(), "effectAudioSource");
  garage.Topic<GarageStartUp>().backgroundMusicSource =
      AddSpeaker(garage.Owner(), "backgroundMusicSource");
  garage.cargoStationsParent = BuildStations(GameObject::Create("Routes"));
  BuildCamera(garage.Topic<GarageView>());

  const Ui ui = Ui::Root("uiRootObject");
  garage.Topic<GarageMenus>().uiRootObject = ui;
  garage.Topic<GarageMenus>().renderedTextureObject =
      ui.Box("renderedTextureObject", Vec2(0), kWhite).FullScreen().Hidden();
  for (const auto build : kGarageScreens) build(ui, garage);
  garage.Topic<CarOffer>().garageObjects = {hall, stand, ui,
                                            garage.Topic<GarageView>().screenRatioPivot};
  BuildStartUpGates(
      {garage.Topic<GarageMenus>().homeScreenParent, garage.Topic<GarageMenus>().upBarParent},
      [&garage] { garage.Topic<GarageStartUp>().PermissionGranted(); });
}

}  // namespace

void RegisterGarage() {
  RegisterPictures("art/logos", "FirmLogos");
  RegisterPictures("art/avatars", "AvatarLogos");
  RegisterGarageSounds();
  RegisterDrivingMaps();
  Resources::RegisterTemplate(LogoandCorpSystem::kPlateTemplate, BuildPlate);
  Scenes::Register("MainGarage", BuildGarage);
}

}  // namespace coachline
