/*
 * Fills in the current name and sends the submit button, the field's own submission and the close
 * button through one answer method.
 */
#include "ui/dialogs/ChangeUsernamePopup.h"

namespace Ostrel {

void ChangeUsernamePopup::Initialize(const std::string& currentUsername) {
  _inputField->SetText(currentUsername);
  _inputField->SetFocused(true);
  Listen(_submit->OnClick, [this] { Answer(InteractionType::Submit); });
  // The event's text is ignored, because Answer reads the field.
  Listen(_inputField->OnSubmit, [this](const std::string&) { Answer(InteractionType::Submit); });
  Listen(_close->OnClick, [this] { Answer(InteractionType::Close); });
  SetDestroyOnClose(false);
  MarkInitialized();
}

}  // namespace Ostrel
