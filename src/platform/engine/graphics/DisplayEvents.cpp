/*
 * Turns one SDL event into at most one event of the game, and into none when the game has no use
 * for it. A switch on the event's type settles the mouse, text and quitting in place and hands
 * windows, keys and fingers to helpers. Positions leave here in pixels, whichever unit SDL gave
 * them in. Nothing is kept between calls, so the caller passes both window sizes each time.
 */
#include "platform/engine/graphics/DisplayEvents.h"

namespace Ostrel {

namespace {
using Kind = PointerInput::Kind;

std::optional<DisplayEvent> ToWindowChange(const SDL_WindowEvent& event) {
  // Several SDL events share one change, so a window that is shown and then maximized reports
  // Shown twice.
  constexpr std::pair<int, WindowChange> kChanges[] = {
      {SDL_WINDOWEVENT_SIZE_CHANGED, WindowChange::Resized},
      {SDL_WINDOWEVENT_HIDDEN, WindowChange::Hidden},
      {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Hidden},
      {SDL_WINDOWEVENT_SHOWN, WindowChange::Shown},
      {SDL_WINDOWEVENT_RESTORED, WindowChange::Shown},
      {SDL_WINDOWEVENT_MAXIMIZED, WindowChange::Shown},
      {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost},
      {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained},
  };
  for (const auto& [id, change] : kChanges) {
    if (id == event.event) return change;
  }
  return std::nullopt;
}

std::optional<DisplayEvent> ToKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // A held key counts once, except Backspace, whose repeats pass as further presses.
  if (event.repeat && key != SDLK_BACKSPACE) return std::nullopt;
  return KeyInput{SDL_GetKeyName(key == SDLK_KP_ENTER  ? SDLK_RETURN
                                 : key == SDLK_AC_BACK ? SDLK_ESCAPE
                                                       : key),
                  event.type == SDL_KEYUP};
}

PointerInput ToFinger(Kind kind, const SDL_TouchFingerEvent& event, Vec2 sizeInPixels) {
  // SDL gives touches as fractions of the window: 0.5 across 1080 pixels becomes 540.
  return {kind, Vec2(event.x, event.y) * sizeInPixels, static_cast<int>(event.fingerId)};
}
}  // namespace

std::optional<DisplayEvent> ToDisplayEvent(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels) {
  // With 540 points across 1080 pixels the density is 2, so a click at point 100 lands on pixel
  // 200.
  const Vec2 density = sizeInPixels / sizeInPoints;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerInput{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                          Vec2(event.button.x, event.button.y) * density};
    case SDL_MOUSEMOTION:
      // Without the left button held, a move is mere hovering and is dropped.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return PointerInput{Kind::Move, Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEWHEEL:
      return WheelInput{Vec2(event.wheel.mouseX, event.wheel.mouseY) * density, event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return ToFinger(Kind::Down, event.tfinger, sizeInPixels);
    case SDL_FINGERMOTION:
      return ToFinger(Kind::Move, event.tfinger, sizeInPixels);
    case SDL_FINGERUP:
      return ToFinger(Kind::Up, event.tfinger, sizeInPixels);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ToKey(event.key);
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
      return ToWindowChange(event.window);
    case SDL_QUIT:
      return WindowChange::Closed;
    default:
      return std::nullopt;
  }
}

}  // namespace Ostrel
