/*
 * Keeps the state of each voice by the game's own clock, whether or not there is a device to hear
 * it on. The device opens on another thread; `Update` adopts it once it is ready and starts the
 * voices that are already playing. From then on each change to a voice is made here first and then
 * passed to the device.
 */
#include "platform/engine/audio/AudioPlayback.h"

#include <cmath>
#include <future>
#include <optional>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/OggReader.h"

namespace Ostrel {

namespace {
AudioPlayback* current = nullptr;

bool IsMusicParameter(std::string_view parameter) {
  if (parameter != AudioPlayback::kMusicVolume && parameter != AudioPlayback::kEffectsVolume)
    throw ArgumentError(fmt::format("The mixer has no parameter {}.", parameter));
  return parameter == AudioPlayback::kMusicVolume;
}

// `Play` stores the result, so an unreadable clip is logged once and stays silent from then on.
float LengthOrZero(const std::string& clip) {
  try {
    return OggReader(clip).Seconds();
  } catch (const DataError& error) {
    EngineLog().Error("[Audio] {}", error.what());
    return 0;
  }
}
}  // namespace

// Channels are held by pointer so that a voice keeps its address as the list grows, for the device
// knows voices by address.
struct AudioPlayback::Channel {
  struct Fade {
    float target;
    float secondsLeft;
    // Set for a fade-out, which halts the voice at its end.
    bool stops;
  };

  AudioVoice voice;
  /// Known from the first play; 0 for a clip that cannot be read.
  std::optional<float> length;
  std::optional<Fade> fade;
};

// Making this object starts the opening. A future from `std::async` waits in its destructor, so
// destroying the playback early waits for `Open` to end.
struct AudioPlayback::Opening {
  std::future<std::unique_ptr<AudioDevice>> device = std::async(std::launch::async, AudioDevice::Open);
};

AudioPlayback::AudioPlayback(Output output) {
  if (current) throw InvalidOperationError("Audio is already running.");
  if (output == Output::Device) {
    AudioDevice::QuietenDrivers();
    _opening = std::make_unique<Opening>();
  }
  current = this;
}

AudioPlayback::~AudioPlayback() { current = nullptr; }

AudioPlayback& AudioPlayback::Current() {
  if (!current) throw InvalidOperationError("Audio is not running.");
  return *current;
}

void AudioPlayback::Update(float seconds) {
  // A device that becomes ready during a pause is adopted only afterwards, so it need not be told
  // of that pause.
  if (_paused) return;
  AdoptDevice();
  for (const auto& channel : _channels) {
    if (channel->voice.playing) Advance(*channel, seconds);
  }
  if (_device) _device->Feed();
}

void AudioPlayback::SetPaused(bool paused) {
  _paused = paused;
  if (_device) _device->SetPaused(paused);
}

AudioPlayback::VoiceId AudioPlayback::AddVoice(std::string clip, AudioBus bus, bool loop) {
  _channels.push_back(
      std::make_unique<Channel>(Channel{{.clip = std::move(clip), .bus = bus, .loop = loop}}));
  // The id is the index into `_channels`, so entries must keep their places.
  return _channels.size() - 1;
}

// Starts the clip from its beginning even if it is already playing. For a clip without length it
// changes nothing and raises no event.
void AudioPlayback::Play(VoiceId id, float volume, float pitch, float fadeInSeconds) {
  Channel& channel = *_channels.at(id);
  AudioVoice& voice = channel.voice;
  if (!channel.length) channel.length = LengthOrZero(voice.clip);
  if (channel.length == 0) return;

  // Drops a fade-out still under way, which would otherwise stop the new play.
  channel.fade.reset();
  if (fadeInSeconds > 0) channel.fade = {volume, fadeInSeconds, false};
  voice.volume = channel.fade ? 0 : volume;
  voice.pitch = pitch;
  voice.seconds = 0;
  voice.playing = true;
  ++voice.playCount;
  StartOnDevice(channel);
  OnPlayed(voice);
}

void AudioPlayback::Stop(VoiceId id, float fadeOutSeconds) {
  Channel& channel = *_channels.at(id);
  if (fadeOutSeconds > 0 && channel.voice.playing)
    channel.fade = {0, fadeOutSeconds, true};
  else
    Halt(channel);
}

void AudioPlayback::SetDecibels(std::string_view parameter, float decibels) {
  (IsMusicParameter(parameter) ? _musicDecibels : _effectsDecibels) = decibels;
  if (!_device) return;
  // Voices that are not playing get a gain of 0, and the device passes over those it has never
  // started.
  for (const auto& channel : _channels) _device->SetGain(channel->voice, Gain(channel->voice));
}

float AudioPlayback::Decibels(std::string_view parameter) const {
  return IsMusicParameter(parameter) ? _musicDecibels : _effectsDecibels;
}

const AudioVoice& AudioPlayback::Voice(VoiceId id) const { return _channels.at(id)->voice; }

const AudioVoice& AudioPlayback::Voice(std::string_view name) const {
  // The slash keeps "drop" from matching "raindrop.ogg".
  const std::string file = fmt::format("/{}.ogg", name);
  for (const auto& channel : _channels) {
    if (channel->voice.clip.ends_with(file)) return channel->voice;
  }
  throw ArgumentError(fmt::format("No voice plays {}.", name));
}

float AudioPlayback::Gain(const AudioVoice& voice) const {
  const float decibels = voice.bus == AudioBus::Music ? _musicDecibels : _effectsDecibels;
  if (!voice.playing || decibels <= kSilentDecibels) return 0;
  // Twenty decibels are a factor of ten: a volume of 0.5 at -20 gives 0.5 * 0.1 = 0.05.
  return voice.volume * std::pow(10.f, decibels / 20);
}

void AudioPlayback::AdoptDevice() {
  // Waiting zero seconds only asks whether the device is ready, so the frame is not held up.
  if (!_opening || _opening->device.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  _device = _opening->device.get();
  _opening.reset();
  if (!_device) EngineLog().Info("[Audio] There is no audio device; the game runs silent.");
  for (const auto& channel : _channels) {
    // Starts from `voice.seconds`, so a voice begun before the device came joins in where the
    // game's clock has it.
    if (channel->voice.playing) StartOnDevice(*channel);
  }
}

void AudioPlayback::Advance(Channel& channel, float seconds) {
  AudioVoice& voice = channel.voice;
  if (channel.fade) Fade(channel, seconds);
  // Pitch speeds up the clip's clock too: at pitch 2, a frame of 0.1 seconds moves it by 0.2. A
  // looping clip of 3 seconds at 2.9 then wraps to 0.1. The length is known and not 0 here, since
  // `Play` starts no other voice.
  voice.seconds += seconds * voice.pitch;
  // The device is not told of the end: it has its own clock, and plays the clip out.
  if (voice.loop)
    voice.seconds = std::fmod(voice.seconds, *channel.length);
  else if (voice.seconds >= *channel.length)
    voice.playing = false;
}

void AudioPlayback::Fade(Channel& channel, float seconds) {
  Channel::Fade& fade = *channel.fade;
  AudioVoice& voice = channel.voice;
  // Taking the frame's share of the time left makes the fade linear. From 0 to 1 in 0.4 seconds,
  // frames of 0.1 take 1/4, 1/3, 1/2 and all of the rest, giving 0.25, 0.5, 0.75 and 1. The cap
  // stops a long frame from overshooting.
  voice.volume = std::lerp(voice.volume, fade.target, std::min(seconds / fade.secondsLeft, 1.f));
  if (_device) _device->SetGain(voice, Gain(voice));
  fade.secondsLeft -= seconds;
  if (fade.secondsLeft > 0) return;
  if (fade.stops) Halt(channel);
  // Comes last, as `fade` refers to what this destroys.
  channel.fade.reset();
}

void AudioPlayback::Halt(Channel& channel) {
  channel.voice.playing = false;
  if (_device) _device->Stop(channel.voice);
}

void AudioPlayback::StartOnDevice(Channel& channel) {
  if (!_device) return;
  try {
    _device->Start(channel.voice, Gain(channel.voice));
  } catch (const DataError& error) {
    // The voice still counts as playing and runs on by the game's clock, unheard.
    EngineLog().Error("[Audio] {}", error.what());
  }
}

}  // namespace Ostrel
