/*
 * Plays clips on the phone's motor through SDL and announces them through `OnPlayed`. `Initialize`
 * must succeed before anything vibrates; the switch and the focus both have to be on for a clip to
 * pass.
 */
#include "platform/sdk/haptics/HapticsLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Ostrel {

namespace {
/// On a computer, what SDL lists as haptic devices are game controllers, which the game does not use.
bool IsPhone() {
  const std::string_view platform = SDL_GetPlatform();
  return platform == "Android" || platform == "iOS";
}
}  // namespace

// Made only after the haptic subsystem has started, since its destructor gives that start back.
// The device is closed first, while the subsystem still runs.
struct HapticsLibrary::Motor {
  ~Motor() {
    if (device) SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  SDL_Haptic* device = SDL_HapticOpen(0);
};

// Defaulted here because the unique_ptr needs the complete `Motor` to destroy it.
HapticsLibrary::HapticsLibrary() = default;
HapticsLibrary::~HapticsLibrary() = default;

HapticClip HapticsLibrary::ClipOf(HapticPreset preset) {
  // In the order of `HapticPreset`: MediumImpact is index 2, so amplitude 0.7 for 0.04 seconds.
  constexpr std::array<HapticClip, 5> kPresets{
      {{0.3f, 0.8f, 0.01f}, {0.4f, 0.6f, 0.02f}, {0.7f, 0.5f, 0.04f}, {1, 0.3f, 0.08f}, {1, 0.5f, 0.4f}}};
  return kPresets.at(static_cast<size_t>(preset));
}

bool HapticsLibrary::Initialize() {
  if (!_motor && IsPhone() && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    _motor = std::make_unique<Motor>();
    // Dropping the motor also shuts the subsystem down, so a later call can try again from the
    // start.
    if (!_motor->device || SDL_HapticRumbleInit(_motor->device) != 0) _motor.reset();
  }
  return _motor != nullptr;
}

void HapticsLibrary::Play(const HapticClip& clip) {
  if (!_enabled || !_hasFocus) return;
  if (_motor) {
    // SDL takes milliseconds: 0.5 seconds become 500, and a negative length becomes 0.
    SDL_HapticRumblePlay(_motor->device, std::clamp(clip.Amplitude, 0.f, 1.f),
                         static_cast<Uint32>(std::max(clip.Seconds, 0.f) * 1000));
  }
  OnPlayed(clip);
}

void HapticsLibrary::Stop() {
  if (_motor) SDL_HapticRumbleStop(_motor->device);
}

void HapticsLibrary::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) Stop();
}

void HapticsLibrary::SetFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  if (!hasFocus) Stop();
}

}  // namespace Ostrel
