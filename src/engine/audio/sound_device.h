#pragma once

#include <future>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace coachline {

/// The speakers, through OpenAL.
class SoundDevice {
 public:
  struct Voice {
    long id;
    AudioClipPtr clip;
    float position, gain, pitch;
    /// From the listener, in its own axes; zero for a flat sound.
    Vec3 direction;
    bool loop;
    /// A filter above 0, and how much it lifts the sound at that cutoff.
    float highPassHz = 0;
    float resonance = 0.71f;
  };

  /// Null if the machine has none.
  static std::unique_ptr<SoundDevice> Open();
  SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context);
  ~SoundDevice();

  /// Makes these voices, and no others, sound.
  void Play(const std::vector<Voice>& voices);
  /// Stops the output, and starts it again where it was.
  void Suspend(bool suspended);

 private:
  struct Buffer {
    std::future<std::vector<float>> rendering;
    std::shared_ptr<const std::vector<float>> samples;
    bool streamed = false;  // its samples are kept for filtered voices
    unsigned name = 0;
  };
  struct Stream;

  /// Null while the clip is still being rendered.
  std::shared_ptr<const std::vector<float>> Rendered(const AudioClipPtr& clip);
  /// 0 while the clip is still being rendered.
  unsigned BufferOf(const AudioClipPtr& clip);
  /// A source for a filtered voice, fed piece by piece; 0 while its clip is being rendered.
  unsigned StartStream(const Voice& voice);
  /// Tops up a filtered voice's queue, at its present pitch.
  void Feed(unsigned source, const Voice& voice);
  void Delete(unsigned source);

  ALCdevice_struct* device;
  ALCcontext_struct* context;
  std::map<AudioClipPtr, Buffer> buffers;
  std::map<long, unsigned> sources;
  std::map<unsigned, Stream> streams;  // by source
};

}  // namespace coachline
