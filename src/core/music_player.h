#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace coachline {

/// Plays an intro and then a loop on its object's `AudioSource`.
class MusicPlayer : public Component {
 public:
  void Start() override;
  void playLoop();

  AudioClipPtr intro, loop;
};

}  // namespace coachline
