/*
 * Sells performance levels for the current bus, one row per kind. The level in the save keys is
 * the single source for the price, the bar and the maximum marker, so each purchase writes the key
 * first and then redraws from it. Opening the page draws all the rows; the up and down buttons
 * only move the selection and the scroll position.
 */
#include "garage/upgrades.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/bus_lists.h"
#include "garage/garage_menus.h"
#include "garage/garage_view.h"
#include "garage/workshop.h"
#include "services/game_analytics.h"
#include "vehicle/bus_performance.h"

namespace coachline {
namespace {

/// By `Upgrades::Kind`.
const struct {
  // The price of the first level on a bus of level 1. Rows must stay in the order of Kind, which
  // indexes them.
  int priceUnit;
  keys::KeyFamily<IntKey> level;
  const char* click;
} kKinds[] = {
    {400, keys::EngineLevel, "CarsSelectUpgradeEngine"},
    {300, keys::TurboLevel, "CarsSelectUpgradeTurbo"},
    {250, keys::TireLevel, "CarsSelectUpgradeTires"},
    {300, keys::TransmissionLevel, "CarsSelectUpgradeTransmission"},
    {200, keys::SuspensionLevel, "CarsSelectUpgradeSuspension"},
    {500, keys::NitroLevel, "CarsSelectUpgradeNitro"},
};

IntKey LevelKey(int kind) { return kKinds[kind].level(TheManager::currentCarID); }

// Grows with the level being bought and with the bus's own: an engine at level 3 on a bus of level
// 2 costs 400 * 4 * 2 = 3200.
int NextPrice(int kind) {
  return kKinds[kind].priceUnit * (LevelKey(kind).Get() + 1) * TheManager::currentCarLevel;
}

}  // namespace

void Upgrades::OpenUpgrade() {
  GameAnalytics::Clicked("CarsSelectOpenUpgrade");
  if (!Topic<Workshop>().Enter(Menu::Upgrade, "UPGRADE")) return;
  Hide(Topic<GarageView>().cameraAroundButton);
  Topic<GarageView>().UpgradeCamera();
  FadeIn(upgradeParent);
  upgradeSelectedID = 0;
  CheckUpgradeScrollPosition();
  TheManager::GetCurrentPerformanceValues();
  for (int kind = 0; kind < kKindCount; ++kind) ShowRow(kind);
}

void Upgrades::Upgrade(Kind kind) {
  GameAnalytics::Clicked(kKinds[kind].click);
  upgradeSelectedID = kind;
  // Read before the level goes up; afterwards NextPrice would give the cost of the level after
  // this one.
  const int price = NextPrice(kind);
  // Having exactly the price is enough. With less, the market opens and neither cash nor level
  // changes.
  if (keys::Cash.Get() < price) return Topic<GarageMenus>().OpenMarket();
  keys::Cash.Add(-price);
  LevelKey(kind).Add(1);
  TheManager::GetCurrentPerformanceValues();
  UpgradePerformanceVisual(*rows[kind].button);
  ShowRow(kind);
  Topic<BusLists>().UpdatePerformanceBars();
  Topic<GarageMenus>().UpdateMainLabels();
}

void Upgrades::ShowRow(int kind) {
  const Row& row = rows[kind];
  const int level = LevelKey(kind).Get();
  row.level->text = std::to_string(level);
  // The cast avoids an integer division, which would give 0 for every level below 20; level 5
  // fills a quarter of the bar.
  row.fill->SetFill(static_cast<float>(level) / kMaxLevel);
  row.price->text = FormatNumber(NextPrice(kind), "n0");
  row.maxMarker->SetActive(level >= kMaxLevel);
  row.button->SetActive(level < kMaxLevel);
}

void Upgrades::Step(int direction, const char* click) {
  GameAnalytics::Clicked(click);
  // Stops at the first and last rows instead of wrapping round.
  upgradeSelectedID = std::clamp(upgradeSelectedID + direction, 0, kKindCount - 1);
  CheckUpgradeScrollPosition();
}

void Upgrades::CheckUpgradeScrollPosition() { list->CenterOn(*rows[upgradeSelectedID].object); }

void Upgrades::UpgradePerformanceVisual(const GameObject& pos) {
  Topic<Workshop>().PlayInstallSound(0.5f);
  PlaySound("Audios/Garage/Upgrade", 0.7f);
  // Moved to the bought row's button before it fades in, so it doesn't appear at the previous one.
  effect->SetPosition(pos.Position());
  FadeIn(effect);
  TheManager::PositionTweener(effectArrow);
}

}  // namespace coachline
