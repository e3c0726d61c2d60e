// The game's sound: voices on two buses. It keeps the same state whether or not anybody can hear it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"

namespace Ostrel {

class AudioDevice;

enum class AudioBus { Music, Effects };

/// One sound. It plays once at a time: playing it again restarts it.
struct AudioVoice {
  /// The asset, as in "sounds/ButtonPressSfx.ogg".
  std::string clip;
  AudioBus bus = AudioBus::Effects;
  bool loop = false;

  bool playing = false;
  float volume = 1;
  float pitch = 1;
  /// How far into the clip it is.
  float seconds = 0;
  int playCount = 0;
};

/// At most one exists at a time.
class AudioPlayback {
 public:
  enum class Output { Device, Silent };
  using VoiceId = size_t;

  static constexpr std::string_view kMusicVolume = "MusicVol";
  static constexpr std::string_view kEffectsVolume = "SFXVol";
  /// A bus at this level or below is mute.
  static constexpr float kSilentDecibels = -80;

  /// The device opens in the background. Without one, the game runs silent.
  explicit AudioPlayback(Output output);
  AudioPlayback(const AudioPlayback&) = delete;
  ~AudioPlayback();

  static AudioPlayback& Current();

  /// Advances fades and feeds the music. Call it every frame.
  void Update(float seconds);
  void SetPaused(bool paused);

  /// Music is streamed; an effect is decoded when it first plays.
  VoiceId AddVoice(std::string clip, AudioBus bus, bool loop);
  /// Starts from the beginning, and ends any fade under way. A clip that cannot be read is logged once.
  void Play(VoiceId voice, float volume, float pitch, float fadeInSeconds = 0);
  void Stop(VoiceId voice, float fadeOutSeconds = 0);

  /// `parameter` is `kMusicVolume` or `kEffectsVolume`.
  void SetDecibels(std::string_view parameter, float decibels);
  float Decibels(std::string_view parameter) const;

  const AudioVoice& Voice(VoiceId voice) const;
  /// The voice of the clip with that name, without folder and extension. Throws when there is none.
  const AudioVoice& Voice(std::string_view name) const;
  /// How loud the voice is now, bus included: 0 when it cannot be heard.
  float Gain(const AudioVoice& voice) const;

  /// Whether sound is going to a device.
  bool HasDevice() const { return _device != nullptr; }

  Event<const AudioVoice&> OnPlayed;

 private:
  struct Channel;
  struct Opening;

  void AdoptDevice();
  void Advance(Channel& channel, float seconds);
  void Fade(Channel& channel, float seconds);
  void Halt(Channel& channel);
  void StartOnDevice(Channel& channel);

  std::vector<std::unique_ptr<Channel>> _channels;
  float _musicDecibels = 0;
  float _effectsDecibels = 0;
  bool _paused = false;
  std::unique_ptr<Opening> _opening;
  std::unique_ptr<AudioDevice> _device;
};

}  // namespace Ostrel
