#include "platform/storage/PreferencesStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
/// How much history the journal may gather before it is rewritten, which waits for the disk.
constexpr size_t kHistoryBytesAtStart = size_t{64} * 1024;
constexpr size_t kHistoryBytesInPlay = size_t{4} * 1024 * 1024;

std::string Line(const Json& change) {
  return change.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string SetLine(std::string_view key, const PreferencesStore::Value& value) {
  return std::visit([&](const auto& held) { return Line(Json::array({key, held})); }, value);
}
}  // namespace

/// The open file, and a thread that waits for the disk in place of the frame.
struct PreferencesStore::Journal {
  explicit Journal(const std::string& path) : file(path, O_WRONLY | O_CREAT | O_APPEND) {}

  void RequestSync() {
    if (!syncer.joinable()) syncer = std::jthread([this](std::stop_token stop) { SyncOnRequest(stop); });
    const std::lock_guard lock(mutex);
    requested = true;
    wake.notify_one();
  }

  void SyncOnRequest(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return requested; })) {
      requested = false;
      lock.unlock();
      // A failed sync is no worse than a late one: the lines are in the file for a kill, and the next change
      // syncs them again.
      static_cast<void>(file.TrySync());
      lock.lock();
    }
  }

  FileDescriptor file;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool requested = false;
  std::jthread syncer;
};

PreferencesStore::PreferencesStore(std::string path) : _path(std::move(path)) {
  Load();
  if (_fileBytes > kHistoryBytesAtStart) Record("");
}

PreferencesStore::~PreferencesStore() = default;

template <class T>
T PreferencesStore::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

std::vector<std::string> PreferencesStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

int PreferencesStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float PreferencesStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void PreferencesStore::Set(std::string_view key, Value value) {
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  if (!added && entry->second == value && !_needsRewrite) return;
  entry->second = std::move(value);
  Record(SetLine(key, entry->second));
}

void PreferencesStore::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key))) Record(Line(Json::array({key})));
}

void PreferencesStore::DeleteAll() {
  _values.clear();
  if (_fileBytes == 0) return;
  // No line is appended for this: the old values must leave the disk.
  _needsRewrite = true;
  Record("");
}

void PreferencesStore::Save() {
  if (_needsRewrite) Record("");
  if (_unsaved && _journal) _journal->RequestSync();
  _unsaved = _needsRewrite;
}

bool PreferencesStore::SaveAndWait() {
  Save();
  if (_needsRewrite || _refused) return false;
  try {
    // A rewrite has waited for the disk itself.
    if (_journal) _journal->file.Sync();
    return true;
  } catch (const Error& error) {
    EngineLog().Error("[Storage] {}", error.what());
    return false;
  }
}

void PreferencesStore::Load() {
  const std::string contents = Files::TryRead(_path).value_or("");
  std::string_view rest = contents;
  Lines lines;
  for (size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
    ++(Replay(rest.substr(0, end)) ? lines.read : lines.unread);
    rest.remove_prefix(end + 1);
  }
  _fileBytes = contents.size();
  _needsRewrite = _fileBytes > kHistoryBytesAtStart;
  if (!rest.empty()) TakeLastPart(rest, contents.size(), lines);
  if (lines.unread == 0) return;
  if (lines.read == 0) return SetAside();
  KeepWhatReads(contents, lines);
}

void PreferencesStore::TakeLastPart(std::string_view rest, size_t fileBytes, Lines& lines) {
  // A power cut leaves the start of the last line, or zeros in its place. A file with no whole line is
  // damaged all the same, since then nothing tells a cut from a file of zeros or of something else.
  const bool torn = rest.size() < fileBytes && (rest.starts_with('[') || rest.starts_with('\0'));
  if (!torn) {
    ++lines.unread;
    return;
  }
  EngineLog().Warn("[Storage] The last change in {} was cut off, and its {} bytes were dropped.", _path,
                   rest.size());
  _needsRewrite = true;
}

void PreferencesStore::SetAside() {
  _values.clear();
  _fileBytes = 0;
  _needsRewrite = false;
  Files::SetAside(_path);
}

void PreferencesStore::KeepWhatReads(std::string_view contents, Lines lines) {
  EngineLog().Warn(
      "[Storage] {} of the {} changes in {} cannot be read and were dropped; the others are kept.",
      lines.unread, lines.read + lines.unread, _path);
  try {
    Files::KeepAside(_path, contents);
  } catch (const Error& error) {
    // The damaged lines stay in the file until a copy of them can be kept.
    EngineLog().Error("[Storage] {}", error.what());
    return;
  }
  _needsRewrite = true;
  Record("");
}

bool PreferencesStore::Replay(std::string_view line) {
  const Json change = Json::parse(line, nullptr, false);
  if (!change.is_array() || change.empty() || !change[0].is_string()) return false;
  const std::string key = change[0];
  if (change.size() == 1) {
    _values.erase(key);
    return true;
  }
  const Json& value = change[1];
  if (value.is_structured() || value.is_boolean()) return false;
  if (value.is_string()) _values[key] = value.get<std::string>();
  if (value.is_null()) _values[key] = std::numeric_limits<float>::quiet_NaN();
  if (!value.is_number()) return true;
  // The store writes no number that its types cannot hold, so such a number is damage.
  if (value.is_number_float()) {
    if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) return false;
    _values[key] = value.get<float>();
  } else if (HoldsInt(value)) {
    _values[key] = value.get<int>();
  } else {
    return false;
  }
  return true;
}

void PreferencesStore::Record(std::string_view line) {
  _unsaved = true;
  try {
    if (_needsRewrite || _fileBytes > _rewrittenBytes + kHistoryBytesInPlay) return Rewrite();
    if (!_journal) _journal = std::make_unique<Journal>(_path);
    _journal->file.Write(line);
    _fileBytes += line.size();
    _refused = false;
  } catch (const Error& error) {
    // The file may end in part of the line now, and lacks the change: only a whole new file mends both.
    _needsRewrite = true;
    if (!std::exchange(_refused, true)) EngineLog().Error("[Storage] {}", error.what());
  }
}

void PreferencesStore::Rewrite() {
  std::string contents;
  for (const auto& [key, value] : _values) contents += SetLine(key, value);
  _journal.reset();
  Files::WriteAtomically(_path, contents);
  _fileBytes = _rewrittenBytes = contents.size();
  _needsRewrite = _unsaved = _refused = false;
}

}  // namespace Ostrel
