// A small map from ids to values that keeps the order in which its entries were listed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"

namespace Ostrel {

template <class T>
class IdMap {
 public:
  using Entry = std::pair<std::string, T>;

  IdMap() = default;
  IdMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  /// Null when there is no such entry.
  const T* Find(std::string_view id) const {
    for (const auto& [key, value] : _entries) {
      if (key == id) return &value;
    }
    return nullptr;
  }
  bool Contains(std::string_view id) const { return Find(id) != nullptr; }

  /// Throws `ArgumentError` when there is no such entry.
  const T& At(std::string_view id) const {
    if (const T* value = Find(id)) return *value;
    throw ArgumentError("There is no entry \"" + std::string(id) + "\".");
  }

  T ValueOr(std::string_view id, T fallback = {}) const {
    const T* value = Find(id);
    return value ? *value : fallback;
  }

  /// Appends the entry when it is missing.
  T& operator[](std::string_view id) {
    for (auto& [key, value] : _entries) {
      if (key == id) return value;
    }
    return _entries.emplace_back(std::string(id), T{}).second;
  }

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  bool operator==(const IdMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace Ostrel
