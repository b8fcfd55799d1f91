#pragma once

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace coachline {

class AudioSource;
class SoundDevice;

/// Marks the object that spatial sounds are heard from: the last one enabled that is still shown.
class AudioListener : public Component {
 public:
  void OnEnable() override;
};

/// Advances every source each tick, and tells the sound device, if one is open, what to play.
class AudioSystem : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;

  /// Without a device the game runs silent.
  void OpenDevice();
  void EndTick() override;
  /// Holds every sound where it is, while the game stands still, and lets it go on.
  void Suspend(bool suspended);

  void Add(AudioSource& source);
  void Add(AudioListener& listener);
  AudioSource& FlatSource();
  /// The sources that have been shown, in the order they last started.
  const RefList<AudioSource>& Sources() const { return sources; }

  float masterVolume = 1;
  bool muted = false;

 private:
  void Output();

  RefList<AudioSource> sources;
  RefList<AudioListener> listeners;
  Ref<AudioSource> flatSource;
  std::unique_ptr<SoundDevice> device;
};

}  // namespace coachline
