#pragma once

#include <string>
#include <vector>

namespace coachline {

/// Registers each station's tune under "Audios/Radio/" and its name.
void RegisterRadioMusic();
/// The stations' names; a drive starts with the first.
std::vector<std::string> RadioStationNames();

}  // namespace coachline
