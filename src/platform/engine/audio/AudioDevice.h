// The loudspeaker: an OpenAL device with a source for each voice that has played.
#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>

#include "platform/engine/audio/AudioPlayback.h"

namespace Ostrel {

class AudioDevice {
 public:
  /// Null when the machine has none. It can take long, and may be called on any thread.
  static std::unique_ptr<AudioDevice> Open();
  /// Keeps OpenAL and ALSA from complaining on standard error about a machine without a sound card, unless
  /// ALSOFT_LOGLEVEL asks for their log. Call it on the main thread, before `Open`.
  static void QuietenDrivers();

  AudioDevice(ALCdevice* device, ALCcontext* context);
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Plays from the voice's position. The voice's address names it in the other calls.
  void Start(const AudioVoice& voice, float gain);
  void Stop(const AudioVoice& voice);
  void SetGain(const AudioVoice& voice, float gain);

  /// Keeps the streams supplied.
  void Feed();
  void SetPaused(bool paused);

 private:
  class Source;

  ALCdevice* _device;
  ALCcontext* _context;
  std::map<const AudioVoice*, std::unique_ptr<Source>> _sources;
};

}  // namespace Ostrel
