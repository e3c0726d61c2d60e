#include "platform/storage/PreferencesStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/OffFrame.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
/// How much history the journal may gather before it is rewritten, which waits for the disk.
constexpr size_t kHistoryBytesAtStart = size_t{64} * 1024;
constexpr size_t kHistoryBytesInPlay = size_t{4} * 1024 * 1024;
/// Far more than the game keeps, the cached levels included, so that a file that holds more is damage and
/// cannot take the memory of the game.
constexpr size_t kLongestLineBytes = size_t{16} * 1024 * 1024;
constexpr size_t kMostHeldBytes = size_t{64} * 1024 * 1024;

std::string Line(const Json& change) {
  return change.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string SetLine(std::string_view key, const PreferencesStore::Value& value) {
  return std::visit([&](const auto& held) { return Line(Json::array({key, held})); }, value);
}

/// A change as the store writes most of them, read without the JSON parser, which takes ten times as long: a
/// key and, unless it is deleted, a whole number or a text, all in printable ASCII that needs no escapes.
struct QuickChange {
  std::string_view key;
  std::optional<std::variant<int, std::string_view>> value;
};

/// Takes a text of printable ASCII without quotes or backslashes, in quotes, from the front of `rest`.
std::optional<std::string_view> TakePlainText(std::string_view& rest) {
  if (!rest.starts_with('"')) return std::nullopt;
  for (size_t end = 1; end < rest.size(); ++end) {
    const char c = rest[end];
    if (c == '"') {
      const std::string_view text = rest.substr(1, end - 1);
      rest.remove_prefix(end + 1);
      return text;
    }
    if (c < ' ' || c > '~' || c == '\\') return std::nullopt;
  }
  return std::nullopt;
}

/// Takes a number in JSON's form that an `int` holds. Any other is for the parser, which may read it as a
/// `float`.
std::optional<int> TakeInt(std::string_view& rest) {
  const size_t digitsFrom = rest.starts_with('-') ? 1 : 0;
  size_t end = digitsFrom;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
  const size_t digits = end - digitsFrom;
  if (digits == 0 || (digits > 1 && rest[digitsFrom] == '0')) return std::nullopt;
  int value = 0;
  // Not empty, since it holds a digit.
  const char* first = &rest.front();
  const auto [stop, error] = std::from_chars(first, first + end, value);
  if (error != std::errc() || stop != first + end) return std::nullopt;
  rest.remove_prefix(end);
  return value;
}

/// None for a line that only the parser can judge.
std::optional<QuickChange> ReadQuickly(std::string_view line) {
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  QuickChange change;
  const auto key = TakePlainText(line);
  if (!key) return std::nullopt;
  change.key = *key;
  if (line == "]") return change;
  if (!line.starts_with(',')) return std::nullopt;
  line.remove_prefix(1);
  if (const auto text = TakePlainText(line)) {
    change.value = *text;
  } else if (const auto number = TakeInt(line)) {
    change.value = *number;
  }
  if (!change.value || line != "]") return std::nullopt;
  return change;
}
}  // namespace

/// The open file, and a thread that waits for the disk in place of the frame.
struct PreferencesStore::Journal {
  explicit Journal(const std::string& path)
      : Journal(std::make_unique<FileDescriptor>(path, O_WRONLY | O_CREAT | O_APPEND)) {}
  explicit Journal(std::unique_ptr<FileDescriptor> opened) : file(std::move(opened)) {}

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
      static_cast<void>(file->TrySync());
      lock.lock();
    }
  }

  std::unique_ptr<FileDescriptor> file;
  /// The rewrite that this journal appends to did not take the file's place. Set and read on the disk worker.
  bool lost = false;
  /// It appends to a rewrite's draft. Read on the main thread alone.
  bool draft = false;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool requested = false;
  std::jthread syncer;
};

PreferencesStore::PreferencesStore(std::string path) : _path(std::move(path)) {
  Load();
  if (_fileBytes > kHistoryBytesAtStart) Record("");
}

PreferencesStore::~PreferencesStore() {
  // A rewrite under way takes the file's place first, so that a store opened next reads it.
  if (_landing) Runtime::Current().Tasks().Disk().WaitUntilIdle();
}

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

Task<bool> PreferencesStore::SaveAndWait() {
  Save();
  // A rewrite under way tells on the disk worker whether it took the file's place.
  if (_needsRewrite || (_refused && !_landing)) return TaskFromResult(false);
  // A rewrite has waited for the disk itself.
  if (!_journal) return TaskFromResult(true);
  return OffFrame<bool>([journal = _journal] {
    if (journal->lost) return false;
    try {
      journal->file->Sync();
      return true;
    } catch (const Error& error) {
      EngineLog().Error("[Storage] {}", error.what());
      return false;
    }
  });
}

void PreferencesStore::Load() {
  struct stat status{};
  if (lstat(_path.c_str(), &status) != 0 && errno == ENOENT) return;
  JournalReader reader(_path, kLongestLineBytes);
  Lines lines;
  std::string previous;
  bool previousRead = false;
  while (const auto line = reader.Next()) {
    if (!line->ended) {
      TakeLastPart(*line, reader.BytesRead(), lines);
      break;
    }
    // A line as the one before it changes nothing more, and a large file is mostly such history.
    if (line->tooLong || line->text != previous) {
      previousRead = !line->tooLong && Replay(line->text);
      previous.assign(line->tooLong ? std::string_view() : line->text);
    }
    ++(previousRead ? lines.read : lines.unread);
  }
  _fileBytes = reader.BytesRead();
  _needsRewrite = _needsRewrite || _fileBytes > kHistoryBytesAtStart;
  if (lines.unread == 0) return;
  if (lines.read == 0) return SetAside();
  KeepWhatReads(lines);
}

void PreferencesStore::TakeLastPart(const JournalReader::Line& rest, size_t fileBytes, Lines& lines) {
  // A power cut leaves the start of the last line, or zeros in its place. A file with no whole line is
  // damaged all the same, since then nothing tells a cut from a file of zeros or of something else.
  const bool torn = rest.bytes < fileBytes && (rest.first == '[' || rest.first == '\0');
  if (!torn) {
    ++lines.unread;
    return;
  }
  EngineLog().Warn("[Storage] The last change in {} was cut off, and its {} bytes were dropped.", _path,
                   rest.bytes);
  _needsRewrite = true;
}

void PreferencesStore::SetAside() {
  _values.clear();
  _heldBytes = 0;
  _fileBytes = 0;
  _needsRewrite = false;
  Files::SetAside(_path);
}

void PreferencesStore::KeepWhatReads(Lines lines) {
  EngineLog().Warn(
      "[Storage] {} of the {} changes in {} cannot be read and were dropped; the others are kept.",
      lines.unread, lines.read + lines.unread, _path);
  try {
    Files::KeepAside(_path);
  } catch (const Error& error) {
    // The damaged lines stay in the file until a copy of them can be kept.
    EngineLog().Error("[Storage] {}", error.what());
    return;
  }
  _needsRewrite = true;
  Record("");
}

bool PreferencesStore::Replay(std::string_view line) {
  if (const auto quick = ReadQuickly(line)) {
    const std::string key(quick->key);
    if (!quick->value) return Hold(key, std::nullopt);
    if (const int* number = std::get_if<int>(&*quick->value)) return Hold(key, *number);
    return Hold(key, std::string(std::get<std::string_view>(*quick->value)));
  }
  const Json change = Json::parse(line, nullptr, false);
  if (!change.is_array() || change.empty() || !change[0].is_string()) return false;
  const std::string key = change[0];
  if (change.size() == 1) {
    Hold(key, std::nullopt);
    return true;
  }
  const Json& value = change[1];
  if (value.is_structured() || value.is_boolean()) return false;
  if (value.is_string()) return Hold(key, value.get<std::string>());
  if (value.is_null()) return Hold(key, std::numeric_limits<float>::quiet_NaN());
  if (!value.is_number()) return true;
  // The store writes no number that its types cannot hold, so such a number is damage.
  if (value.is_number_float()) {
    if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) return false;
    return Hold(key, value.get<float>());
  }
  return HoldsInt(value) && Hold(key, value.get<int>());
}

/// Refuses a value that would take the store past what the game could have written.
bool PreferencesStore::Hold(const std::string& key, std::optional<Value> value) {
  const auto bytesOf = [&key](const Value& held) {
    const auto* text = std::get_if<std::string>(&held);
    return key.size() + (text ? text->size() : sizeof(Value));
  };
  const auto entry = _values.find(key);
  const size_t freed = entry == _values.end() ? 0 : bytesOf(entry->second);
  const size_t taken = value ? bytesOf(*value) : 0;
  if (_heldBytes - freed + taken > kMostHeldBytes) return false;
  _heldBytes = _heldBytes - freed + taken;
  if (!value) {
    if (entry != _values.end()) _values.erase(entry);
  } else if (entry == _values.end()) {
    _values.emplace(key, std::move(*value));
  } else {
    entry->second = std::move(*value);
  }
  return true;
}

void PreferencesStore::Record(std::string_view line) {
  _unsaved = true;
  try {
    if (_needsRewrite || _fileBytes > _rewrittenBytes + kHistoryBytesInPlay) return Rewrite();
    // A rewrite that landed hands over to the file under its own name at the next change, as its errors and
    // the disk's calls tell it.
    if (!_journal || (_journal->draft && !_landing)) OpenJournal();
    _journal->file->Write(line);
    _fileBytes += line.size();
    // Whether the disk takes the changes again is for a rewrite under way to tell.
    if (!_landing) _refused = false;
  } catch (const Error& error) {
    // The file may end in part of the line now, and lacks the change: only a whole new file mends both.
    _needsRewrite = true;
    if (!std::exchange(_refused, true)) EngineLog().Error("[Storage] {}", error.what());
  }
}

void PreferencesStore::Rewrite() {
  // Rewrites share their draft, so one waits for the other to land, and the changes with it.
  if (_landing) {
    _rewriteOnLanding = true;
    return;
  }
  std::string contents;
  for (const auto& [key, value] : _values) contents += SetLine(key, value);
  // The draft takes the changes that follow it at once, as the file does, and so in their order.
  auto journal = std::make_shared<Journal>(Files::WriteDraft(_path, contents));
  journal->draft = true;
  if (Runtime::Exists()) {
    Land(std::exchange(_journal, journal));
  } else {
    // Without a running game there is no frame to keep.
    Files::PlaceDraft(*journal->file, _path);
    _journal.reset();
    _refused = false;
  }
  _fileBytes = _rewrittenBytes = contents.size();
  _needsRewrite = _unsaved = false;
}

void PreferencesStore::Land(std::shared_ptr<Journal> replaced) {
  _landing = true;
  Landed(_self, OffFrame<void>([replaced = std::move(replaced), journal = _journal, path = _path]() mutable {
           // The old file's syncer may be waiting for the disk, so it ends here rather than in a frame.
           replaced.reset();
           try {
             Files::PlaceDraft(*journal->file, path);
           } catch (const Error&) {
             journal->lost = true;
             throw;
           }
         }))
      .Detach();
}

Task<> PreferencesStore::Landed(std::weak_ptr<PreferencesStore*> self, Task<> landing) {
  const auto failure = co_await ErrorOf(landing);
  if (const auto store = self.lock()) (*store)->AfterLanding(failure);
}

void PreferencesStore::AfterLanding(const std::exception_ptr& failure) {
  _landing = false;
  if (failure) {
    // The draft never took the file's place: what it held is in memory alone, as after a refused write.
    LetGo(std::exchange(_journal, nullptr));
    _needsRewrite = _unsaved = true;
    if (!std::exchange(_refused, true)) EngineLog().Error("[Storage] {}", Describe(failure));
  } else if (!_needsRewrite) {
    _refused = false;
  }
  if (std::exchange(_rewriteOnLanding, false)) Record("");
}

void PreferencesStore::OpenJournal() {
  auto opened = std::make_shared<Journal>(_path);
  LetGo(std::exchange(_journal, opened));
}

void PreferencesStore::LetGo(std::shared_ptr<Journal> journal) {
  if (journal && Runtime::Exists())
    OffFrame<void>([journal = std::move(journal)]() mutable { journal.reset(); }).Detach();
}

}  // namespace Ostrel
