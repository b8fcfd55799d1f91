#pragma once

// The garage's screens. Each builder lays one out and binds it to its topic of the controller.

#include "content/screens/kit/ui.h"
#include "content/screens/services/service_screens.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// What the screens leave free for the top bar, and for a list at the right edge.
inline constexpr float kTopBarHeight = 84;
inline constexpr float kSideListWidth = 212;
/// Full-screen pages lie over the home screen and under the top bar.
inline constexpr int kPageLayer = 5;

void BuildTopBar(const Ui& ui, MainGarageManager& garage);
void BuildCurtainAndFades(const Ui& ui, MainGarageManager& garage);
void BuildNotices(const Ui& ui, MainGarageManager& garage);
void BuildHome(const Ui& ui, MainGarageManager& garage);
void BuildBusMenus(const Ui& ui, MainGarageManager& garage);
void BuildPurchaseDialogs(const Ui& ui, MainGarageManager& garage);
/// With the mission list and both maps.
void BuildModes(const Ui& ui, MainGarageManager& garage);
void BuildMissionList(const Ui& ui, MainGarageManager& garage);
void BuildStartPointMap(const Ui& ui, MainGarageManager& garage);
void BuildMissionsMap(const Ui& ui, MainGarageManager& garage);
void BuildIdentityPanels(const Ui& ui, MainGarageManager& garage);
void BuildCompanyPage(const Ui& ui, MainGarageManager& garage);
void BuildGarageSettings(const Ui& ui, MainGarageManager& garage);
void BuildWorkshop(const Ui& ui, MainGarageManager& garage);
/// After both maps, to which it adds.
void BuildDriverPages(const Ui& ui, MainGarageManager& garage);
void BuildDrivingMaps(const Ui& ui, MainGarageManager& garage);
void BuildObjectives(const Ui& ui, MainGarageManager& garage);
void BuildOffers(const Ui& ui, MainGarageManager& garage);

/// The garage's screens in the order the scene builds them, each over the ones before. A new
/// screen is a builder here and, if it has a menu of its own, a step of `GarageBack`.
inline constexpr void (*kGarageScreens[])(const Ui&, MainGarageManager&) = {
    BuildHome,
    BuildBusMenus,
    BuildWorkshop,
    BuildModes,
    BuildMissionsMap,
    BuildDriverPages,
    BuildDrivingMaps,
    BuildObjectives,
    BuildOffers,
    BuildCompanyPage,
    BuildGarageSettings,
    BuildTopBar,
    BuildPurchaseDialogs,
    BuildIdentityPanels,
    BuildGarageServices,
    BuildNotices,
    BuildCurtainAndFades,
};

/// Darkens what lies behind the top bar.
Built<Sprite> AddTopShade(const Ui& ui);
/// A hidden page that covers the screens behind it.
Built<Touchable> AddPage(const Ui& ui, std::string name);
/// A tall tile with a picture, a title and a line about it.
Built<Button> AddPoster(const Ui& ui, std::string name, const std::string& art, std::string title,
                        std::string about, Ui::Action action);
/// A hidden tutorial hint: a bubble whose arrow points along `direction` and ends at `tip`.
/// A tutorial bubble whose arrow points along `direction` at `tip`; the bubble lies behind the
/// arrow, so a hint never covers what it points at.
Built<Panel> AddHint(const Ui& ui, std::string name, std::string text, Vec2 tip, Vec2 direction,
                     float width = 250);

}  // namespace coachline
