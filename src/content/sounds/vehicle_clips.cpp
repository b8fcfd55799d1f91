/*
 * Synthesises the bus's sounds and registers them as one-shots or loops. A recipe's gains matter
 * only against each other, because `Add` scales the finished mix to the clip's peak. The engine is
 * made of single strokes: `Diesel` lays them at a steady rate for the loops, and `Turn` at a
 * sliding one for starting and stopping. Continuous waves in the loops fit a whole number of
 * cycles into the length, so that the end meets the start.
 */
#include "content/sounds/vehicle_clips.h"

#include "content/sounds/instruments.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {
constexpr int kCylinders = 6;
constexpr int kHissRate = 44100;  // samples a second, for sound up to 20 kHz
constexpr float kFiringHz = 66;   // at pitch 1; a whole number of engine cycles fits the loops

/// A name without a folder goes under "Audios/Vehicle/". `peak` is the loudest sample's level.
void Add(AudioClip::Kind kind, const std::string& name, float seconds, float peak,
         AudioClip::Recipe make, int rate = AudioClip::kUsualRate) {
  const auto levelled = [make = std::move(make), peak](Synth& synth) {
    make(synth);
    synth.Normalize(peak);
  };
  RegisterClip(name.starts_with("Audios/") ? name : "Audios/Vehicle/" + name, seconds, levelled,
               kind, rate);
}
void OneShot(const std::string& name, float seconds, float peak, AudioClip::Recipe make) {
  Add(AudioClip::Kind::OneShot, name, seconds, peak, std::move(make));
}
void Loop(const std::string& name, float seconds, float peak, AudioClip::Recipe make) {
  Add(AudioClip::Kind::Loop, name, seconds, peak, std::move(make));
}

/// One stroke of a diesel: a thump from the exhaust and a knock from the block. The cylinders
/// differ a little, which gives the engine its beat.
void Fire(Synth& synth, float at, int stroke, float gain, float growl) {
  constexpr float kStrength[kCylinders] = {1, 0.72f, 0.9f, 0.66f, 0.95f, 0.78f};
  gain *= kStrength[stroke % kCylinders] * synth.rng.Range(0.9f, 1.1f);
  synth << Note{at, 0.05f, 82, gain, Timbre::Keys, 0.003f};
  synth << Note{at, 0.028f, 190, gain * growl, Timbre::Brass, 0.002f};
  synth << Puff{at, 0.012f, 500, 2200, gain * 0.22f, 0.001f};
}

void Diesel(Synth& synth, float growl) {
  // Lays 132 strokes, 22 rounds of the six cylinders, over 2 s, so a clip that uses this has to be
  // 2 s long to loop on a whole round.
  for (int stroke = 0; stroke < 2 * static_cast<int>(kFiringHz); ++stroke) {
    Fire(synth, static_cast<float>(stroke) / kFiringHz, stroke, 1, growl);
  }
  synth.Noise(80, 420, {.gain = 0.12f}).LowPass(2600);
}

/// Strokes whose rate slides from one figure to another, fading as asked.
void Turn(Synth& synth, float from, float to, Vec2 hz, Vec2 gain) {
  int stroke = 0;
  // The gap is worked out anew at each stroke from the rate at that time: between 41 and 7 a
  // second, it grows from 0.024 s towards 0.14. Both rates must be above 0 for time to move on.
  for (float at = from; at < to; at += 1 / Lerp(hz.x, hz.y, InverseLerp(from, to, at))) {
    Fire(synth, at, stroke++, Lerp(gain.x, gain.y, InverseLerp(from, to, at)), 0.3f);
  }
}

void RegisterEngine() {
  Loop("EngineIdle", 2, 0.7f, [](Synth& s) { Diesel(s, 0.18f); });
  Loop("EngineRun", 2, 0.75f, [](Synth& s) {
    Diesel(s, 0.75f);
    s.Wave({.gain = 1}, [](float t) { return 0.025f * Sine(594, t); });  // the gearbox's whine
  });
  OneShot("EngineStart", 1.5f, 0.6f, [](Synth& s) {
    s << Note{0, 0.75f, 210, 0.12f, Timbre::Brass, 0.05f, 0.15f, 300};
    // Cranking, catching and settling: each turn starts at the time the last one ends, and the
    // strokes jump from 13 to 22 a second as the engine catches.
    Turn(s, 0.05f, 0.62f, {9, 13}, {0.7f, 0.8f});
    Turn(s, 0.62f, 0.95f, {22, 62}, {0.9f, 1});
    Turn(s, 0.95f, 1.45f, {62, 41}, {0.9f, 0});
    s.LowPass(2600);
  });
  OneShot("EngineOff", 1.3f, 0.5f, [](Synth& s) {
    // Picks up at 41 strokes a second, the rate to which the start clip's last turn slides.
    Turn(s, 0, 0.85f, {41, 7}, {1, 0.3f});
    s.LowPass(2000) << Puff{0.8f, 0.45f, 1500, 5000, 0.12f, 0.02f};
  });
  OneShot("Shift", 0.25f, 0.45f, [](Synth& s) {
    s << Note{0, 0.08f, 110, 1, Timbre::Triangle} << Puff{0.03f, 0.2f, 1200, 4000, 0.25f, 0.02f};
  });
  // Its source lets through only what lies above 10 kHz, so the spool is a hiss with a whistle in
  // it, made at a rate that holds them.
  Add(
      AudioClip::Kind::Loop, "Audios/Vehicle/Turbo", 1, 0.45f,
      [](Synth& s) {
        // Noise up to 19 kHz needs more than 38,000 samples a second, which `kHissRate` gives.
        s.Noise(5000, 19000, {.gain = 1}).Wave({.gain = 1}, [](float t) {
          return 0.35f * Sine(11500, t) + 0.2f * Sine(13800, t);
        });
      },
      kHissRate);
  OneShot("BlowOff0", 0.5f, 0.35f, [](Synth& s) { s << Puff{0, 0.5f, 1600, 5500, 1, 0.015f}; });
  OneShot("BlowOff1", 0.6f, 0.35f, [](Synth& s) {
    // Seven puffs, the last at 0.39 s with a gain of 0.22; the loop stops before 0.5, where the
    // gain would reach 0.
    for (float at = 0; at < 0.45f; at += 0.065f) s << Puff{at, 0.09f, 1200, 3800, 1 - at * 2};
  });
  OneShot("NitroStart", 0.6f, 0.6f, [](Synth& s) {
    s << Puff{0, 0.6f, 300, 3000, 1, 0.04f} << Note{.seconds = 0.35f, .hz = 120, .endHz = 45};
  });
  Loop("Nitro", 2, 0.4f, [](Synth& s) { s.Noise(1200, 4500, {.gain = 1}); });
  Loop("NitroRoar", 2, 0.7f, [](Synth& s) {
    s.Noise(60, 380, {.gain = 1}).Modulate([](float t) { return 1 + 0.25f * Sine(23, t); });
  });
}

void RegisterTyres() {
  Loop("Road", 3, 0.6f,
       [](Synth& s) { s.Noise(70, 330, {.gain = 1}).Noise(400, 1300, {.gain = 0.25f}); });
  Loop("Skid", 2, 0.45f, [](Synth& s) {
    s.Wave({.gain = 1}, [](float t) {
      // Shifts time by about a millisecond, in opposite directions for the two tones, so their
      // pitches wander against each other.
      const float waver = 0.0011f * Sine(9, t) + 0.0005f * Sine(23.5f, t);
      return 0.6f * Sine(760, t + waver) + 0.3f * Sine(1130, t - waver);
    });
    s.Noise(600, 1800, {.gain = 0.55f});
  });
  // One recipe serves both clips, which are given different peaks. The stones' starts range over
  // the 2 s that both loops last.
  const auto gravel = [](Synth& s) {
    s.Noise(90, 700, {.gain = 0.6f});
    for (int stone = 0; stone < 170; ++stone) {
      s << Puff{s.rng.Range(0.f, 2.f), 0.02f, 700, 3200, s.rng.Range(0.2f, 0.8f), 0.001f};
    }
  };
  Loop("SkidDirt", 2, 0.6f, gravel);
  Loop("Offroad", 2, 0.9f, gravel);
  Loop("RimScrape", 1, 0.45f, [](Synth& s) {
    s.Noise(1500, 4200, {.gain = 1}).Modulate([](float t) { return 1 + 0.5f * Sine(14, t); });
  });
  Resources::RegisterTemplate("Misc/OffroadSound", [](GameObject& root) {
    auto& source = root.Add<AudioSource>();
    source.clip = LoadClip("Audios/Vehicle/Offroad");
    source.loop = source.spatial = true;
    source.minDistance = 14;
    // Starts silent, so it is heard only once other code raises the volume.
    source.volume = 0;
  });
}

void Crash(Synth& synth, int variant) {
  // A fixed seed for each variant makes its crash come out the same whenever it is built.
  synth.rng = Rng(variant + 1);
  synth << Note{.seconds = 0.35f, .hz = 95, .gain = 1.2f, .endHz = 35} << Puff{0, 0.4f, 120, 1500};
  for (int panel = 0; panel < 6 + 3 * variant; ++panel) {
    // The clatter must end within the 0.8 s clip: a panel struck at 0.3 can ring until 0.7, and
    // its puff comes at 0.45.
    const float at = synth.rng.Range(0.f, 0.3f);
    synth << Note{at, synth.rng.Range(0.08f, 0.4f), synth.rng.Range(170.f, 900.f), 0.16f,
                  Timbre::Bell};
    synth << Puff{at * 1.5f, 0.06f, 1200, 5000, 0.2f};
  }
}

void RegisterBody() {
  for (int variant = 0; variant < 3; ++variant) {
    OneShot("Crash" + std::to_string(variant), 0.8f, 0.85f,
            [variant](Synth& s) { Crash(s, variant); });
  }
  OneShot("Horn", 0.75f, 0.6f, [](Synth& s) {
    for (float hz : {233.f, 294.f, 350.f}) s << Note{0, 0.75f, hz, 1, Timbre::Brass, 0.03f, 0.1f};
  });
  OneShot("AirBrake", 0.9f, 0.5f, [](Synth& s) {
    s << Puff{0, 0.12f, 900, 4000, 0.7f} << Puff{0.09f, 0.8f, 2000, 6000, 1, 0.02f};
  });
  OneShot("Suspension", 1.6f, 0.12f, [](Synth& s) { s << Puff{0, 0.7f, 700, 2400, 1, 0.15f}; });
  OneShot("Door", 1.8f, 0.45f, [](Synth& s) {
    s << Puff{0, 0.9f, 1400, 5000, 1, 0.02f} << Puff{0.2f, 1.3f, 120, 500, 0.3f, 0.3f, 0.4f};
    s << Note{1.5f, 0.16f, 85, 0.9f, Timbre::Triangle};
  });
  // The tone takes 0.4 of the 0.9 s; the silence after it makes the gap between beeps.
  Loop("ReverseBeep", 0.9f, 0.4f,
       [](Synth& s) { s << Note{0, 0.4f, 1000, 1, Timbre::Sine, 0.02f, 0.04f}; });
  Loop("Audios/BUTTON_Turn_Signal", 0.8f, 0.5f, [](Synth& s) {
    // The tick at 0 and the lower one at 0.4 split the 0.8 s loop evenly, so the rhythm stays
    // regular across the seam.
    s << Note{0, 0.03f, 1350, 1, Timbre::Triangle, 0.001f}
      << Puff{0, 0.012f, 1500, 5000, 0.5f, 0.001f};
    s << Note{0.4f, 0.035f, 950, 0.7f, Timbre::Triangle, 0.001f};
  });
  OneShot("Audios/BoxImpact", 0.35f, 0.7f, [](Synth& s) {
    s << Note{.seconds = 0.18f, .hz = 170, .endHz = 80} << Puff{0, 0.3f, 300, 2200, 0.7f};
  });
}

}  // namespace

void RegisterVehicleClips() {
  RegisterEngine();
  RegisterTyres();
  RegisterBody();
}

}  // namespace coachline
