// One page of the developer console, as data: categories of texts, buttons and inputs.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Tamsel {

struct ConsoleEntry {
  enum class Kind { Text, Button, Input };

  Kind Type;
  std::string Title;
  /// A button's caption, or the last text that an input accepted.
  std::string Value;
  std::function<void()> OnClick;
  /// False refuses the text.
  std::function<bool(const std::string&)> OnInput;
};

struct ConsoleCategory {
  /// It takes as many lines as it needs.
  void AddText(std::string text) {
    Entries.push_back({.Type = ConsoleEntry::Kind::Text, .Title = std::move(text)});
  }
  void AddButton(std::string title, std::string actionText, std::function<void()> onClick = {}) {
    Entries.push_back({.Type = ConsoleEntry::Kind::Button,
                       .Title = std::move(title),
                       .Value = std::move(actionText),
                       .OnClick = std::move(onClick)});
  }
  void AddInput(std::string title, std::function<bool(const std::string&)> onInput) {
    Entries.push_back(
        {.Type = ConsoleEntry::Kind::Input, .Title = std::move(title), .OnInput = std::move(onInput)});
  }

  std::string Title;
  std::deque<ConsoleEntry> Entries;
};

/// Categories and entries keep their addresses for as long as the builder lives.
class ConsoleViewBuilder {
 public:
  ConsoleViewBuilder() = default;
  ConsoleViewBuilder(const ConsoleViewBuilder&) = delete;
  virtual ~ConsoleViewBuilder() = default;

  /// Runs each time, before the console lays the page out.
  virtual void OnPrepareToShow() {}

  ConsoleCategory& CreateCategory(std::string title) {
    return _categories.emplace_back(ConsoleCategory{.Title = std::move(title)});
  }
  std::deque<ConsoleCategory>& Categories() { return _categories; }

 private:
  std::deque<ConsoleCategory> _categories;
};

}  // namespace Tamsel
