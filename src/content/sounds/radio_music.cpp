/*
 * Keeps one table of stations, from which both the tunes and the list of names are made, so a name
 * from the list ends the path of its tune.
 */
#include "content/sounds/radio_music.h"

#include "content/sounds/music.h"

namespace coachline {
namespace {
using Beat = MusicStyle::Beat;

// The values fill `MusicStyle` by position, so a field moved or inserted there shifts the ones
// after it here.
constexpr struct {
  const char* name;
  MusicStyle style;
} kStations[] = {
    {"Coast FM",
     {3, 100, 62, {0, 4, 5, 3, 0, 2, 3, 4}, Timbre::Keys, Timbre::Triangle, Beat::Soft}},
    {"Night Drive",
     {8, 112, 60, {5, 5, 3, 3, 0, 0, 4, 4}, Timbre::Reed, Timbre::Brass, Beat::Steady}},
    {"Harbour Lounge",
     {5, 80, 65, {1, 4, 0, 5, 1, 4, 0, 0}, Timbre::Bell, Timbre::Keys, Beat::Soft, 0.3f}},
    {"Open Sky",
     {12, 64, 67, {0, 3, 5, 4, 3, 0, 1, 4}, Timbre::Triangle, Timbre::Bell, Beat::None}},
};
}  // namespace

void RegisterRadioMusic() {
  for (const auto& station : kStations) {
    RegisterTune(std::string("Audios/Radio/") + station.name, station.style);
  }
}

std::vector<std::string> RadioStationNames() {
  std::vector<std::string> names;
  for (const auto& station : kStations) names.emplace_back(station.name);
  return names;
}

}  // namespace coachline
