// The base of the scenes in which keys set effects off. It lists the keys on the screen
// (harness/EffectScene).
#pragma once

#include "platform/engine/scene/Component.h"

namespace Tamsel {

class EffectScene : public Component {
 protected:
  using Action = std::function<void()>;

  void OnPress(std::string key, const std::string& caption, Action action) {
    Bind({std::move(key), false, std::move(action)}, caption);
  }
  void OnRelease(std::string key, const std::string& caption, Action action) {
    Bind({std::move(key), true, std::move(action)}, caption);
  }
  /// For an operation without a key: the button of that name runs it.
  void OnControl(std::string_view button, Action action);
  /// The finger has come down, anywhere.
  virtual void OnPointerPress() {}

 private:
  struct Binding {
    std::string key;
    bool onRelease;
    Action action;
  };

  void Bind(Binding binding, const std::string& caption);
  void OnUpdate() final;

  Part<Node> _keys{this, "Keys"};
  Part<Node> _noKeys{this, "NoKeys"};
  std::vector<Binding> _bindings;
};

}  // namespace Tamsel
