// A place in a level's JSON, which knows its own path for the error that refuses it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/level/LevelDifficulty.h"
#include "platform/base/JsonFwd.h"

namespace Tamsel {

/// An absent or null field reads as zero or empty; one of the wrong type throws `DataError`.
class LevelField {
 public:
  /// The whole record, which must outlive the field.
  explicit LevelField(const Json& root) : _value(&root) {}

  LevelField operator[](std::string_view key) const;
  bool IsPresent() const;
  /// This field; throws when it is absent.
  LevelField Required() const;

  int Int() const;
  float Float() const;
  std::string Text() const;
  LevelDifficulty Difficulty() const;
  std::vector<std::string> Texts() const;
  std::vector<LevelField> Items() const;
  /// In the order written.
  std::vector<std::pair<std::string, LevelField>> Members() const;

  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  LevelField(const Json* value, std::string path) : _value(value), _path(std::move(path)) {}

  const Json* _value;
  std::string _path;
};

}  // namespace Tamsel
