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

  AudioClip(float seconds, Recipe recipe, Kind kind = Kind::OneShot)
      : seconds(seconds), recipe(std::move(recipe)), kind(kind) {}

  float Length() const { return seconds; }
  /// Its resource path, empty for a clip made in place.
  std::string name;
  /// The samples at `Synth::kRate`, in -1..1. The ends are faded, or joined for a loop.
  std::vector<float> Render() const;

 private:
  float seconds;
  Recipe recipe;
  Kind kind;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Registers a clip as a resource, such as "Audios/GeneralClick".
void RegisterClip(std::string_view path, float seconds, AudioClip::Recipe recipe,
                  AudioClip::Kind kind = AudioClip::Kind::OneShot);
/// Throws for an unknown path.
AudioClipPtr LoadClip(std::string_view path);

}  // namespace coachline
