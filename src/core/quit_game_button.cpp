/*
 * Passes a click on to the device as a quit request.
 */
#include "core/quit_game_button.h"

#include "engine/device/device.h"

namespace coachline {

void QuitGameButton::OnClick() const { TheDevice().RequestQuit(); }

}  // namespace coachline
