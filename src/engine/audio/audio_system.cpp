/*
 * Turns the sources into a flat list of voices once a tick and hands it to the sound device.
 * EndTick first drops stopped entries, then sends the voices, and only then advances the sources,
 * so the device gets each position as it was before the step. Without a device the sources advance
 * all the same.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

constexpr float kInaudible = 0.002f;

// Empty references go along with stopped entries, so EndTick and Output can dereference what is
// left without a check.
template <class T>
void DropStopped(RefList<T>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry || !entry->Running(); });
}

// Inverse distance beyond minDistance, times a fade that is 1 at 60% of maxDistance and 0 at
// maxDistance. With distances of 2 and 20, a sound 15 away gets 2/15 times 5/8, about 0.083.
float Falloff(const AudioSource& source, float distance) {
  return source.minDistance / std::max(distance, source.minDistance) *
         InverseLerp(source.maxDistance, source.maxDistance * 0.6f, distance);
}

}  // namespace

void AudioListener::OnEnable() { GetSystem<AudioSystem>().Add(*this); }

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() { device = SoundDevice::Open(); }

void AudioSystem::Suspend(bool suspended) {
  if (device) device->Suspend(suspended);
}

void AudioSystem::Add(AudioSource& source) {
  // A source that is added again moves to the back; a second entry would mix and advance it twice.
  std::erase(sources, Ref<AudioSource>(source));
  sources.push_back(source);
}

void AudioSystem::Add(AudioListener& listener) { listeners.push_back(listener); }

AudioSource& AudioSystem::FlatSource() {
  if (!flatSource) {
    GameObject& object = GameObject::Create("Sounds");
    KeepAcrossScenes(object);
    flatSource = object.Add<AudioSource>();
  }
  return *flatSource;
}

void AudioSystem::EndTick() {
  DropStopped(sources);
  DropStopped(listeners);
  if (device) Output();
  for (const Ref<AudioSource>& source : sources) source->Advance(Time::kTickSeconds);
}

void AudioSystem::Output() {
  std::vector<SoundDevice::Voice> voices;
  for (const Ref<AudioSource>& source : sources) {
    if (source->mute || !source->IsPlaying()) continue;
    // Muting gives a gain of 0, so `add` below drops the voices. The sources still advance, and
    // after unmuting a voice starts from the position it has reached by then.
    float gain = muted ? 0 : Clamp01(source->volume) * masterVolume;
    Vec3 direction = kZero;
    // With no listener, a spatial sound is played flat, at its full gain.
    if (source->spatial && !listeners.empty()) {
      const GameObject& ear = listeners.back()->Owner();
      const Vec3 offset = source->Owner().Position() - ear.Position();
      gain *= Falloff(*source, Length(offset));
      direction = ear.InverseTransformDirection(Normalized(offset));
    }
    const auto add = [&](const AudioSource::Voice& voice, bool loop) {
      // Written as "not above" rather than "below", so a gain that is not a number is dropped too.
      if (!voice.clip || !(gain * voice.volumeScale > kInaudible)) return;
      voices.push_back({voice.id, voice.clip, voice.position, gain * voice.volumeScale,
                        source->pitch, direction, loop, source->highPassHz,
                        source->highPassResonance});
    };
    add(source->main, source->loop);
    for (const AudioSource::Voice& shot : source->shots) add(shot, false);
  }
  device->Play(voices);
}

}  // namespace coachline
