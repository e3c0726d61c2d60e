// Small values kept between runs.
//
// The file is a journal with a line for each change. Appending one takes microseconds, and from then on the
// change survives a kill of the process. A line that a power cut tore off is dropped at the next start, and
// so is a line that cannot be read, after a copy of the file is kept aside.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Namespaces.h"
#include "platform/base/Task.h"
#include "platform/storage/JournalReader.h"

namespace Ostrel {

class PreferencesStore {
 public:
  using Value = std::variant<int, float, std::string>;

  /// The lines of a damaged file that read are kept, beside a copy of the file. When none reads, the file is
  /// set aside and the store starts empty.
  explicit PreferencesStore(std::string path);
  PreferencesStore(const PreferencesStore&) = delete;
  ~PreferencesStore();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  std::vector<std::string> Keys() const;

  /// A key that is missing or holds another type gives `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// When the disk refuses a change, that is logged, the change is kept in memory, and the next change or
  /// `Save()` writes them all.
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  void DeleteKey(std::string_view key);
  /// Empties this store. The player's wipe is `DeleteAllPreferences()`, which takes the protected values too.
  void DeleteAll();

  /// Writes again what the disk refused, and starts to push the changes to the disk in the background, so
  /// that they survive a power cut too.
  void Save();
  /// Saves, and ends once every change so far is on the disk, so that a power cut keeps it as well: the wait
  /// for the disk runs off the frame. False when the disk refused some change.
  Task<bool> SaveAndWait();
  bool HasUnsavedChanges() const { return _unsaved; }
  /// The disk refused the last write, as when it is full: some change is kept in memory only.
  bool HasRefusedChanges() const { return _refused; }

 private:
  struct Journal;
  struct Lines {
    int read = 0;
    int unread = 0;
  };

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load();
  /// What follows the last line: a change that a power cut tore off, or damage.
  void TakeLastPart(const JournalReader::Line& rest, size_t fileBytes, Lines& lines);
  void SetAside();
  void KeepWhatReads(Lines lines);
  bool Replay(std::string_view line);
  /// Sets or, without a value, deletes a key while the file is read.
  bool Hold(const std::string& key, std::optional<Value> value);
  void Record(std::string_view line);
  /// Writes every value anew. The draft is written at once; its sync and its move into the file's place,
  /// which wait for the disk, run on the disk worker in a running game.
  void Rewrite();
  /// Sends the draft that `_journal` appends to on its way to the file's place, after `replaced` ends.
  void Land(std::shared_ptr<Journal> replaced);
  /// Follows a rewrite to its place, on the main thread, unless the store is gone by then.
  static Task<> Landed(std::weak_ptr<PreferencesStore*> self, Task<> landing);
  void AfterLanding(const std::exception_ptr& failure);
  /// Opens the file to append to, in place of a rewrite's draft, if any.
  void OpenJournal();
  /// Its syncer may be waiting for the disk, so a journal let go of in a frame ends on the disk worker.
  static void LetGo(std::shared_ptr<Journal> journal);

  std::string _path;
  std::map<std::string, Value, std::less<>> _values;
  /// What the keys and texts of `_values` take, as far as the file is read.
  size_t _heldBytes = 0;
  /// Opened by the first change. Shared with the disk worker while it syncs the file.
  std::shared_ptr<Journal> _journal;
  size_t _fileBytes = 0;
  size_t _rewrittenBytes = 0;
  /// The file lacks a change or ends in part of a line, so it cannot be appended to.
  bool _needsRewrite = false;
  bool _unsaved = false;
  bool _refused = false;
  /// A rewrite is on its way to the file's place, and changes go to its draft.
  bool _landing = false;
  /// A rewrite was asked for while one was landing.
  bool _rewriteOnLanding = false;
  std::shared_ptr<PreferencesStore*> _self = std::make_shared<PreferencesStore*>(this);
};

/// The running game's preferences.
PreferencesStore& Preferences();

}  // namespace Ostrel
