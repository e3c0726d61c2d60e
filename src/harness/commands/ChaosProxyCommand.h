// Shows the game server's host, and switches the stored debug host between QA and a fault-injecting proxy.
#pragma once

#include "harness/console/ConsoleCommand.h"

namespace Tamsel {

class ChaosProxyViewBuilder : public ConsoleViewBuilder {
 public:
  void OnPrepareToShow() override;

 private:
  void FetchData();
  void DrawResults();
  /// Quits the game.
  void ToggleChaosProxy() const;

  std::string _currentHost;
  ConsoleCategory* _actionNode = nullptr;
  ConsoleCategory* _resultNode = nullptr;
};

class ChaosProxyCommand : public SubViewCommand<ChaosProxyViewBuilder> {
 public:
  ChaosProxyCommand() : SubViewCommand("System/ChaosProxyCommands") {}
};

}  // namespace Tamsel
