// Something that the developer console lists and runs.
#pragma once

#include <memory>
#include <string>

#include "harness/console/DebugConsolePackage.h"

namespace Tamsel {

class ConsoleCommand {
 public:
  /// `path` is "Category/Name".
  explicit ConsoleCommand(std::string path) : _path(std::move(path)) {}
  virtual ~ConsoleCommand() = default;

  virtual void Execute(DebugConsolePackage& console) = 0;

  std::string Category() const { return _path.substr(0, _path.find('/')); }
  std::string Name() const { return _path.substr(_path.find('/') + 1); }

  bool CloseAfterExecute = true;

 private:
  std::string _path;
};

/// A command that opens a page of its own, which remembers its state between showings.
template <class ViewBuilder>
class SubViewCommand : public ConsoleCommand {
 public:
  using ConsoleCommand::ConsoleCommand;

  void Execute(DebugConsolePackage& console) override {
    if (!_viewBuilder) _viewBuilder = std::make_unique<ViewBuilder>();
    CloseAfterExecute = false;
    console.PushSubView(*_viewBuilder);
  }

 private:
  std::unique_ptr<ViewBuilder> _viewBuilder;
};

}  // namespace Tamsel
