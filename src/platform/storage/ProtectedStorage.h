// Secrets kept between runs, encrypted under a key that is made for this install and only the user can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/OffFrameFile.h"
#include "platform/storage/PreferencesStore.h"

namespace Ostrel {

class ProtectedStorage {
 public:
  /// Values that the key cannot open, because they were tampered with or the key is lost or damaged, are set
  /// aside with the file that holds them, and so is a damaged key.
  explicit ProtectedStorage(const std::string& folder);

  /// None when the value is missing, or cannot be opened.
  std::optional<std::string> Get(std::string_view name) const;
  void Set(std::string_view name, std::string_view value);
  void Delete(std::string_view name) { _sealed.DeleteKey(name); }
  void DeleteAll() { _sealed.DeleteAll(); }
  /// Ends once the key that seals the values is on the disk, and fails as its write failed. The key is made
  /// with the first value stored and written on the disk worker.
  Task<> KeyWritten() const { return _keyFile.Written(); }

 private:
  void CreateKey();
  void SetAsideWhatCannotBeOpened();

  std::string _keyPath;
  std::string _sealedPath;
  /// Empty until the first value is stored.
  std::string _key;
  PreferencesStore _sealed;
  OffFrameFile _keyFile;
};

/// The running game's protected storage.
ProtectedStorage& ProtectedStore();

}  // namespace Ostrel
