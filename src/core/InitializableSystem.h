// Base of a service that has a fixed name and is initialised at most once.
#pragma once

#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

class InitializableSystem : public IInitializableSystem {
 public:
  std::string Name() const override { return _name; }
  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync() override { return _initialized ? Task<>() : Initialize(); }

 protected:
  explicit InitializableSystem(std::string name) : _name(std::move(name)) {}

  /// Runs for every `InitializeAsync` until `MarkInitialized` has been called.
  virtual Task<> Initialize() {
    MarkInitialized();
    return {};
  }
  void MarkInitialized() { _initialized = true; }

 private:
  std::string _name;
  bool _initialized = false;
};

}  // namespace Ostrel
