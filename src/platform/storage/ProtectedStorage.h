// Secrets kept between runs, encrypted under a key that is made for this install and only the user can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/PreferencesStore.h"

namespace Ostrel {

class ProtectedStorage {
 public:
  explicit ProtectedStorage(const std::string& folder);

  /// None when the value is missing, was tampered with, or was written under a key that is lost.
  std::optional<std::string> Get(std::string_view name) const;
  void Set(std::string_view name, std::string_view value);
  void Delete(std::string_view name) { _sealed.DeleteKey(name); }
  void DeleteAll() { _sealed.DeleteAll(); }

 private:
  void CreateKey();

  std::string _keyPath;
  /// Empty until the first value is stored.
  std::string _key;
  PreferencesStore _sealed;
};

/// The running game's protected storage.
ProtectedStorage& ProtectedStore();

}  // namespace Ostrel
