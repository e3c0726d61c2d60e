#include "platform/storage/DeviceStorage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
DeviceStorage* current = nullptr;
constexpr std::string_view kRecordExtension = ".record";

bool IsId(std::string_view text) {
  constexpr size_t kUuidLength = 36;
  return text.size() == kUuidLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) || c == '-'; });
}

std::string ReadOrCreateId(const std::string& path) {
  if (const auto stored = Files::TryRead(path)) {
    if (IsId(Trim(*stored))) return std::string(Trim(*stored));
    Files::SetAside(path);
  }
  std::string id = Runtime::Current().NewId();
  Files::WriteAtomically(path, id + '\n');
  return id;
}
}  // namespace

DeviceStorage::DeviceStorage(const std::string& folder)
    : _folder(Files::CreateFolder(folder)), _preferences(folder + "/preferences.jsonl"), _protected(folder) {
  if (current) throw InvalidOperationError("The device's storage is already open.");
  current = this;
}

DeviceStorage::~DeviceStorage() { current = nullptr; }

DeviceStorage& DeviceStorage::Current() {
  if (!current) throw InvalidOperationError("The device's storage is not open.");
  return *current;
}

const std::string& DeviceStorage::Id() {
  if (_id.empty()) _id = ReadOrCreateId(_folder + "/device-id");
  return _id;
}

std::string DeviceStorage::RecordPath(std::string_view name) const {
  return _folder + "/" + std::string(name) + std::string(kRecordExtension);
}

PreferencesStore& Preferences() { return DeviceStorage::Current().Plain(); }
ProtectedStorage& ProtectedStore() { return DeviceStorage::Current().Protected(); }
const std::string& DeviceId() { return DeviceStorage::Current().Id(); }

void DeleteAllPreferences() {
  Preferences().DeleteAll();
  ProtectedStore().DeleteAll();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(DeviceStorage::Current()._folder, error)) {
    if (entry.path().extension() == kRecordExtension) std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace Ostrel
