/*
 * Watches a text field and passes its text to the bound entry once focus is gone. Return only
 * drops the focus; the next update does the commit.
 */
#include "harness/console/ConsoleInputRow.h"

namespace Tamsel {

void ConsoleInputRow::Bind(ConsoleEntry& entry) {
  _entry = &entry;
  _field->GetNode().SetName(entry.Title);
  _field->SetText(entry.Value);
  Listen(_field->OnSubmit, [this](const std::string&) { _field->SetFocused(false); });
}

void ConsoleInputRow::OnUpdate() {
  if (!_field->IsFocused()) Commit();
}

void ConsoleInputRow::Commit() {
  // Commit runs on every update without focus, so this comparison limits OnInput to one call per
  // change.
  if (!_entry || !_field || _field->Text() == _entry->Value) return;
  if (_entry->OnInput(_field->Text())) _entry->Value = _field->Text();
  _field->SetText(_entry->Value);
}

}  // namespace Tamsel
