// A named store of whole records, each kept as JSON text. Callers of `Read` and `Write` include Json.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/JsonFwd.h"

namespace Tamsel {

class ILocalStorage {
 public:
  virtual ~ILocalStorage() = default;

  virtual std::string Name() const = 0;

  /// `T{}` when nothing is stored. Throws the serialiser's error when the text is no `T`.
  template <class T, class Serialiser = Json>
  T Read(std::string_view key) const {
    const auto text = key.empty() ? std::nullopt : ReadText(key);
    if (!text) return T{};
    const auto record = Serialiser::parse(*text);
    return record.is_null() ? T{} : record.template get<T>();
  }

  /// An empty key stores nothing.
  template <class T, class Serialiser = Json>
  void Write(std::string_view key, const T& value) {
    if (!key.empty()) WriteText(key, Serialiser(value).dump());
  }

  /// Whether the key existed.
  virtual bool Delete(std::string_view key) = 0;
  virtual void Save() = 0;

 protected:
  virtual std::optional<std::string> ReadText(std::string_view key) const = 0;
  virtual void WriteText(std::string_view key, std::string_view text) = 0;
};

}  // namespace Tamsel
