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
    float highPassHz = 0;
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
    unsigned name = 0;
  };

  /// 0 while the clip is still being rendered.
  unsigned BufferOf(const AudioClipPtr& clip);
  /// Sends the source through a high-pass at that cutoff in place of its direct path, if the
  /// device has effects; 0 restores the direct path.
  void Filter(unsigned source, float highPassHz);
  struct Effects;
  std::unique_ptr<Effects> effects;

  ALCdevice_struct* device;
  ALCcontext_struct* context;
  std::map<AudioClipPtr, Buffer> buffers;
  std::map<long, unsigned> sources;
};

}  // namespace coachline
