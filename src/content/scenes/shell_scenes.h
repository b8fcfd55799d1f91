#pragma once

#include <functional>

#include "engine/scene/game_object.h"

namespace coachline {

/// "Boot" and "SceneLoader", with the click and the translations that all screens share.
void RegisterShellScenes();

/// The privacy prompt and the storage gate, for the garage. `lockedOut` is hidden while storage is
/// refused, and `onGranted` restarts the garage.
void BuildStartUpGates(RefList<GameObject> lockedOut, std::function<void()> onGranted);

/// Opens the panel that steps the online levels; only the scripted player calls it.
void BuildTesterPanel();

}  // namespace coachline
