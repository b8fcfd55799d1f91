#pragma once

namespace coachline {

class MenuController;

/// Makes a driving scene's controller with its topics, its sounds and all its screens. Call it in
/// the scene's builder, before the world manager is made.
MenuController& BuildDriveController();

}  // namespace coachline
