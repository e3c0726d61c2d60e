/*
 * Forwards each call to the FeedbackSystem, looked up afresh every time, so no pointer is held
 * between calls and a call made too early is dropped, not queued.
 */
#include "core/feedback/Feedback.h"

#include "core/feedback/FeedbackSystem.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel::Feedback {

namespace {
FeedbackSystem* ReadySystem() {
  auto* system = FindSystem<FeedbackSystem>();
  // Before initialisation the tables are empty, and each lookup would log an error.
  return system && system->IsInitialized() ? system : nullptr;
}
}  // namespace

void Play(AudioName name) {
  if (auto* system = ReadySystem()) system->Play(name);
}

void Play(AudioName name, VibrationName vibration) {
  Play(name);
  Vibrate(vibration);
}

void PlayRising(AudioName name) {
  if (auto* system = ReadySystem()) system->Play(name, 0, true);
}

void ResetPitch() {
  if (auto* system = ReadySystem()) system->ResetPitch();
}

void Stop(std::initializer_list<AudioName> names, float fadeOutSeconds) {
  if (auto* system = ReadySystem()) system->Stop(fadeOutSeconds, names);
}

void Vibrate(VibrationName name) {
  if (auto* system = ReadySystem()) system->Vibrate(name);
}

}  // namespace Ostrel::Feedback
