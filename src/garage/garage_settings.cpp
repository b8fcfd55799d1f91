/*
 * Stores the player's choices of unit, controller and graphics, applies them, and opens the web
 * pages. A choice is written to its key, shown on its buttons and passed on to what depends on it.
 * ShowStored brings the stored choices back: the unit goes through UseUnit again, while controller
 * and graphics only light their buttons.
 */
#include "garage/garage_settings.h"

#include "core/graphics_levels.h"
#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garage/bus_lists.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_start_up.h"
#include "garage/garage_view.h"
#include "services/advertisements.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr float kMilesPerKilometre = 0.621371f;
constexpr float kCareerNoticeSeconds = 2.5f;
constexpr int kTesterCash = 30000;

// Empty references are skipped, so a list may have gaps.
void WriteAll(const RefList<Label>& labels, const std::string& text) {
  for (const auto& label : labels) {
    if (label) label->text = text;
  }
}

}  // namespace

void GarageSettings::ShowStored() {
  const std::string unit = keys::DistanceUnit.Get();
  // Any other stored value leaves the labels, the buttons and the multiplier as they are.
  if (unit == "KM" || unit == "Mile") UseUnit(unit == "Mile");
  Light(controllerButtons, keys::CurrentControllerType.Get());
  Light(graphicButton, TheManager::currentGraphicsLevel());
}

// A `chosen` outside 0 to 2 matches no button and leaves all three in the inactive colour.
void GarageSettings::Light(const std::array<Ref<Button>, 3>& buttons, int chosen) const {
  for (int i = 0; i < std::ssize(buttons); ++i)
    buttons[i]->color = i == chosen ? activeButtonColor : deactiveButtonColor;
}

void GarageSettings::UseUnit(bool miles) {
  // With miles, 100 km become about 62. This and the unit's name have to be set before the
  // refreshes at the end; UpdateKMLabels, for one, reads the name back.
  Manager().mileMultiplier = miles ? kMilesPerKilometre : 1;
  kmButton->color = miles ? deactiveButtonColor : activeButtonColor;
  mileButton->color = miles ? activeButtonColor : deactiveButtonColor;
  // ShowStored compares with these two spellings; the "MI" on the labels is a different text and
  // isn't stored.
  keys::DistanceUnit.Set(miles ? "Mile" : "KM");
  TheManager::currentDistanceUnit = miles ? "MI" : "KM";
  WriteAll(KMHLabels, miles ? "MPH" : "KMH");
  Topic<GarageMenus>().UpdateMainLabels();
  Topic<BusLists>().UpdateStatistics();
  UpdateKMLabels();
}

void GarageSettings::UpdateKMLabels() {
  WriteAll(mapKMLabels, TheManager::currentDistanceUnit);
  WriteAll(KMLabels, TheManager::currentDistanceUnit);
}

void GarageSettings::ChooseController(int type) {
  keys::CurrentControllerType.Set(type);
  Light(controllerButtons, type);
}

void GarageSettings::ChooseGraphics(int level, std::string_view click) {
  GameAnalytics::Clicked(click);
  // The question doesn't hold the choice back: the level is applied at once, Yes only closes the
  // panel, and No goes back to low.
  if (level > 0 && Topic<GarageStartUp>().androidDeviceVers != AndroidDeviceVers::HighEnd)
    Show(areUSureGraphicsPanel);
  keys::CurrentGraphicsLevel.Set(level);
  Light(graphicButton, level);
  Hide(firstGraphicPanel);
  SetGraphicsQuality();
}

void GarageSettings::NoSureGraphics() {
  Hide(areUSureGraphicsPanel);
  LowGraphics();
}

void GarageSettings::SetGraphicsQuality() {
  const GraphicsLevel& graphics = NearestGraphics();
  Topic<GarageView>().mainCamera->effects.ambientOcclusion = graphics.garageOcclusion;
  GetSystem<RenderSystem>().quality.smoothEdges = graphics.smoothEdges;
}

void GarageSettings::OpenPage(std::string_view setting, std::string_view click) {
  if (!click.empty()) GameAnalytics::Clicked(click);
  if (TheDevice().OpenUrl(Settings::Current().Get(setting))) return;
  Topic<GarageNotices>().MainWarning("No web address has been set for this page.");
}

void GarageSettings::OpenInstagram() {
  OpenPage("instagramUrl", "SettingsInstagram");
  LogDebug("instagram");
}

void GarageSettings::OpenStore() {
  GameAnalytics::Clicked("SettingsStore");
  Topic<GarageMenus>().DisableBlur();
}

void GarageSettings::AcceptGDPRButton() {
  Advertisements::SetGDPRSettings(true);
  Hide(gdprParent);
}

void GarageSettings::CareerLoadedContinue() { SceneLoaderManager::GoTo("MainGarage"); }

void GarageSettings::CareerWillBeSaved() {
  Show(careerWillBeSavedParent);
  TheManager::PositionTweener(careerWillBeSavedParent);
  Invoke(kCareerNoticeSeconds, [this] { Hide(careerWillBeSavedParent); });
}

void GarageSettings::LevelUp() {
  using namespace PrefManagerForStation;
  // The level is worked out from the points read back, so the new point has to be stored first.
  SetCareerPoint(GetCareerPoint() + 1);
  SetCareerLevel(GetCareerPoint() / kPointsPerLevel);
}

void GarageSettings::MoneyUp() {
  keys::Cash.Add(kTesterCash);
  Topic<GarageMenus>().UpdateMainLabels();
}

}  // namespace coachline
