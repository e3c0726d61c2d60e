/*
 * Shows the top page of a stack whose bottom is the command list. Changing the page or reopening
 * the console destroys the rows and builds them again from the page's categories. State therefore
 * has to live in the entries, not in the rows.
 */
#include "harness/console/DebugConsolePackage.h"

#include "harness/console/ConsoleCommand.h"
#include "harness/console/ConsoleInputRow.h"
#include "platform/engine/input/TouchInput.h"

namespace Tamsel {

namespace {
Node& AddTitled(Node& rows, const std::string& kind, const std::string& title) {
  Node& row = rows.Instantiate("harness/console/" + kind);
  row.FindInChildren<Label>()->SetPlainText(title);
  return row;
}
}  // namespace

void DebugConsolePackage::OnCreate() {
  Listen(_close->OnClick, [this] { SetOpen(false); });
  Listen(_back->OnClick, [this] { GoBack(); });
}

void DebugConsolePackage::OnUpdate() {
  if (TouchInput::Current().WasKeyPressed("F1")) SetOpen(!IsOpen());
}

void DebugConsolePackage::AddCommand(std::shared_ptr<ConsoleCommand> command) {
  auto& categories = _commandList.Categories();
  // Commands with the same category text share one heading, in the order in which they were added.
  const auto known = std::ranges::find(categories, command->Category(), &ConsoleCategory::Title);
  auto& category = known != categories.end() ? *known : _commandList.CreateCategory(command->Category());
  // The callback shares ownership of the command, so the command, and any page it keeps, lives as
  // long as this button's entry.
  category.AddButton(command->Name(), "Open", [this, command] {
    command->Execute(*this);
    // Read after Execute, because running a command may change the flag: SubViewCommand clears it
    // so that its page stays on screen.
    if (command->CloseAfterExecute) SetOpen(false);
  });
}

void DebugConsolePackage::SetOpen(bool open) {
  _window->SetActive(open);
  if (!open) return;
  // A piece that is being dragged must not be dropped behind the console.
  TouchInput::Current().CancelTouch();
  // Closing leaves the page stack alone, so the console reopens on the page it was closed on.
  ShowCurrentView();
}

void DebugConsolePackage::PushSubView(ConsoleViewBuilder& view) {
  _views.push_back(&view);
  ShowCurrentView();
}

void DebugConsolePackage::GoBack() {
  // The command list is never popped, which keeps CurrentView valid.
  if (_views.size() > 1) _views.pop_back();
  ShowCurrentView();
}

void DebugConsolePackage::ShowCurrentView() {
  _back->GetNode().SetActive(_views.size() > 1);
  // The old rows go before OnPrepareToShow, which may replace the entries they point to.
  _rows->DestroyChildren();
  _rows->SetPosition(Vec2(0));
  CurrentView().OnPrepareToShow();
  for (ConsoleCategory& category : CurrentView().Categories()) {
    AddTitled(*_rows, "Category", category.Title);
    for (ConsoleEntry& entry : category.Entries) AddRow(entry);
  }
}

void DebugConsolePackage::AddRow(ConsoleEntry& entry) {
  switch (entry.Type) {
    case ConsoleEntry::Kind::Text:
      AddTitled(*_rows, "Text", entry.Title);
      break;
    case ConsoleEntry::Kind::Input:
      AddTitled(*_rows, "InputRow", entry.Title).Get<ConsoleInputRow>().Bind(entry);
      break;
    case ConsoleEntry::Kind::Button:
      Node& action = AddTitled(*_rows, "ButtonRow", entry.Title).At("Action");
      action.SetName(entry.Title);
      action.At("Label").Get<Label>().SetPlainText(entry.Value);
      auto& button = action.Get<Button>();
      // An entry without a callback still gets its button, but no listener.
      if (entry.OnClick) button.Listen(button.OnClick, entry.OnClick);
      break;
  }
}

}  // namespace Tamsel
