// The phone's vibration motor. On a machine without one, a clip is only announced through `OnPlayed`.
#pragma once

#include <memory>

#include "platform/base/Event.h"

namespace Ostrel {

struct HapticClip {
  /// Both from 0 to 1. A plain motor has one frequency and ignores this one.
  float Amplitude = 1;
  float Frequency = 0.5f;
  float Seconds = 0;
  bool operator==(const HapticClip&) const = default;
};

enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact, Default };

class HapticsLibrary {
 public:
  HapticsLibrary();
  ~HapticsLibrary();

  static HapticClip ClipOf(HapticPreset preset);

  /// Whether the device has a motor.
  bool Initialize();

  /// Replaces the clip under way. Nothing plays while the switch is off or the app has no focus.
  void Play(const HapticClip& clip);
  void Stop();

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  void SetFocus(bool hasFocus);

  Event<const HapticClip&> OnPlayed;

 private:
  struct Motor;

  std::unique_ptr<Motor> _motor;
  bool _enabled = true;
  bool _hasFocus = true;
};

}  // namespace Ostrel
