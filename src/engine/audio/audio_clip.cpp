/*
 * Renders a clip by running its recipe on a fresh Synth, and registers clips by path.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synth.h"
#include "engine/scene/resources.h"

namespace coachline {

std::vector<float> AudioClip::Render() const {
  Synth synth(seconds, kind == Kind::Loop, rate);
  recipe(synth);
  return synth.Finish();
}

void RegisterClip(std::string_view path, float seconds, AudioClip::Recipe recipe,
                  AudioClip::Kind kind, int rate) {
  // The factory can run after this call has returned, so it owns a copy of the path; a view could
  // dangle.
  Resources::Register<AudioClip>(std::string(path), [=, name = std::string(path)] {
    auto clip = std::make_shared<AudioClip>(seconds, recipe, kind, rate);
    clip->name = name;
    return clip;
  });
}

AudioClipPtr LoadClip(std::string_view path) { return Resources::Require<AudioClip>(path); }

}  // namespace coachline
