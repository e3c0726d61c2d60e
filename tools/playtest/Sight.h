// What a player sees on the stage: the texts, and the buttons that a touch would reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Stage.h"

namespace Tamsel::Sight {

struct ReachableButton {
  std::string name;
  std::vector<std::string> texts;
  /// Where to touch it, in world space.
  Vec2 point;
};

/// The name of the innermost screen that is showing; empty when none is.
std::string Screen();

/// The type names of the popups that are showing, back to front.
std::vector<std::string> Popups();

/// Back to front, without markup.
std::vector<std::string> Texts(const Stage& stage);

/// Back to front.
std::vector<ReachableButton> Buttons(const Stage& stage);

/// The frontmost with that node name or text.
std::optional<ReachableButton> FindButton(const Stage& stage, std::string_view label);

}  // namespace Tamsel::Sight
