#pragma once

#include "engine/audio/synth.h"

// Shorthand for the layers that most sounds are made of. Times are seconds.
namespace coachline {

enum class Timbre { Sine, Triangle, Reed, Brass, Bell, Keys };

/// A pitched sound that dies away over its length, or with a `release` holds until then.
struct Note {
  float at = 0;
  float seconds = 0.2f;
  float hz = 440;
  float gain = 1;
  Timbre timbre = Timbre::Sine;
  float attack = 0.005f;
  float release = 0;
  float endHz = 0;  // glides there, if given
};

/// A burst of noise between two frequencies, shaped in time like a `Note`.
struct Puff {
  float at = 0;
  float seconds = 0.2f;
  float lowHz = 200;
  float highHz = 4000;
  float gain = 1;
  float attack = 0.003f;
  float release = 0;
};

Synth& operator<<(Synth& synth, const Note& note);
Synth& operator<<(Synth& synth, const Puff& puff);

inline float Sine(float hz, float seconds) { return std::sin(2 * kPi * hz * seconds); }

}  // namespace coachline
