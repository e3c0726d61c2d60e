/*
 * Walks a JSON tree by borrowed pointers, building the path of each place along the way. Looking
 * up a key or listing items gives further fields, and the typed readers turn one into a value.
 * Each reader handles absence first and the wrong type second, and all failures end in Refuse,
 * which puts the path in front of the reason.
 */
#include "board/level/LevelField.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"

namespace Tamsel {

LevelField LevelField::operator[](std::string_view key) const {
  std::string path = _path.empty() ? std::string(key) : fmt::format("{0}.{1}", _path, key);
  // An absent parent gives an absent child that still has its full path, so lookups can be chained
  // and a later Required can name the exact field.
  if (!IsPresent()) return {nullptr, std::move(path)};
  if (!_value->is_object()) Refuse("must be an object");
  const auto member = _value->find(std::string(key));
  return {member == _value->end() ? nullptr : &*member, std::move(path)};
}

bool LevelField::IsPresent() const { return _value && !_value->is_null(); }

LevelField LevelField::Required() const {
  if (!IsPresent()) Refuse("is missing");
  return *this;
}

int LevelField::Int() const {
  if (!IsPresent()) return 0;
  // A number such as 3.0 passes, since only the fraction counts; 3.5 is refused.
  if (!_value->is_number() || std::fmod(_value->get<double>(), 1) != 0) Refuse("must be a whole number");
  // Compared as a double, before the conversion to int could overflow.
  if (std::abs(_value->get<double>()) > std::numeric_limits<int>::max()) Refuse("is out of range");
  return _value->get<int>();
}

float LevelField::Float() const {
  if (!IsPresent()) return 0;
  if (!_value->is_number()) Refuse("must be a number");
  return _value->get<float>();
}

std::string LevelField::Text() const {
  if (!IsPresent()) return {};
  if (!_value->is_string()) Refuse("must be a text");
  return _value->get<std::string>();
}

LevelDifficulty LevelField::Difficulty() const {
  if (!IsPresent()) return LevelDifficulty::Normal;
  // An empty text that is present matches no name, so it is refused; only an absent or null field
  // falls back to Normal.
  const auto name = std::ranges::find(kLevelDifficultyNames, Text());
  if (name == kLevelDifficultyNames.end()) Refuse("must be Normal, Hard or SuperHard");
  return static_cast<LevelDifficulty>(name - kLevelDifficultyNames.begin());
}

std::vector<std::string> LevelField::Texts() const {
  std::vector<std::string> texts;
  for (const auto& item : Items()) texts.push_back(item.Text());
  return texts;
}

std::vector<LevelField> LevelField::Items() const {
  if (!IsPresent()) return {};
  if (!_value->is_array()) Refuse("must be an array");
  std::vector<LevelField> items;
  // The size before the insertion is the index of this item, so the first gets `[0]`.
  for (const auto& item : *_value) items.push_back({&item, fmt::format("{0}[{1}]", _path, items.size())});
  return items;
}

std::vector<std::pair<std::string, LevelField>> LevelField::Members() const {
  if (!IsPresent()) return {};
  if (!_value->is_object()) Refuse("must be an object");
  std::vector<std::pair<std::string, LevelField>> members;
  for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

void LevelField::Refuse(std::string_view reason) const {
  throw DataError(fmt::format("{0}: {1}", _path.empty() ? "the record" : _path, reason));
}

}  // namespace Tamsel
