// Local storage in the device's preferences.
#pragma once

#include "core/storage/ILocalStorage.h"

namespace Tamsel {

class PrefsLocalStorage : public ILocalStorage {
 public:
  /// With `autoSave`, every change saves the preferences.
  explicit PrefsLocalStorage(bool autoSave) : _autoSave(autoSave) {}

  std::string Name() const override { return "PrefsLocalStorage"; }
  bool Delete(std::string_view key) override;
  void Save() override;

 private:
  std::optional<std::string> ReadText(std::string_view key) const override;
  void WriteText(std::string_view key, std::string_view text) override;

  bool _autoSave;
};

}  // namespace Tamsel
