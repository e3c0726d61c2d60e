// One goal on the panel: its icon, and the count still to collect or a check mark.
#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class TargetGoalItem : public Component {
 public:
  /// `typeName` names the goal in the log when its picture is missing.
  void Initialize(std::string_view typeName, std::string_view iconSprite, int count);

  /// At 0 the goal is checked off for good, and ignores later counts.
  void SetCount(int newCount);
  /// Kept with the rest of the goal's interface, though the game calls it nowhere.
  int GetCurrentCount() const { return _currentCount; }
  void SetTextSkin(std::string_view textStyle) { _count->SetStyle(textStyle); }

  /// Where collected items fly to.
  Node& Icon() const { return _targetIcon->GetNode(); }

 private:
  void ShowCheckMark();

  Part<Label> _count{this, "Count"};
  Part<Image> _targetIcon{this, "Icon"};
  Part<Node> _checkMark{this, "Check"};
  int _currentCount = 0;
};

}  // namespace Tamsel
