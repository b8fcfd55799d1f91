#pragma once

#include "engine/scene/ref.h"

// The builders behind `BuildDriveController`. `hudRoot` is the controller's `gamePlayParent`;
// `screen` is the root of the interface, for what shows while the HUD is hidden.
namespace coachline {

class MenuController;

void BuildSteering(GameObject& hudRoot, MenuController& menu);
void BuildPedals(GameObject& hudRoot, MenuController& menu);
void BuildGauges(GameObject& hudRoot, MenuController& menu);
void BuildCabinSwitches(GameObject& hudRoot, MenuController& menu);
void BuildMinimap(GameObject& hudRoot, MenuController& menu);
void BuildDriveTutorial(GameObject& hudRoot, MenuController& menu);
void BuildChallengeScreens(GameObject& hudRoot, GameObject& screen, MenuController& menu);
void BuildFullMap(GameObject& screen, MenuController& menu);
void BuildPauseMenu(GameObject& screen, MenuController& menu);
void BuildOnlineWait(GameObject& screen, MenuController& menu);

}  // namespace coachline
