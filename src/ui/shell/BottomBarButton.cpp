/*
 * Moves a tab between two poses, normal and selected, that `Init` measures once from the node.
 * `Init` must therefore run before the first `ToggleButtonActive`, while the tab still has its
 * normal size.
 */
#include "ui/shell/BottomBarButton.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kWidenSeconds = 0.25f, kPoseSeconds = 0.35f;
}

void BottomBarButton::Configure(const Attributes& attributes) { _screenName = attributes.Text("screen"); }

void BottomBarButton::Init(std::function<void()> buttonAction, const ButtonAnimationVariables& vars) {
  Listen(_button->OnClick, [this, buttonAction = std::move(buttonAction)] {
    if (!_active) buttonAction();
  });
  _normal = {GetNode().Size().x, _icon->Position().y, _icon->Scale().x};
  // A width of 100 with a multiplier of 1.4 gives 140; the icon's height is shifted by an offset
  // instead.
  _selected = {_normal.width * vars.SelectedButtonWidthMultiplier,
               _normal.iconY + vars.SelectedIconHeightOffset,
               _normal.iconScale * vars.SelectedIconScaleMultiplier};
}

void BottomBarButton::ToggleButtonActive(bool toggle) {
  _active = toggle;
  const Pose& pose = toggle ? _selected : _normal;
  // The old animation would otherwise pull the same properties towards the other pose.
  _sequence.Kill();
  _sequence = Sequence(*this)
                  .Append(Tweens::Resize(GetNode(), {pose.width, GetNode().Size().y},
                                         toggle ? kWidenSeconds : kPoseSeconds))
                  .Join(Tweens::Scale(*_icon, pose.iconScale, kPoseSeconds))
                  .Join(Tweens::MoveY(*_icon, pose.iconY, kPoseSeconds));
  if (toggle) {
    // Sits in the sequence, so deactivating the tab within 0.25 seconds also cancels the caption.
    _sequence.InsertCallback(kWidenSeconds, [this] { _caption->SetActive(true); });
  } else {
    _caption->SetActive(false);
  }
}

}  // namespace Ostrel
