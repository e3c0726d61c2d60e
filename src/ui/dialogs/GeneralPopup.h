// A message with an optional icon and up to two action buttons.
#pragma once

#include <map>

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"
#include "ui/popups/AnimatedPopup.h"

namespace Ostrel {

enum class GeneralPopupInteraction { Action1, Action2, Close, BackDropClose };

class GeneralPopup : public Tamsel::AnimatedPopup<GeneralPopupInteraction> {
 public:
  using InteractionType = GeneralPopupInteraction;
  enum class GeneralPopupSize { Small, Medium, Large };

  /// An empty text hides its part.
  struct PopupData {
    std::string HeaderText;
    std::string InformationText;
    std::string ActionButton1Text;
    std::string ActionButton2Text;
    /// Also lets a tap on the backdrop answer.
    bool HasExitButton = false;
    /// From the template's icon list, in any case.
    std::string IconName;
    /// Shown from 1 on.
    int64_t IconCount = 0;
    GeneralPopupSize PopupSize = GeneralPopupSize::Medium;
    bool DestroyOnClose = true;
    bool ShowBackdrop = true;
  };

  GeneralPopup() : AnimatedPopup("[General Popup] was not initialized") {}

  /// May be called again, for new content.
  void Initialize(const PopupData& data);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void SetUpButtons(const PopupData& data);
  void SetUpIcon(const PopupData& data);

  Part<Node> _header{this, "Header"};
  Part<Label> _headerText{this, "Header/Title"};
  Part<Label> _informationText{this, "Information"};
  Part<Image> _icon{this, "Sheet/Icon"};
  /// Stands in for the icon of a message that names none, so that no dialog is a sheet of text alone.
  Part<Node> _mascot{this, "Sheet/Mascot"};
  Part<Label> _iconCountText{this, "IconCount"};
  Part<Button> _action1{this, "Action1"};
  Part<Button> _action2{this, "Action2"};
  Part<Button> _close{this, "Close"};
  std::map<GeneralPopupSize, Vec2> _popupSizes;
  /// By name in lower case.
  std::map<std::string, const Sprite*> _iconsList;
};

}  // namespace Ostrel
