/*
 * Maps names to audio voices and haptic clips and plays them on request. Setup supplies the data,
 * InitializeAsync turns it into the two tables, and Play, Stop and Vibrate then look names up
 * there, logging and skipping those not found. The current music and the rising pitch are state
 * carried from one Play to the next.
 */
#include "core/feedback/FeedbackSystem.h"

#include "platform/base/RandomSource.h"

namespace Ostrel {

namespace {
constexpr float kPitchStep = 0.04f;
constexpr float kNormalDecibels = 0;

float Vary(float value, float variance) {
  return value * (1 + EffectsRandom().Range(-variance / 2, variance / 2));
}
}  // namespace

void FeedbackSystem::Setup(IAppLogger& logger, std::optional<FeedbackDataSO> audioData) {
  _logger = &logger;
  _audioTrackData = std::move(audioData);
}

Task<> FeedbackSystem::InitializeAsync() {
  // A repeated call must not add every voice a second time.
  if (_initialized) co_return;
  if (!_audioTrackData) {
    throw InvalidOperationError(
        "[FeedbackSystem]: Audio track needs to be assigned before initializing, make sure to call \"Setup\" "
        "first");
  }
  // If AddVibrations threw on an earlier attempt, the sounds are already in the table; without
  // this a retry would reject them all as duplicates.
  _audioTable.clear();
  // Music goes first, so a name in both lists keeps its music entry.
  AddSounds(_audioTrackData->SoundTrackAudio, AudioBus::Music);
  AddSounds(_audioTrackData->SFXAudio, AudioBus::Effects);
  AddVibrations(_audioTrackData->Vibrations);
  _logger->Info("Device meets min requirements to play haptis: {}", _haptics.Initialize() ? "True" : "False");
  _initialized = true;
}

Task<> FeedbackSystem::PauseResumeAsync(bool paused) {
  _haptics.SetFocus(!paused);
  return {};
}

void FeedbackSystem::Play(AudioName audioName, float fadeInDuration, bool incrementPitch) {
  const Sound* sound = FindSound(audioName);
  if (!sound) return;
  AudioPlayback& audio = AudioPlayback::Current();
  if (sound->bus == AudioBus::Music) {
    // Also applies when the same track is requested again. Effects skip this block and leave the
    // music playing.
    if (_currentPlayingMusic) audio.Stop(*_currentPlayingMusic);
    _currentPlayingMusic = sound->voice;
  }
  const AudioObject& settings = sound->settings;
  // A rising play ignores the entry's own pitch and variance. After a reset, successive plays use
  // 1, 1.04 and 1.08, and the counter is shared by all sounds. The volume still varies.
  const float pitch = incrementPitch ? _currentPitch : Vary(settings.Pitch, settings.PitchVariance);
  if (incrementPitch) _currentPitch += kPitchStep;
  audio.Play(sound->voice, Vary(settings.Volume, settings.VolumeVariance), pitch, fadeInDuration);
}

void FeedbackSystem::Stop(float fadeOutDuration, const std::vector<AudioName>& audioNames) {
  for (const AudioName name : audioNames) {
    if (const Sound* sound = FindSound(name)) AudioPlayback::Current().Stop(sound->voice, fadeOutDuration);
  }
}

void FeedbackSystem::ToggleMixerGroupVolume(AudioGroup group, bool state) {
  // Zero decibels is unity gain, so switching on restores the normal level.
  const float decibels = state ? kNormalDecibels : AudioPlayback::kSilentDecibels;
  if (group == AudioGroup::Music) AudioPlayback::Current().SetDecibels(AudioPlayback::kMusicVolume, decibels);
  if (group == AudioGroup::Sfx) AudioPlayback::Current().SetDecibels(AudioPlayback::kEffectsVolume, decibels);
}

void FeedbackSystem::Vibrate(VibrationName vibrationName) {
  if (const auto entry = _vibrationTable.find(vibrationName); entry != _vibrationTable.end())
    _haptics.Play(entry->second);
  else
    _logger->Error("Vibration: {} not found!", ToString(vibrationName));
}

void FeedbackSystem::AddSounds(const std::vector<AudioObject>& entries, AudioBus bus) {
  for (const AudioObject& entry : entries) {
    if (_audioTable.contains(entry.AudioName)) {
      _logger->Error("audioTable already contains the key: {}", ToString(entry.AudioName));
      continue;
    }
    const auto voice = AudioPlayback::Current().AddVoice(entry.Clip, bus, entry.Loop);
    _audioTable.emplace(entry.AudioName, Sound{entry, bus, voice});
  }
}

void FeedbackSystem::AddVibrations(const std::vector<VibrationObject>& entries) {
  _vibrationTable.clear();
  for (const VibrationObject& entry : entries) {
    // Stricter than AddSounds, which logs a duplicate and keeps the first: here the exception ends
    // the initialisation.
    if (!_vibrationTable.emplace(entry.VibrationName, entry.Clip).second)
      throw DataError(fmt::format("The vibration {} is listed twice.", ToString(entry.VibrationName)));
  }
}

// The pointer leads into the map and stays valid while other entries are added, until the table is
// cleared.
const FeedbackSystem::Sound* FeedbackSystem::FindSound(AudioName name) const {
  if (const auto entry = _audioTable.find(name); entry != _audioTable.end()) return &entry->second;
  _logger->Error("Sound: {} not found!", ToString(name));
  return nullptr;
}

}  // namespace Ostrel
