// The components that templates may name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;

  /// Each instance is constructed with copies of `args`.
  template <class T, class... Args>
  void Add(std::string name, Args... args) {
    // The shared pointer is made from a `T*` and so deletes a `T`, although it is handed out as a
    // `Component`.
    Register(std::move(name), typeid(T), [args...] { return std::shared_ptr<Component>(new T(args...)); });
  }

  const Factory* Find(std::string_view name) const;
  const Factory* Find(const std::type_info& type) const;

 private:
  void Register(std::string name, const std::type_info& type, Factory factory);

  // `std::less<>` allows lookups by `string_view` without building a string.
  std::map<std::string, Factory, std::less<>> _byName;
  // `type_info` cannot be a map key itself; `type_index` wraps it with an ordering.
  std::map<std::type_index, Factory> _byType;
};

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Ostrel
