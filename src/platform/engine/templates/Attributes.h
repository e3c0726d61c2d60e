// One element of a template, and the typed reading of its attributes.
#pragma once

#include <any>
#include <forward_list>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"

namespace Ostrel {

struct Sprite;

/// An element whose name starts with a capital is a node; any other is data for its parent's components.
struct TemplateElement {
  struct Attribute {
    std::string name, value;
    mutable bool read = false;
  };

  bool IsNode() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }

  std::string tag;
  /// File and line, for errors.
  std::string origin;
  std::vector<Attribute> attributes;
  std::vector<TemplateElement> children;
  mutable bool read = false;
  mutable std::forward_list<std::any> parsed;
};

/// A malformed value throws `DataError` with the file and line. So does, later, one that nobody has read.
class Attributes {
 public:
  explicit Attributes(const TemplateElement& element) : _element(&element) {}

  const TemplateElement& Element() const { return *_element; }

  /// A `T` constructed from these attributes once, for all instances. It lives as long as the engine.
  template <class T>
  const T& Parsed() const {
    for (const std::any& known : _element->parsed) {
      if (const T* parsed = std::any_cast<T>(&known)) return *parsed;
    }
    return std::any_cast<const T&>(_element->parsed.emplace_front(T(*this)));
  }

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  std::string RequiredText(std::string_view name) const;
  float Number(std::string_view name, float fallback = 0) const;
  int Integer(std::string_view name, int fallback = 0) const;
  bool Flag(std::string_view name, bool fallback = false) const;
  /// Numbers between spaces.
  std::vector<float> Numbers(std::string_view name) const;
  /// "x y", or one number for both.
  Vec2 Vector(std::string_view name, Vec2 fallback = Vec2(0)) const;
  /// "left top right bottom", "horizontal vertical" or one number for all.
  Insets Edges(std::string_view name) const;
  /// A colour of the theme, "#rrggbb" or "#rrggbbaa".
  Color GetColor(std::string_view name, Color fallback = {}) const;
  /// Null when the attribute is absent or empty.
  const Sprite* GetSprite(std::string_view name) const;

  template <class T>
  T Choice(std::string_view name, T fallback,
           std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    for (const auto& [word, choice] : choices) {
      if (word == *value) return choice;
    }
    FailValue(name);
  }

  /// The data elements of that tag directly below this one.
  std::vector<Attributes> Children(std::string_view tag) const;

  [[noreturn]] void Fail(std::string_view message) const;
  void CheckAllRead() const;

 private:
  const std::string* Find(std::string_view name) const;
  [[noreturn]] void FailValue(std::string_view name) const;

  const TemplateElement* _element;
};

}  // namespace Ostrel
