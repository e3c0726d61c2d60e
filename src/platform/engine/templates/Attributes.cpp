/*
 * Turns the text attributes of one template element into typed values and records what was read.
 * Lookups go through `Find`, which marks the attribute, so even `Has` counts as reading it. Once
 * the components are configured, `CheckAllRead` reports what nobody asked for, which is how a
 * misspelt name comes to light. Errors pass through `Fail`, which puts the element's origin in
 * front.
 */
#include "platform/engine/templates/Attributes.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Theme.h"

namespace Ostrel {

const std::string* Attributes::Find(std::string_view name) const {
  for (const auto& attribute : _element->attributes) {
    if (attribute.name != name) continue;
    attribute.read = true;
    return &attribute.value;
  }
  return nullptr;
}

std::string Attributes::Text(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(fallback);
}

// An attribute that is present but empty passes.
std::string Attributes::RequiredText(std::string_view name) const {
  if (!Has(name)) Fail(fmt::format("the attribute \"{}\" is missing", name));
  return Text(name);
}

float Attributes::Number(std::string_view name, float fallback) const {
  if (!Has(name)) return fallback;
  const auto number = ParseNumber<float>(*Find(name));
  if (!number) FailValue(name);
  return *number;
}

int Attributes::Integer(std::string_view name, int fallback) const {
  if (!Has(name)) return fallback;
  const auto number = ParseNumber<int>(*Find(name));
  if (!number) FailValue(name);
  return *number;
}

bool Attributes::Flag(std::string_view name, bool fallback) const {
  return Choice(name, fallback, {{"true", true}, {"false", false}});
}

// An absent attribute gives an empty list, and one bad word rejects the whole value.
std::vector<float> Attributes::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const auto& word : Words(Text(name))) {
    const auto number = ParseNumber<float>(word);
    if (!number) FailValue(name);
    numbers.push_back(*number);
  }
  return numbers;
}

Vec2 Attributes::Vector(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const auto numbers = Numbers(name);
  if (numbers.empty() || numbers.size() > 2) FailValue(name);
  // With one number, front and back are the same element: "2" gives (2, 2) and "2 5" gives (2, 5).
  return {numbers.front(), numbers.back()};
}

Insets Attributes::Edges(std::string_view name) const {
  const auto numbers = Numbers(name);
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  // Any other count is left to `Vector`: "10 20" becomes 10, 20, 10, 20, three numbers fail there,
  // and an absent attribute gives zeros.
  const Vec2 both = Vector(name);
  return {both.x, both.y, both.x, both.y};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  if (!Has(name)) return fallback;
  try {
    return Engine::Current().GetTheme().GetColor(*Find(name));
  } catch (const DataError&) {
    // Replaces the theme's error with one that names the attribute, file and line.
    FailValue(name);
  }
}

const Sprite* Attributes::GetSprite(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value || value->empty()) return nullptr;
  const Sprite* sprite = Engine::Current().Sprites().Find(*value);
  if (!sprite) Fail(fmt::format("there is no sprite \"{}\"", *value));
  return sprite;
}

std::vector<Attributes> Attributes::Children(std::string_view tag) const {
  std::vector<Attributes> children;
  for (const auto& child : _element->children) {
    if (child.tag != tag) continue;
    // Marks the element alone; its own attributes still have to be read by the caller. The results
    // point into the template, which must outlive them.
    child.read = true;
    children.emplace_back(child);
  }
  return children;
}

void Attributes::Fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}.", _element->origin, message));
}

void Attributes::FailValue(std::string_view name) const {
  Fail(fmt::format("\"{}\" is no value for \"{}\"", Text(name), name));
}

void Attributes::CheckAllRead() const {
  for (const auto& attribute : _element->attributes) {
    if (!attribute.read) Fail(fmt::format("<{}> has no attribute \"{}\"", _element->tag, attribute.name));
  }
  for (const auto& child : _element->children) {
    // Child nodes are skipped because `Build` checks each of them after configuring its
    // components.
    if (child.IsNode()) continue;
    if (!child.read) Attributes(child).Fail(fmt::format("<{}> takes no <{}>", _element->tag, child.tag));
    Attributes(child).CheckAllRead();
  }
}

}  // namespace Ostrel
