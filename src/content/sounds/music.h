#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "content/sounds/instruments.h"

namespace coachline {

/// What sets one looping tune apart from another.
struct MusicStyle {
  enum class Beat { None, Soft, Steady };

  std::uint64_t seed = 1;  // picks the melody
  float beatsPerMinute = 90;
  float keyNote = 60;  // the major scale starts here; begin the chords on degree 5 for its minor
  std::array<int, 8> chords{0, 4, 5, 3, 0, 4, 3, 4};  // a scale degree for each bar
  Timbre lead = Timbre::Keys;
  Timbre arpeggio = Timbre::Triangle;
  Beat beat = Beat::Soft;
  float swing = 0;  // share of an eighth by which off-beats come late
};

/// Registers a seamless tune of three verses: pads, bass, arpeggio, melody and drums.
void RegisterTune(std::string_view path, const MusicStyle& style);

}  // namespace coachline
