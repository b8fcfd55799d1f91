#include "garage/vinyl_shop.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "garage/garage_view.h"
#include "garage/paint_applier.h"
#include "garage/paint_shop.h"
#include "garage/workshop.h"

namespace coachline {
namespace {

constexpr int kVinylPrice = 2000;
constexpr int kFirstTab = 2;
constexpr float kListViewYaw = -130;
constexpr const char* kItemNames[] = {"PLAIN VINYLS", "COLORFUL VINYLS", "CAMOUFLAGE VINYLS"};

std::string FolderOf(int tab) { return std::string("Vinyls/") + VinylShop::kTypes[tab]; }

}  // namespace

void VinylShop::OpenVinyls() {
  if (!Topic<Workshop>().OpenSubmenu(CustomizationMenu::Main, CustomizationMenu::VinylsMain))
    return;
  FadeIn(tabBar);
  SelectVinylOnTab(kFirstTab);
}

void VinylShop::OpenVinylList(int newTab) {
  OpenVinyls();
  SelectVinylOnTab(newTab);
  Topic<GarageView>().TweenCamera(kListViewYaw);
  Show(Topic<PaintShop>().colorPanel);
}

void VinylShop::SelectorArrow(int direction) {
  PlaySound("Audios/Garage/Selector");
  SelectVinyl(currentArrayNumber + direction);
}

void VinylShop::SelectVinylOnTab(int newTab) {
  tab = newTab;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    lists[i].view->Owner().SetActive(i == tab);
    tabs[i]->color = i == tab ? vinylActiveTabColor : vinylPassiveTabColor;
  }
  names = Resources::List<Texture>(FolderOf(tab));
  const auto worn = std::ranges::find(names, TheManager::currentVinylID);
  const bool listed = TheManager::currentVinylType == kTypes[tab] && worn != names.end();
  currentArrayNumberToRemember = listed ? static_cast<int>(worn - names.begin()) : -1;
  Topic<Workshop>().Offer(kItemNames[tab], "PAINT", TheManager::paintPrice(kVinylPrice),
                          [this] { Save(); });
  SelectVinyl(currentArrayNumberToRemember);
}

void VinylShop::SelectVinyl(int index) {
  using namespace TheManager;
  currentArrayNumber = lists[tab].Choose(index);
  // A blank entry is worth paying for only to take a vinyl off.
  const bool blankAlready = currentArrayNumber == 0 && currentVinylID == names.front();
  const bool worn = blankAlready || currentArrayNumber == currentArrayNumberToRemember;
  Topic<Workshop>().ShowInstall(!worn);
  installedSprite->SetActive(worn);
  for (const MaterialPtr& paint : {carMainMaterial, primaryMat, hoodMat, roofMat}) {
    paint->shader = Shader::PaintOverlay;
    paint->overlay = Resources::Require<Texture>(FolderOf(tab) + "/" + names[currentArrayNumber]);
  }
  TuningColorSetter& applier = *Topic<PaintShop>().tcs;
  applier.paintingType = PaintingType::vinyl;
  applier.transparency = 1;
  applier.colorToSet = kWhite;
  applier.SetThumpPositions();
  applier.ApplyColor();
}

void VinylShop::Save() {
  const std::string& id = Manager().currentCarID;
  keys::VinylType(id).Set(kTypes[tab]);
  keys::VinylName(id).Set(names[currentArrayNumber]);
  keys::VinylColor(id).Set(Topic<PaintShop>().tcs->Finish());
  Topic<Workshop>().PlayPaintSound();
}

}  // namespace coachline
