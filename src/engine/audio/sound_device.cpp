#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/synth.h"
#include "engine/base/log.h"

namespace coachline {

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    LogInfo("there is no sound device; the game will be silent");
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
  Play({});
  for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void SoundDevice::Suspend(bool suspended) {
  if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
    const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    if (auto* call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, name))) {
      return call(device);
    }
  }
  // Without the extension, each sound is held on its own.
  for (const auto& [id, source] : sources) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (suspended && state == AL_PLAYING) alSourcePause(source);
    if (!suspended && state == AL_PAUSED) alSourcePlay(source);
  }
}

unsigned SoundDevice::BufferOf(const AudioClipPtr& clip) {
  Buffer& buffer = buffers[clip];
  if (buffer.name != 0) return buffer.name;
  if (!buffer.rendering.valid()) {
    buffer.rendering = std::async(std::launch::async, [clip] { return clip->Render(); });
    // Long enough for a click to be heard from its beginning.
    buffer.rendering.wait_for(std::chrono::milliseconds(2));
  }
  if (buffer.rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
  const std::vector<float> samples = buffer.rendering.get();
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), Synth::kRate);
  return buffer.name;
}

void SoundDevice::Play(const std::vector<Voice>& voices) {
  std::map<long, unsigned> ended = std::exchange(sources, {});
  for (const Voice& voice : voices) {
    auto playing = ended.extract(voice.id);
    ALuint source = playing ? playing.mapped() : 0;
    if (!playing) {
      const ALuint buffer = BufferOf(voice.clip);
      if (buffer != 0) alGenSources(1, &source);
      if (source == 0) continue;
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(source, AL_SEC_OFFSET, voice.position);
    }
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, std::max(voice.pitch, 0.01f));
    alSourcei(source, AL_LOOPING, voice.loop);
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    if (!playing) alSourcePlay(source);
    sources[voice.id] = source;
  }
  for (auto& [id, source] : ended) alDeleteSources(1, &source);
}

}  // namespace coachline
