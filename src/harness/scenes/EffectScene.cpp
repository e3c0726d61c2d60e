/*
 * Turns keys, taps and on-screen buttons into calls of the actions that a derived scene registers.
 * Bind adds a visible hint together with each key's action, and OnUpdate polls the keys every
 * frame, holding them and taps back while the console is open.
 */
#include "harness/scenes/EffectScene.h"

#include "harness/console/DebugConsolePackage.h"
#include "platform/engine/input/TouchInput.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

namespace {
/// What is typed or tapped in the console is not meant for the scene.
bool IsConsoleOpen() {
  const auto* console = FindOnStage<DebugConsolePackage>();
  return console && console->IsOpen();
}
}  // namespace

void EffectScene::Bind(Binding binding, const std::string& caption) {
  _noKeys->SetActive(false);
  const Node& hint = _keys->Instantiate("harness/KeyHint");
  hint.At("Key").Get<Label>().SetText(binding.key);
  hint.At("Caption").Get<Label>().SetText(caption);
  _bindings.push_back(std::move(binding));
}

void EffectScene::OnControl(std::string_view button, Action action) {
  Listen(GetNode().At(button).Get<Button>().OnClick, std::move(action));
}

void EffectScene::OnUpdate() {
  const auto& input = TouchInput::Current();
  const auto& touch = input.GetTouch();
  if (touch && touch->phase == TouchPhase::Began && !IsConsoleOpen()) OnPointerPress();
  // Bindings on the same key all run, in the order they were made. An action must not bind another
  // key, since growing the vector would invalidate this loop.
  for (const auto& [key, onRelease, action] : _bindings) {
    // The stage is searched for the console only once a key has fired, not for every binding in
    // every frame.
    if ((onRelease ? input.WasKeyReleased(key) : input.WasKeyPressed(key)) && !IsConsoleOpen()) action();
  }
}

}  // namespace Tamsel
