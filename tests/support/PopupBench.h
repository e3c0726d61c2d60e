// An engine with a popup stack, for trying one popup as a player would.
#pragma once

#include "playtest/Sight.h"
#include "support/TestEngine.h"
#include "ui/popups/Popups.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

class PopupBench : public TestEngine {
 public:
  template <class P>
  Handle<P> Create(std::string_view path) {
    return stage.Scene().Instantiate<P>(path);
  }

  /// Runs until the popup is open, and gives the answer to come.
  template <class P>
  Task<typename P::Result> Ask(Handle<P> popup) {
    constexpr float kOpeningSeconds = 0.25f;
    auto answer = popups.AskAsync(popup);
    RunFor(kOpeningSeconds);
    return answer;
  }

  /// Throws when no touch would reach a button with that text or name.
  void Press(std::string_view label) { Tap(Sight::FindButton(stage, label).value().point); }
  std::vector<std::string> Texts() const { return Sight::Texts(stage); }
  std::vector<std::string> Buttons() const {
    std::vector<std::string> names;
    for (const auto& button : Sight::Buttons(stage)) names.push_back(button.name);
    return names;
  }

  Popups popups{log};
};

}  // namespace Tamsel
