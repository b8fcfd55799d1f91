#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// Plays a clip, and one-shots over it. Playback follows the engine's real time, with or without
/// a sound device, and ends when the source is hidden or disabled.
class AudioSource : public Component {
 public:
  static constexpr bool kCloneable = true;

  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip, bool loop = false, bool playOnAwake = false)
      : clip(std::move(clip)), loop(loop), playOnAwake(playOnAwake) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap&) override;

  /// From the start, or from a position set while it was not playing.
  void Play();
  void Stop();
  void Pause() { paused = true; }
  void UnPause() { paused = false; }
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  /// Whether the clip or any one-shot sounds.
  bool IsPlaying() const;

  /// The position in the clip, in seconds. One set before the clip is assigned is kept.
  float PlaybackTime() const { return main.position; }
  void SetPlaybackTime(float seconds);

  AudioClipPtr clip;
  bool loop = false;
  /// Plays whenever it is shown.
  bool playOnAwake = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  /// Heard from where its object is: at full volume within `minDistance`, not at all beyond
  /// `maxDistance`.
  bool spatial = false;
  /// Only what lies above this many hertz is heard; 0 is no filter.
  float highPassHz = 0;
  /// How many times the filter lifts the sound at its cutoff; 0.71 lifts nothing.
  float highPassResonance = 0.71f;
  float minDistance = 8;
  float maxDistance = 120;

 private:
  friend class AudioSystem;

  /// One sounding of a clip; a new id tells the device to start afresh.
  struct Voice {
    long id = 0;
    AudioClipPtr clip;
    float position = 0;
    float volumeScale = 1;
  };

  void Advance(float seconds);

  Voice main;
  std::vector<Voice> shots;
  bool paused = false;
};

/// Plays a flat sound that belongs to no object, such as a click; it outlasts a scene change.
void PlaySound(std::string_view clipPath, float volume = 1);

}  // namespace coachline
