/*
 * Keeps OpenAL's sources in step with the list of voices passed to Play: a known id is updated, a
 * new one gets a source, and one that is gone has its source deleted. Clips are rendered on
 * another thread, and a voice whose clip isn't ready is passed over until a later Play lists it
 * again. Unfiltered voices share one buffer per clip. A filtered voice owns a few small buffers,
 * which Play has to keep refilling through Feed, so it falls silent if Play isn't called often
 * enough.
 */
#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/high_pass.h"
#include "engine/audio/synth.h"
#include "engine/base/log.h"

namespace coachline {

namespace {
// A filtered voice is made here, a little ahead, and handed over in pieces.
constexpr int kPieces = 4;
// At 22050 samples a second a piece lasts about 70 ms and four last about 279 ms. That is how long
// a voice at that rate can go without being fed, and about how late a change of pitch can be
// heard.
constexpr int kPieceFrames = 1536;
}  // namespace

// OpenAL has no resonant filter, so a filtered voice is played here at its pitch, filtered and
// queued to its source piece by piece.
struct SoundDevice::Stream {
  std::shared_ptr<const std::vector<float>> samples;
  double at = 0;  // samples into the clip
  // Its past samples carry over from one piece to the next, so there is no click at the seams.
  HighPass filter;
  std::vector<ALuint> names;  // all its pieces
  std::vector<ALuint> free;   // those not queued

  /// The next piece, or nothing at the end of a clip that does not loop.
  std::vector<float> Next(float pitch, bool loop) {
    const std::vector<float>& clip = *samples;
    const auto size = static_cast<double>(clip.size());
    std::vector<float> piece;
    piece.reserve(kPieceFrames);
    for (int i = 0; i < kPieceFrames && !clip.empty(); ++i) {
      if (at >= size) {
        if (!loop) break;
        // Keeps the fraction beyond the end, so a loop doesn't drift: in a clip of 1000 samples,
        // 1000.4 goes on at 0.4.
        at = std::fmod(at, size);
      }
      const auto index = static_cast<std::size_t>(at);
      const auto share = static_cast<float>(at - static_cast<double>(index));
      // The last sample blends into the first one in a loop, and into silence otherwise. Between
      // samples of 0.4 and 0.8, a position a quarter of the way along gives 0.5.
      const float next = index + 1 < clip.size() ? clip[index + 1] : (loop ? clip[0] : 0);
      piece.push_back(filter(clip[index] + (next - clip[index]) * share));
      // The floor keeps the position moving forwards; a negative pitch would take it below 0,
      // outside the clip.
      at += std::max(pitch, 0.01f);
    }
    return piece;
  }
};

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context) {}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    LogInfo("there is no sound device; the game will be silent");
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // The gains already include the falloff, so OpenAL must not fade by distance as well. Positions
  // then serve only for direction.
  alDistanceModel(AL_NONE);
  return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
  // The sources have to go first, since OpenAL refuses to delete a buffer that a source still
  // uses. All of this needs the context to be current, so that is released last.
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
    // Only paused sources are resumed, because alSourcePlay would start a finished one over from
    // its beginning.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (suspended && state == AL_PLAYING) alSourcePause(source);
    if (!suspended && state == AL_PAUSED) alSourcePlay(source);
  }
}

std::shared_ptr<const std::vector<float>> SoundDevice::Rendered(const AudioClipPtr& clip) {
  Buffer& buffer = buffers[clip];
  if (buffer.samples) return buffer.samples;
  // The future is invalid before the first request and again after get(). A clip whose samples
  // BufferOf has released is therefore rendered afresh when a filtered voice needs them.
  if (!buffer.rendering.valid()) {
    // A future from std::async waits in its destructor, so destroying the device also waits for
    // any rendering still under way.
    buffer.rendering = std::async(std::launch::async, [clip] { return clip->Render(); });
    // Long enough for a click to be heard from its beginning.
    buffer.rendering.wait_for(std::chrono::milliseconds(2));
  }
  if (buffer.rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  return buffer.samples = std::make_shared<const std::vector<float>>(buffer.rendering.get());
}

unsigned SoundDevice::BufferOf(const AudioClipPtr& clip) {
  Buffer& buffer = buffers[clip];
  if (buffer.name != 0) return buffer.name;
  const auto samples = Rendered(clip);
  if (!samples) return 0;
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples->data(),
               static_cast<ALsizei>(samples->size() * sizeof(float)), clip->rate);
  // OpenAL has its own copy; only a filtered voice reads the samples again.
  if (!buffer.streamed) buffer.samples.reset();
  return buffer.name;
}

unsigned SoundDevice::StartStream(const Voice& voice) {
  // Set even if the clip isn't ready yet, so that a BufferOf call for the same clip leaves the
  // samples in place.
  buffers[voice.clip].streamed = true;
  auto samples = Rendered(voice.clip);
  if (!samples) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return 0;
  const int rate = voice.clip->rate;
  Stream stream{.samples = std::move(samples),
                .at = voice.position * rate,
                .filter = HighPass(voice.highPassHz, voice.resonance, rate),
                .names = std::vector<ALuint>(kPieces)};
  alGenBuffers(kPieces, stream.names.data());
  stream.free = stream.names;
  streams.emplace(source, std::move(stream));
  return source;
}

void SoundDevice::Feed(unsigned source, const Voice& voice) {
  Stream& stream = streams.at(source);
  ALint done = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
  // Pieces that have been played come back oldest first and can be filled again.
  for (; done > 0; --done) {
    ALuint piece = 0;
    alSourceUnqueueBuffers(source, 1, &piece);
    stream.free.push_back(piece);
  }
  while (!stream.free.empty()) {
    const std::vector<float> samples = stream.Next(voice.pitch, voice.loop);
    // The clip has ended: the pieces already queued play out, and this one stays in the free list.
    if (samples.empty()) break;
    const ALuint piece = stream.free.back();
    stream.free.pop_back();
    alBufferData(piece, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), voice.clip->rate);
    alSourceQueueBuffers(source, 1, &piece);
  }
  // Started, or started again after the game could not keep it fed.
  ALint state = 0, queued = 0;
  // A source that runs out of pieces stops by itself. With nothing queued there is nothing to
  // start, so a clip that has come to its end stays silent while its voice is still listed.
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  if (state != AL_PLAYING && queued > 0) alSourcePlay(source);
}

// Deleting the source lets go of its queue, and only then can the pieces be deleted. A shared clip
// buffer is left alone, since other voices may use it.
void SoundDevice::Delete(unsigned source) {
  alDeleteSources(1, &source);
  const auto stream = streams.find(source);
  if (stream == streams.end()) return;
  const std::vector<ALuint>& names = stream->second.names;
  alDeleteBuffers(static_cast<ALsizei>(names.size()), names.data());
  streams.erase(stream);
}

void SoundDevice::Play(const std::vector<Voice>& voices) {
  // Begins as everything that was sounding. Each voice takes its own source out, so whatever
  // remains after the loop has no voice any more.
  std::map<long, unsigned> ended = std::exchange(sources, {});
  for (const Voice& voice : voices) {
    auto playing = ended.extract(voice.id);
    ALuint source = playing ? playing.mapped() : 0;
    const bool filtered = voice.highPassHz > 0;
    if (!playing && filtered) {
      source = StartStream(voice);
      if (source == 0) continue;
    } else if (!playing) {
      const ALuint buffer = BufferOf(voice.clip);
      if (buffer != 0) alGenSources(1, &source);
      // Either the clip isn't rendered or OpenAL has no source to give. The id isn't recorded, so
      // the next Play tries again, from the position the voice has by then.
      if (source == 0) continue;
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(source, AL_SEC_OFFSET, voice.position);
    }
    alSourcef(source, AL_GAIN, voice.gain);
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    if (filtered) {
      Feed(source, voice);
    } else {
      alSourcef(source, AL_PITCH, std::max(voice.pitch, 0.01f));
      alSourcei(source, AL_LOOPING, voice.loop);
      // Only a new source is started; playing it again on each call would keep rewinding it.
      if (!playing) alSourcePlay(source);
    }
    sources[voice.id] = source;
  }
  for (auto& [id, source] : ended) Delete(source);
}

}  // namespace coachline
