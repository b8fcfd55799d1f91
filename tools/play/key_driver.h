#pragma once

#include "play/script.h"

namespace coachline::play {

/// `autodrive keys [REACTION_MS] [within S]`: drives the present route as a person at a keyboard
/// would, from what the screen shows.
Step ParseKeyDrive(Words& words);

}  // namespace coachline::play
