// Asks the player for a new name. Its caller destroys it.
#pragma once

#include "platform/engine/widgets/TextField.h"
#include "ui/popups/AnimatedPopup.h"

namespace Ostrel {

// The result of the dialog. The type defaults to Close, so an answer that was never filled in does
// not count as a submission.
struct ChangeUsernameInteraction {
  enum class Type { Submit, Close };
  Type CurrentInteraction = Type::Close;
  std::string NewUsername;
};

class ChangeUsernamePopup : public Tamsel::AnimatedPopup<ChangeUsernameInteraction> {
 public:
  using Interaction = ChangeUsernameInteraction;
  using InteractionType = Interaction::Type;

  ChangeUsernamePopup() : AnimatedPopup("[Changeusername Popup] was not initialized") {}

  void Initialize(const std::string& currentUsername);

 private:
  // Closing passes on the field's text too, so check the type before using the name.
  void Answer(InteractionType type) { Select({type, _inputField->Text()}); }

  Part<TextField> _inputField{this};
  Part<Button> _submit{this, "Submit"};
  Part<Button> _close{this, "Close"};
};

}  // namespace Ostrel
