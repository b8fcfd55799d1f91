// The minimap with the pause and camera buttons beside it, and the full map.

#include "drive/hud_map.h"

#include "content/map/world_map.h"
#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "core/layers.h"
#include "drive/camera_views.h"
#include "drive/minimap_camera.h"
#include "drive/pause_menu.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {
using namespace hud;

// Builds the minimap with its own overhead camera, the buttons beside it, and the full map that
// covers the screen. HudMap is the shared state: BuildMinimap gives it the camera, the map bounds,
// the icon parent and the minimap widgets, and BuildFullMap adds the large surface and its root.
// Pressing the minimap calls OpenFullMap, and the close button calls closeMinimap on the same
// topic.
constexpr float kMinimap = 184;
constexpr float kFrame = 4;
constexpr int kMinimapTexels = 256;
// At 190 m from middle to edge the view is 380 m across, so each of the 256 texels covers about
// 1.5 m.
constexpr float kMinimapZoom = 190;  // m from the middle to the edge
constexpr float kRoundButton = 56;
constexpr Color kSea = Rgb(0x1c4468);

// The camera object is created without a parent, apart from the HUD. It draws into its own square
// texture, not to the screen, and sees just the minimap layer.
MinimapCamera& AddMapCamera() {
  GameObject& object = GameObject::Create("MinimapCamera");
  object.tag = "minimapCamera";
  Camera& camera = object.Add<Camera>();
  camera.orthographic = true;
  camera.nearClip = 10;
  camera.farClip = 1500;
  camera.layerMask = MaskOf(layers::kMinimap);
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kSea;
  // Fog and shadows would change the flat map colours, so both are off.
  camera.fog = camera.shadows = false;
  camera.studioLight = true;
  camera.target = Texture::RenderTarget(kMinimapTexels, kMinimapTexels);
  auto& follower = object.Add<MinimapCamera>();
  follower.CameraStartZomm = kMinimapZoom;
  return follower;
}

}  // namespace

void BuildMinimap(GameObject& hudRoot, MenuController& menu) {
  auto& map = menu.Topic<HudMap>();
  map.mapCamera = AddMapCamera();
  // The bounds form a square centred on the world's origin, with kMapHalfSize to each side.
  map.mapMin = Vec2(-kMapHalfSize);
  map.mapMax = Vec2(kMapHalfSize);
  map.iconParents = GameObject::Create("MapIcons");
  GameObject& corner = Corner(hudRoot, "mapCorner", {1, 1});

  // Centred half its size in from the corner, so its outer edges meet the group's origin. The
  // empty icon name leaves the button bare for the picture added below. M opens the map here and
  // closes it in BuildFullMap.
  Button& frame = IconButton(corner, "Minimap", "", Vec2(-kMinimap / 2), Vec2(kMinimap),
                             [&map] { map.OpenFullMap(); }, {Key::M});
  // Replaces the radius from IconButton, which would be 184 / 4 = 46.
  frame.radius = 18;
  map.Minimap = frame;
  map.MinimapMiniParent = frame.Owner();
  map.minimapPicture =
      Add<Sprite>(frame.Owner(), "minimapPicture", Vec2(0), Vec2(kMinimap - 2 * kFrame));
  // The picture is inset by 4 on each side, so its radius is 18 - 4 = 14 and the frame keeps an
  // even width around the corners.
  map.minimapPicture->radius = frame.radius - kFrame;

  // The column's middle is at -184 - 12 - 28 = -224, which leaves two gaps between it and the
  // minimap.
  const float x = -kMinimap - kGap * 2 - kRoundButton / 2;
  IconButton(corner, "PauseGame", "pause", {x, -kRoundButton / 2}, Vec2(kRoundButton),
             [&menu] { menu.Topic<PauseMenu>().PauseGame(); }, {Key::Escape})
      .clickSound = [&menu] { menu.PlayClick(); };
  IconButton(corner, "ChangeCamera", "videocam", {x, -kRoundButton * 1.5f - kGap},
             Vec2(kRoundButton), [&menu] { menu.Topic<CameraViews>().ChangeCamera(false); },
             {Key::C});
  // The film-like view: the camera button leaves it for the next of the driving views.
  auto& views = menu.Topic<CameraViews>();
  // Slots in this column are 62 apart, at -28, -90, -152 and -214. This button takes the fourth
  // and leaves the third free.
  IconButton(corner, "UseCinematicCamera", "movie", {x, -kRoundButton * 3.5f - kGap * 3},
             Vec2(kRoundButton), [&views] { views.UseCinematicCamera(); }, {});
  views.cinematicCutButton =
      &IconButton(corner, "ChangeCinematicCameraPosition", "switch_video",
                  {x - kRoundButton - kGap, -kRoundButton * 3.5f - kGap * 3}, Vec2(kRoundButton),
                  [&views] { views.ChangeCinematicCameraPosition(); }, {})
           .Owner();
  // Starts hidden; CameraViews holds the pointer through which it can be shown.
  views.cinematicCutButton->SetActive(false);
}

// Corner looks up the menu controller through the parents, so the screen must already be below it
// when this runs. The whole map hangs from one root, which is switched off last.
void BuildFullMap(GameObject& screen, MenuController& menu) {
  auto& map = menu.Topic<HudMap>();
  GameObject& root = screen.AddChild("MapParent");
  root.Add<Panel>();
  root.Add<AlphaTween>();
  map.MapParent = root;

  Touchable& surface = FullScreen<Touchable>(root, "fullScreenMap");
  surface.color = kWhite;
  surface.onDrag = [](Vec2) {};  // the map reads the fingers itself, to tell a pinch from a pan
  map.fullScreenMap = surface.Owner();
  map.UiMapTexture = surface;

  // The corner is a child of the map's root, so the button appears and goes with the map.
  IconButton(Corner(root, "closeCorner", {1, 1}), "closeMinimap", "close", Vec2(-32), Vec2(64),
             [&map] { map.closeMinimap(); }, {Key::M, Key::Escape})
      .clickSound = [&menu] { menu.PlayClick(); };
  Sprite& hint = Add<Sprite>(Corner(root, "hintCorner", {0, -1}), "mapHint", {0, 22}, {520, 44});
  // Half the height of 44, which gives the hint fully round ends.
  MakePlate(hint, 22);
  Ui(hint.Owner()).Text("Drag to move. Pinch or scroll to zoom.", 490).WithIcon("open_with");
  root.SetActive(false);
}

}  // namespace coachline
