/*
 * Keeps each record as one string in the preferences, and saves them after a change if `_autoSave`
 * is set.
 */
#include "core/storage/PrefsLocalStorage.h"

#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

bool PrefsLocalStorage::Delete(std::string_view key) {
  if (!Preferences().HasKey(key)) return false;
  Preferences().DeleteKey(key);
  if (_autoSave) Save();
  return true;
}

void PrefsLocalStorage::Save() { Preferences().Save(); }

std::optional<std::string> PrefsLocalStorage::ReadText(std::string_view key) const {
  // Tells a missing key from a stored text: `Read` turns the former into `T{}`.
  if (!Preferences().HasKey(key)) return std::nullopt;
  return Preferences().GetString(key);
}

void PrefsLocalStorage::WriteText(std::string_view key, std::string_view text) {
  Preferences().SetString(key, text);
  if (_autoSave) Save();
}

}  // namespace Tamsel
