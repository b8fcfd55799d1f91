#pragma once

namespace coachline {

class MenuController;
class Ui;

/// Every panel from an event's offer to its result, and those of tolls and fuel.
void BuildEventScreens(MenuController& menu);

// Its parts. `hud` is hidden while the player does not drive; `screen` never is.
void BuildRouteScreens(const Ui& screen, const Ui& hud, MenuController& menu);
void BuildRoadServiceScreens(const Ui& hud, MenuController& menu);
void BuildResultScreens(const Ui& screen, MenuController& menu);

}  // namespace coachline
