/*
 * Tracks one main voice and a list of one-shots, which Advance moves on by elapsed time. Each
 * voice holds its own clip, so a main voice whose clip has been replaced is dropped at the next
 * Advance.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

long NewVoiceId() {
  static long last = 0;
  return ++last;
}

}  // namespace

void AudioSource::OnEnable() {
  GetSystem<AudioSystem>().Add(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnCloned(const CloneMap&) { Stop(); }

void AudioSource::Play() {
  if (!Running() || !clip) return;
  // A position set without a voice, or paused in this same clip, is kept; otherwise play starts at
  // 0. Repeat wraps it: 7 s in a 5 s clip becomes 2.
  const bool resumes = !main.clip || (paused && main.clip == clip);
  main = {NewVoiceId(), clip, resumes ? Repeat(main.position, clip->Length()) : 0};
  paused = false;
}

void AudioSource::Stop() {
  // Without a sounding clip the position stays, so one set before Play survives.
  if (main.clip) main = {};
  shots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  if (Running() && shot) shots.push_back({NewVoiceId(), std::move(shot), 0, volumeScale});
}

bool AudioSource::IsPlaying() const {
  return !paused && ((main.clip && main.clip == clip) || !shots.empty());
}

void AudioSource::SetPlaybackTime(float seconds) {
  if (main.clip != clip) main = {};
  main.id = NewVoiceId();
  main.position = std::max(seconds, 0.f);
}

void AudioSource::Advance(float seconds) {
  if (main.clip && main.clip != clip) main = {};
  if (paused) return;
  // A negative pitch counts as 0 and holds the position.
  const float step = seconds * std::max(pitch, 0.f);
  for (Voice& shot : shots) shot.position += step;
  std::erase_if(shots, [](const Voice& shot) { return shot.position >= shot.clip->Length(); });
  if (!main.clip) return;
  main.position += step;
  if (main.position < main.clip->Length()) return;
  if (loop) {
    // Keeps the overshoot, so loops do not drift.
    main.position = Repeat(main.position, main.clip->Length());
  } else {
    main = {};
  }
}

void PlaySound(std::string_view clipPath, float volume) {
  GetSystem<AudioSystem>().FlatSource().PlayOneShot(LoadClip(clipPath), volume);
}

}  // namespace coachline
