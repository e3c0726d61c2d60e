#include "platform/storage/DeviceStorage.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "platform/base/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
DeviceStorage* current = nullptr;
constexpr std::string_view kReservedFileExtension = ".record";

bool IsId(std::string_view text) {
  constexpr size_t kUuidLength = 36;
  return text.size() == kUuidLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) || c == '-'; });
}

/// Empty when none is stored, or what is stored is no id.
std::string ReadId(const std::string& path) {
  const auto stored = Files::TryRead(path);
  if (!stored) return {};
  if (IsId(Trim(*stored))) return std::string(Trim(*stored));
  Files::SetAside(path);
  return {};
}

/// The files that the device keeps in its folder, beside those of the backend and the SDK layers.
constexpr std::array kFiles = {"/preferences.jsonl", "/protected.jsonl", "/protected.key", "/device-id"};
}  // namespace

DeviceStorage::DeviceStorage(const std::string& folder)
    : _folder(Files::CreateFolder(folder)),
      _preferences(folder + "/preferences.jsonl"),
      _protected(folder),
      // Read now, as every other file is, so that one which cannot be read stops the start at once.
      _id(ReadId(folder + "/device-id")),
      _idFile(folder + "/device-id") {
  if (current) throw InvalidOperationError("The device's storage is already open.");
  current = this;
}

DeviceStorage::~DeviceStorage() { current = nullptr; }

DeviceStorage& DeviceStorage::Current() {
  if (!current) throw InvalidOperationError("The device's storage is not open.");
  return *current;
}

const std::string& DeviceStorage::Id() {
  if (!_id.empty() && !_idFile.Failed()) return _id;
  // A refused write is made again of the same id, since nothing that names it may be sent before it lands.
  std::string id = _id.empty() ? Runtime::Current().NewId() : _id;
  _idFile.Write(id + '\n');
  _id = std::move(id);
  return _id;
}

Task<> DeviceStorage::IdWritten() {
  Id();
  return _idFile.Written();
}

bool DeviceStorage::TakesWrites() const {
  // The folder, for the drafts that replace its files, and each of them that exists.
  return access(_folder.c_str(), W_OK) == 0 && std::ranges::all_of(kFiles, [this](const char* name) {
           return Files::WritableOrAbsent(_folder + name);
         });
}

std::string DeviceStorage::ReservedFilePath(std::string_view name) const {
  return _folder + "/" + std::string(name) + std::string(kReservedFileExtension);
}

OffFrameReservedFile& DeviceStorage::Reserved(std::string_view name, size_t capacity) {
  auto found = _reservedFiles.find(name);
  if (found == _reservedFiles.end())
    found =
        _reservedFiles.emplace(name, std::make_unique<OffFrameReservedFile>(ReservedFilePath(name), capacity))
            .first;
  return *found->second;
}

void DeviceStorage::SettleReservedFiles() {
  // Only a reserved file's own write makes it again, so with none under way the frame waits for nothing: the
  // disk worker may be busy with the backend's first writes when a new account wipes the device.
  const bool writing =
      std::ranges::any_of(_reservedFiles, [](const auto& entry) { return entry.second->IsWriting(); });
  if (writing && Runtime::Exists()) Runtime::Current().Tasks().Disk().WaitUntilIdle();
  _reservedFiles.clear();
}

PreferencesStore& Preferences() { return DeviceStorage::Current().Plain(); }
ProtectedStorage& ProtectedStore() { return DeviceStorage::Current().Protected(); }
const std::string& DeviceId() { return DeviceStorage::Current().Id(); }
Task<> DeviceIdWritten() { return DeviceStorage::Current().IdWritten(); }

void DeleteAllPreferences() {
  Preferences().DeleteAll();
  ProtectedStore().DeleteAll();
  // No write sent before may make a reserved file again once it is removed.
  DeviceStorage::Current().SettleReservedFiles();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(DeviceStorage::Current().Folder(), error)) {
    if (entry.path().extension() == kReservedFileExtension) Files::TryRemove(entry.path());
  }
}

}  // namespace Ostrel
