#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace coachline {

class Synth;

/// A mono sound. Its length is known at once; its samples are made when it is first heard, on
/// another thread, so a silent run pays nothing and no tick waits.
class AudioClip {
 public:
  /// Fills a silent buffer. It must not touch the game: use only what it captured by value.
  using Recipe = std::function<void(Synth&)>;
  enum class Kind { OneShot, Loop };

  AudioClip(float seconds, Recipe recipe, Kind kind = Kind::OneShot, int rate = kUsualRate)
      : rate(rate), seconds(seconds), recipe(std::move(recipe)), kind(kind) {}
  static constexpr int kUsualRate = 22050;  // as `Synth::kRate`

  float Length() const { return seconds; }
  /// Its resource path, empty for a clip made in place.
  std::string name;
  /// Samples a second; a clip with sound above 11 kHz needs more than the usual `Synth::kRate`.
  int rate;
  /// The samples at `rate`, in -1..1. The ends are faded, or joined for a loop.
  std::vector<float> Render() const;

 private:
  float seconds;
  Recipe recipe;
  Kind kind;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Registers a clip as a resource, such as "Audios/GeneralClick".
void RegisterClip(std::string_view path, float seconds, AudioClip::Recipe recipe,
                  AudioClip::Kind kind = AudioClip::Kind::OneShot,
                  int rate = AudioClip::kUsualRate);
/// Throws for an unknown path.
AudioClipPtr LoadClip(std::string_view path);

}  // namespace coachline
