// Everything that the game keeps on the device outside the backend.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/storage/OffFrameFile.h"
#include "platform/storage/OffFrameReservedFile.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/ProtectedStorage.h"

namespace Ostrel {

/// At most one exists at a time. `Preferences()`, `ProtectedStore()` and the functions below reach it.
class DeviceStorage {
 public:
  /// Creates the folder if need be.
  explicit DeviceStorage(const std::string& folder);
  DeviceStorage(const DeviceStorage&) = delete;
  ~DeviceStorage();

  static DeviceStorage& Current();

  PreferencesStore& Plain() { return _preferences; }
  ProtectedStorage& Protected() { return _protected; }
  /// Made by the `Runtime` when it is first asked for, and known at once; its file is written on the disk
  /// worker, ahead of whatever is sent after it.
  const std::string& Id();
  /// Ends once the id is on the disk, and fails as its write failed: what names the id to the backend waits
  /// for it, so that a kill keeps one account for the device.
  Task<> IdWritten();
  /// Whether the folder and the files in it may be written now. It cannot tell a full disk.
  bool TakesWrites() const;
  const std::string& Folder() const { return _folder; }
  /// Where the reserved file named `name` (a `ReservedFile`) is kept.
  std::string ReservedFilePath(std::string_view name) const;
  /// The reserved file named `name`, written off the frame; the first call gives its capacity.
  OffFrameReservedFile& Reserved(std::string_view name, size_t capacity);
  /// Lets the reserved files' writes under way end, and forgets what the game made of them.
  void SettleReservedFiles();

 private:
  std::string _folder;
  PreferencesStore _preferences;
  ProtectedStorage _protected;
  std::string _id;
  OffFrameFile _idFile;
  std::map<std::string, std::unique_ptr<OffFrameReservedFile>, std::less<>> _reservedFiles;
};

/// Names this install for good: it survives `DeleteAllPreferences`.
const std::string& DeviceId();
/// The device's `IdWritten`.
Task<> DeviceIdWritten();

/// Empties the preferences and the protected storage, and removes the reserved files.
void DeleteAllPreferences();

}  // namespace Ostrel
