// The local record of everything the SDK layers are given. Nothing leaves the device, and no key or token
// that grants access is written here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/PropertyMap.h"
#include "platform/storage/Files.h"

namespace Ostrel {

/// One line of JSON an entry, in two files of the data folder: when the current one is full it replaces the
/// older one. A journal that cannot be written is dropped silently, since the game must go on without it.
class SdkJournal {
 public:
  static constexpr size_t kMaxFileBytes = size_t{512} * 1024;

  struct Entry {
    std::string Sdk;
    std::string Action;
    std::string Name;
    PropertyMap Fields;
  };

  explicit SdkJournal(const std::string& dataDir, size_t maxFileBytes = kMaxFileBytes);

  void Write(const Entry& entry);

  /// What the journal in `dataDir` holds, oldest first. Lines cut short by a kill are left out.
  static std::vector<Entry> Read(const std::string& dataDir);

 private:
  void StartNewFile();
  /// Drops the file when it cannot be written.
  void Append(std::string_view text);

  std::string _path;
  size_t _maxFileBytes;
  size_t _fileBytes = 0;
  std::optional<FileDescriptor> _file;
};

/// Base of an SDK layer: writes to the journal under the layer's name.
class JournaledSdk {
 protected:
  JournaledSdk(SdkJournal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

  void Record(std::string_view action, std::string_view name = "", PropertyMap fields = {}) const {
    _journal.Write({_name, std::string(action), std::string(name), std::move(fields)});
  }

 private:
  SdkJournal& _journal;
  std::string _name;
};

}  // namespace Ostrel
