#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/synth.h"
#include "engine/base/log.h"

namespace coachline {

// OpenAL's own filters cannot cut as high as a turbo's hiss, so a high-pass is an equaliser in an
// effect slot, which the source is sent through in place of its direct path: all four bands below
// the cutoff are turned down as far as they go, the one above it up, and the slot back down.
struct SoundDevice::Effects {
  template <class Function>
  static Function Get(const char* name) {
    return reinterpret_cast<Function>(alGetProcAddress(name));
  }

  LPALGENEFFECTS genEffects = Get<LPALGENEFFECTS>("alGenEffects");
  LPALDELETEEFFECTS deleteEffects = Get<LPALDELETEEFFECTS>("alDeleteEffects");
  LPALEFFECTI effecti = Get<LPALEFFECTI>("alEffecti");
  LPALEFFECTF effectf = Get<LPALEFFECTF>("alEffectf");
  LPALGENAUXILIARYEFFECTSLOTS genSlots =
      Get<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
  LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots =
      Get<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots");
  LPALAUXILIARYEFFECTSLOTI sloti = Get<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti");
  LPALAUXILIARYEFFECTSLOTF slotf = Get<LPALAUXILIARYEFFECTSLOTF>("alAuxiliaryEffectSlotf");
  LPALGENFILTERS genFilters = Get<LPALGENFILTERS>("alGenFilters");
  LPALDELETEFILTERS deleteFilters = Get<LPALDELETEFILTERS>("alDeleteFilters");
  LPALFILTERI filteri = Get<LPALFILTERI>("alFilteri");
  LPALFILTERF filterf = Get<LPALFILTERF>("alFilterf");

  bool Complete() const {
    return genEffects && deleteEffects && effecti && effectf && genSlots && deleteSlots && sloti &&
           slotf && genFilters && deleteFilters && filteri && filterf;
  }

  /// A direct path that lets nothing through.
  ALuint Silence() {
    if (silence == 0) {
      genFilters(1, &silence);
      filteri(silence, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
      filterf(silence, AL_LOWPASS_GAIN, 0);
    }
    return silence;
  }

  ALuint HighPass(float hertz) {
    auto& [effect, slot] = highPasses[hertz];
    if (slot != 0) return slot;
    genEffects(1, &effect);
    effecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EQUALIZER);
    effectf(effect, AL_EQUALIZER_LOW_CUTOFF, AL_EQUALIZER_MAX_LOW_CUTOFF);
    effectf(effect, AL_EQUALIZER_MID1_CENTER, 1800);
    effectf(effect, AL_EQUALIZER_MID2_CENTER,
            std::min(hertz / 2, static_cast<float>(AL_EQUALIZER_MAX_MID2_CENTER)));
    for (const ALenum width : {AL_EQUALIZER_MID1_WIDTH, AL_EQUALIZER_MID2_WIDTH})
      effectf(effect, width, AL_EQUALIZER_MAX_MID1_WIDTH);
    for (const ALenum gain :
         {AL_EQUALIZER_LOW_GAIN, AL_EQUALIZER_MID1_GAIN, AL_EQUALIZER_MID2_GAIN})
      effectf(effect, gain, AL_EQUALIZER_MIN_LOW_GAIN);
    effectf(effect, AL_EQUALIZER_HIGH_CUTOFF,
            std::clamp(hertz, static_cast<float>(AL_EQUALIZER_MIN_HIGH_CUTOFF),
                       static_cast<float>(AL_EQUALIZER_MAX_HIGH_CUTOFF)));
    effectf(effect, AL_EQUALIZER_HIGH_GAIN, AL_EQUALIZER_MAX_HIGH_GAIN);
    genSlots(1, &slot);
    sloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    slotf(slot, AL_EFFECTSLOT_GAIN, 1 / AL_EQUALIZER_MAX_HIGH_GAIN);
    return slot;
  }

  ~Effects() {
    for (auto& [hertz, parts] : highPasses) {
      deleteSlots(1, &parts.second);
      deleteEffects(1, &parts.first);
    }
    if (silence != 0) deleteFilters(1, &silence);
  }

  ALuint silence = 0;
  std::map<float, std::pair<ALuint, ALuint>> highPasses;  // effect and slot, by cutoff
};

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context) {
  if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) return;
  effects = std::make_unique<Effects>();
  if (!effects->Complete()) effects.reset();
}

void SoundDevice::Filter(unsigned source, float highPassHz) {
  if (!effects || highPassHz <= 0) return;
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(effects->HighPass(highPassHz)), 0,
             AL_FILTER_NULL);
  alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(effects->Silence()));
}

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
  effects.reset();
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
               static_cast<ALsizei>(samples.size() * sizeof(float)), clip->rate);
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
      Filter(source, voice.highPassHz);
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
