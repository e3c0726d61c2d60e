// The service that plays every sound and haptic effect by name. Most callers only need Feedback.h.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/feedback/FeedbackDataSO.h"
#include "platform/backend/system/IAppSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/audio/AudioPlayback.h"

namespace Ostrel {

class FeedbackSystem : public IInitializableSystem, public IPausableSystem {
 public:
  enum class AudioGroup { Music = 0, Sfx = 1 };

  /// Must come before the initialisation.
  void Setup(IAppLogger& logger, std::optional<FeedbackDataSO> audioData);

  std::string Name() const override { return "FeedbackSystem"; }
  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync() override;
  Task<> PauseResumeAsync(bool paused) override;

  /// Restarts the sound if it is playing. Music replaces the current music. With `incrementPitch` each play
  /// is a little higher than the last, until `ResetPitch`.
  void Play(AudioName audioName, float fadeInDuration = 0, bool incrementPitch = false);
  void Stop(float fadeOutDuration, const std::vector<AudioName>& audioNames);
  void ResetPitch() { _currentPitch = 1; }
  void ToggleMixerGroupVolume(AudioGroup group, bool state);

  void Vibrate(VibrationName vibrationName);
  void Vibrate(HapticPreset preset = HapticPreset::Default) { _haptics.Play(HapticsLibrary::ClipOf(preset)); }
  /// Without a duration it is a short emphasis.
  void Vibrate(float amplitude, float frequency, float duration = kEmphasisSeconds) {
    _haptics.Play({amplitude, frequency, duration});
  }
  /// Kept with the rest of the haptics' interface, though the game calls it nowhere.
  void StopVibration() { _haptics.Stop(); }
  void ToggleVibrations(bool state) { _haptics.SetEnabled(state); }
  HapticsLibrary& Haptics() { return _haptics; }

 private:
  static constexpr float kEmphasisSeconds = 0.03f;

  struct Sound {
    AudioObject settings;
    AudioBus bus;
    AudioPlayback::VoiceId voice;
  };

  void AddSounds(const std::vector<AudioObject>& entries, AudioBus bus);
  void AddVibrations(const std::vector<VibrationObject>& entries);
  /// Logs an error when there is none.
  const Sound* FindSound(AudioName name) const;

  IAppLogger* _logger = &EngineLog();
  std::optional<FeedbackDataSO> _audioTrackData;
  std::map<AudioName, Sound> _audioTable;
  std::map<VibrationName, HapticClip> _vibrationTable;
  std::optional<AudioPlayback::VoiceId> _currentPlayingMusic;
  HapticsLibrary _haptics;
  float _currentPitch = 1;
  bool _initialized = false;
};

}  // namespace Ostrel
