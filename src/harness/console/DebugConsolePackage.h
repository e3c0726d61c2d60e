// The developer console, which F1 opens over everything else (harness/console/Console).
#pragma once

#include "harness/console/ConsoleViewBuilder.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class ConsoleCommand;

class DebugConsolePackage : public Component {
 public:
  void AddCommand(std::shared_ptr<ConsoleCommand> command);

  bool IsOpen() const { return _window->IsActive(); }
  /// Shows a page until the developer goes back. It must live as long as the console.
  void PushSubView(ConsoleViewBuilder& view);
  ConsoleViewBuilder& CurrentView() const { return *_views.back(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetOpen(bool open);
  void GoBack();
  void ShowCurrentView();
  void AddRow(ConsoleEntry& entry);

  Part<Node> _window{this, "Window"};
  Part<Node> _rows{this, "Page/Content"};
  Part<Button> _back{this, "Back"};
  Part<Button> _close{this, "Close"};
  ConsoleViewBuilder _commandList;
  std::vector<ConsoleViewBuilder*> _views{&_commandList};
};

}  // namespace Tamsel
