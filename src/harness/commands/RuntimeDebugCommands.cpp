/*
 * Fills the debug page once, on construction, so later showings keep the entries and the values
 * typed into them. Each accepted input is written straight into a field of the builder.
 */
#include "harness/commands/RuntimeDebugCommands.h"

#include "platform/base/Strings.h"

namespace Tamsel {

namespace {
// The callback holds a reference, so the field must outlive it; here the builder owns both. Text
// that doesn't parse leaves the field unchanged and returns false, which makes the input row
// restore its last accepted text.
auto IntegerInto(int32_t& field) {
  return [&field](const std::string& text) {
    const auto number = ParseNumber<int32_t>(text);
    field = number.value_or(field);
    return number.has_value();
  };
}
}  // namespace

RuntimeGameplayDebuggerViewBuilder::RuntimeGameplayDebuggerViewBuilder() {
  constexpr char kActionText[] = "Spawn";
  ConsoleCategory& panel = CreateCategory("OnBoard Generation");
  panel.AddInput("BoardItem X coordinate", IntegerInto(_spawnCoordinate.x));
  panel.AddInput("BoardItem Y coordinate", IntegerInto(_spawnCoordinate.y));
  panel.AddInput("BoardItem string data", [this](const std::string& text) {
    _boardItemData = text;
    return true;
  });
  panel.AddButton("SpawnBoardItem", kActionText);
  panel.AddInput("MovesCount", IntegerInto(_movesCount));
  for (const char* title :
       {"Set moves count", "Trigger OutOfMoves", "Trigger WinGame", "Trigger BoardStuck"}) {
    panel.AddButton(title, kActionText);
  }
}

}  // namespace Tamsel
