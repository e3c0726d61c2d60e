// The console's board-generation panel. It takes its inputs, but its buttons are tied to no board.
#pragma once

#include "harness/console/ConsoleCommand.h"
#include "platform/base/Geometry.h"

namespace Tamsel {

class RuntimeGameplayDebuggerViewBuilder : public ConsoleViewBuilder {
 public:
  RuntimeGameplayDebuggerViewBuilder();

  Vec2Int SpawnCoordinate() const { return _spawnCoordinate; }
  const std::string& BoardItemData() const { return _boardItemData; }
  int32_t MovesCount() const { return _movesCount; }

 private:
  Vec2Int _spawnCoordinate{0};
  std::string _boardItemData;
  int32_t _movesCount = 0;
};

class RuntimeDebugCommands : public SubViewCommand<RuntimeGameplayDebuggerViewBuilder> {
 public:
  RuntimeDebugCommands() : SubViewCommand("System/Runtime Debug Commands") {}
};

}  // namespace Tamsel
