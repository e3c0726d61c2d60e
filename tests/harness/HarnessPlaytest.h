// The driver, launched with developer options.
#pragma once

#include <gmock/gmock.h>

#include "platform/base/Json.h"
#include "platform/engine/Engine.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace Tamsel {

/// No error may be logged while it lives.
struct HarnessPlaytest : Playtest {
  explicit HarnessPlaytest(GameOptions game) : Playtest({.game = std::move(game)}) { Run("launch"); }
  ~HarnessPlaytest() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

  /// Down and up again, without waiting for what it starts.
  void Press(const std::string& key) {
    Send(KeyInput{.key = key});
    Send(KeyInput{.key = key, .released = true});
  }

  static Node& At(std::string_view path) { return Stage::Current().Root().At(path); }
  static std::vector<std::string> Texts() { return Sight::Texts(Stage::Current()); }
  template <class T>
  static size_t Count() {
    return Stage::Current().Scene().FindAllInChildren<T>().size();
  }
};

}  // namespace Tamsel
