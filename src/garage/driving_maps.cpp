/*
 * Runs the page on which maps are looked through, bought and started. Open builds a row of tiles
 * from the templates the first time and puts the page in place of the bus stand. From then on
 * Update picks the tile nearest the middle as the current one on each frame, and the arrows, the
 * purchase and the start all go by that choice. Buying takes two steps: ClickedTile checks the
 * cash and asks, and UnlockMapYes charges and unlocks.
 */
#include "garage/driving_maps.h"

#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "core/widget_tweens.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "garage/bus_buying.h"
#include "garage/bus_lists.h"
#include "garage/bus_stand.h"
#include "garage/garage_exits.h"
#include "garage/garage_menus.h"
#include "garage/garage_view.h"

namespace coachline {
namespace {

// The map that ShowLock treats as unlocked without looking at the save.
constexpr char kOpenMap[] = "010";
constexpr float kTilePitch = 1.35f / kUiWorldPerUnit;
constexpr float kFullSizeWithin = 1.25f;
constexpr float kMostShrinking = 1.8f;
constexpr float kCentringSeconds = 0.1f;

constexpr keys::KeyFamily<IntKey> kBestScore{"Map", "BestScore"};
constexpr keys::KeyFamily<FloatKey> kTotalDrift{"Map", "TotalDrift"};

}  // namespace

void ShopMapInfoButton::OnClick() const {
  infoParent->SetActive(true);
  TheManager::AlphaTweener(infoPivot);
  TheManager::ScaleTweener(infoPivot);
}

Sequence DrivingMaps::Open() {
  Manager().currentMenu = Menu::Maps;
  FadeIn(nextFade);
  co_await GameSeconds(0.25f);
  // The tiles are kept after the page closes, so later openings reuse them, and a lock that
  // changes has to be redrawn through ShowLock.
  if (mapKeepers.empty()) BuildTiles();
  Topic<GarageMenus>().SetUpBarTarget(0);
  Hide(Topic<BusLists>().carsMenuParent);
  ShowStand(false);
}

Sequence DrivingMaps::BackCars() {
  FadeIn(nextFade);
  Topic<GarageMenus>().ChangeTitle("GARAGE");
  Manager().currentMenu = Menu::Garage;
  co_await GameSeconds(0.35f);
  Topic<GarageMenus>().SetUpBarTarget(GarageMenus::kBarBesideList);
  Show(Topic<BusLists>().carsMenuParent);
  Close();
}

void DrivingMaps::Close() { ShowStand(true); }

void DrivingMaps::ShowStand(bool shown) const {
  mapsMenuParent->SetActive(!shown);
  Topic<BusStand>().carPosition->SetActive(shown);
  Topic<GarageView>().mainCamera->SetEnabled(shown);
}

void DrivingMaps::BuildTiles() {
  for (const Template& map : Resources::LoadAllTemplates("MapObjects")) {
    const MapKeeper& record = *map.Prototype().Get<MapKeeper>();
    MapKeeper& tile = makeTile();
    // The count is taken before this tile is added, so the first one stands at 0 and the third at
    // twice the pitch.
    tile.Owner().SetLocalPosition(kRight * kTilePitch * static_cast<float>(mapKeepers.size()));
    tile.mapID = map.Name();
    tile.mapPrice = record.mapPrice;
    tile.mapSceneName = record.mapSceneName;
    tile.titleLabel->text = tile.mapTitle = record.mapTitle;
    tile.costLabel->text = FormatNumber(tile.mapPrice, "n0");
    tile.mapTexture->texture = Resources::Require<Texture>("MapTextures/" + tile.mapID);
    // Reads the save by the tile's id, so the id has to be filled in first.
    ShowLock(tile);
    mapKeepers.emplace_back(tile);
    if (tile.mapID == keys::LastMap.Get()) {
      // The index must be set before the sequence starts, as UiCenterMap takes its tile from it.
      currentMapArrayNo = static_cast<int>(mapKeepers.size()) - 1;
      StartSequence(UiCenterMap());
    }
  }
}

Sequence DrivingMaps::UiCenterMap() {
  // Taken now, as the sizing of the tiles picks a current one from where they stand.
  const Ref<GameObject> tile = mapKeepers.at(currentMapArrayNo)->Owner();
  // Momentum is off so that the list does not coast away from the offset being set. The earlier
  // setting is restored at the end, whichever it was.
  const bool coasts = mapScroll->momentum;
  mapScroll->momentum = false;
  mapScroll->SetOffset(mapScroll->Offset());
  co_await NextTick();
  mapScroll->SetOffset(mapScroll->OffsetCentring(*tile));
  co_await RealSeconds(kCentringSeconds);
  mapScroll->momentum = coasts;
}

void DrivingMaps::ShowLock(MapKeeper& tile) const {
  tile.unlocked = tile.mapID == kOpenMap || keys::Map(tile.mapID).Get() == 1;
  tile.lockedParent->SetActive(!tile.unlocked);
  tile.unlockedParent->SetActive(tile.unlocked);
  tile.bestScoreLabel->text = FormatNumber(kBestScore(tile.mapID).Get(), "n0");
  // The total is saved unscaled, and the multiplier for miles is applied only to the text.
  tile.totalDriftLabel->text =
      FormatNumber(kTotalDrift(tile.mapID).Get() * Manager().mileMultiplier, "n0");
}

void DrivingMaps::Update() {
  if (!mapsMenuParent->Active() || mapKeepers.empty()) return;
  float largest = 0;
  for (int i = 0; i < std::ssize(mapKeepers); ++i) {
    GameObject& tile = mapKeepers[i]->Owner();
    // A tile up to 0.25 from the middle gives at most 1.25 / 1.25 = 1 and keeps its full size. At
    // 0.5 it is 1 / 1.2, about 0.83, and a neighbour at 1.35 would need 1.88, so it stops at 1 /
    // 1.8, about 0.56.
    const float scale =
        1 / Clamp((std::abs(tile.Position().x) * kUiWorldPerUnit + 1) / kFullSizeWithin, 1,
                  kMostShrinking);
    tile.SetLocalScale(Vec3(scale));
    // Scales are above zero, so the first tile is taken at once and the index is valid. On a tie
    // the earlier tile stays.
    if (scale > largest) currentMapArrayNo = i;
    largest = std::max(largest, scale);
  }
  nextMapButton->interactable = mapKeepers[currentMapArrayNo]->unlocked;
  leftMapArrow->interactable = currentMapArrayNo > 0;
  rightMapArrow->interactable = currentMapArrayNo + 1 < std::ssize(mapKeepers);
}

// Only moves the list; the current index follows in Update as the tile nears the middle. The clamp
// keeps a step past either end on the last tile there.
void DrivingMaps::ClickedMapArrow(int direction) {
  const int tile =
      std::clamp(currentMapArrayNo + direction, 0, static_cast<int>(mapKeepers.size()) - 1);
  mapScroll->CenterOn(mapKeepers[tile]->Owner());
}

void DrivingMaps::ClickedTile(const MapKeeper& tile) {
  // Only the tile in the middle can be bought, and only while locked. The first tile of the row is
  // not offered for sale.
  if (&tile != mapKeepers[currentMapArrayNo].Get() || tile.unlocked || currentMapArrayNo == 0)
    return;
  if (keys::Cash.Get() < tile.mapPrice) return Topic<BusBuying>().NotEnoughCash();
  // The list must not drift on to another tile under the confirmation.
  mapScroll->CenterOn(tile.Owner());
  Topic<BusBuying>().AskToConfirm(tile.mapPrice, false);
}

// Charges for whichever tile is current and does not look at the cash again, so it relies on
// ClickedTile having checked the price and centred that tile.
void DrivingMaps::UnlockMapYes() {
  MapKeeper& tile = *mapKeepers.at(currentMapArrayNo);
  keys::Cash.Add(-tile.mapPrice);
  keys::Map(tile.mapID).Set(1);
  // Has to follow the write to the save, from which it reads the new state.
  ShowLock(tile);
  FadeIn(mapUnlockedParent);
}

void DrivingMaps::SelectMap() {
  const MapKeeper& tile = *mapKeepers[currentMapArrayNo];
  keys::LastMap.Set(tile.mapID);
  // As for a free drive: a route left over from the last drive must not start again.
  keys::StartedMissions.Set(0);
  Topic<GarageMenus>().ChangeTitle("START");
  StartSequence(Leave(tile.mapSceneName));
}

// The name is taken by value so that the sequence owns it during the wait, after SelectMap has
// returned.
Sequence DrivingMaps::Leave(std::string sceneName) {
  FadeIn(Topic<GarageExits>().fadeClose);
  co_await GameSeconds(0.3f);
  SceneLoaderManager::GoTo(sceneName);
}

}  // namespace coachline
