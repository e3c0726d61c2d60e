#include "ui/popups/DialogMotion.h"

#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

namespace {

constexpr float kSeconds = 0.1f, kLagSeconds = 0.05f;

/// What a closed dialog leaves of its dim in its place. A dialog that opens at once takes it over, so that
/// the window does not brighten between the two; when none does, it fades away by itself.
class HeldBackdrop : public Component {
 public:
  void FadeAway() {
    _fading = Sequence(*this)
                  .AppendInterval(kLagSeconds)
                  .Append(Tweens::Fade(GetNode(), 0, kSeconds))
                  .AppendCallback([this] { GetNode().Destroy(); });
  }

  /// Gives the dim to the backdrop of a dialog that opens: at once when the two look alike, or else once that
  /// backdrop has faded in over it.
  void HandOver(Node& backdrop) {
    _fading.Kill();
    _claimed = true;
    if (LooksLike(backdrop)) {
      backdrop.SetAlpha(GetNode().Alpha());
      GetNode().Destroy();
    } else {
      GetNode().DestroyAfter(kSeconds);
    }
  }

  bool IsClaimed() const { return _claimed; }

 private:
  bool LooksLike(const Node& backdrop) const {
    const auto* own = GetNode().TryGet<Image>();
    const auto* other = backdrop.TryGet<Image>();
    return own && other && own->GetSprite() == other->GetSprite() && own->GetColor() == other->GetColor();
  }

  Sequence _fading;
  bool _claimed = false;
};

/// How opaque the node is within its dialog.
float AlphaWithin(const Node& node, const Node& dialog) {
  float alpha = 1;
  for (const Node* each = &node; each; each = each->Parent()) {
    alpha *= each->Alpha();
    if (each == &dialog) break;
  }
  return alpha;
}

/// The sorting that the node draws with within its dialog.
std::optional<Sorting> SortingWithin(const Node& node, const Node& dialog) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (each->GetSorting() || each == &dialog) return each->GetSorting();
  }
  return std::nullopt;
}

}  // namespace

DialogMotion::DialogMotion(Component* owner)
    : PartOf(*owner),
      _dialog(*owner),
      _content(owner, "Content"),
      _backdrop(owner, "Backdrop"),
      _aside(owner, "Aside", Need::Optional) {}

void DialogMotion::Conceal() {
  _content->SetScale(0);
  _backdrop->SetAlpha(0);
  if (_aside) _aside->SetAlpha(0);
  _dialog.GetNode().SetTouchable(false);
}

Task<> DialogMotion::Open(bool animate, bool showBackdrop) {
  _motion.Kill();
  _asideFade.Kill();
  _dialog.GetNode().SetTouchable(true);
  _content->SetTouchable(true);
  if (showBackdrop) TakeOverHeldBackdrop();
  _motion = Sequence(_dialog)
                .Insert(0, Tweens::Fade(*_backdrop, showBackdrop ? 1 : 0, kSeconds))
                .Insert(kLagSeconds, Tweens::Scale(*_content, 1, kSeconds).SetEase(Ease::OutBack));
  if (_aside) _motion.Insert(kLagSeconds, Tweens::Fade(*_aside, 1, kSeconds));
  if (!animate) _motion.Complete();
  return _motion;
}

Task<> DialogMotion::Close(bool animate) {
  _motion.Kill();
  _asideFade.Kill();
  _content->SetTouchable(false);
  if (animate) {
    _motion = Sequence(_dialog).Insert(0, Tweens::Scale(*_content, 0, kSeconds));
    if (_aside) _motion.Insert(0, Tweens::Fade(*_aside, 0, kSeconds));
    co_await _motion;
    if (_dialog.IsAlive()) HoldBackdrop();
  }
  if (_dialog.IsAlive()) Conceal();
}

void DialogMotion::Cover(bool covered) {
  if (!_aside) return;
  _asideFade.Kill();
  _asideFade = Tweens::Fade(*_aside, covered ? 0 : 1, kSeconds);
}

void DialogMotion::HoldBackdrop() const {
  Node& dialog = _dialog.GetNode();
  const float alpha = AlphaWithin(*_backdrop, dialog);
  if (!dialog.Parent() || !_backdrop->IsActiveInTree() || alpha <= 0) return;
  Node& held = _backdrop->CloneInto(*dialog.Parent());
  held.SetName("HeldBackdrop");
  held.SetSiblingIndex(dialog.SiblingIndex());
  held.SetWorldPosition(_backdrop->WorldPosition());
  held.SetAlpha(alpha);
  held.SetSorting(SortingWithin(*_backdrop, dialog));
  held.SetTouchable(false);
  held.Add<HeldBackdrop>().FadeAway();
}

void DialogMotion::TakeOverHeldBackdrop() const {
  const Node* layer = _dialog.GetNode().Parent();
  if (!layer) return;
  for (Node* sibling : layer->Children()) {
    auto* held = sibling->TryGet<HeldBackdrop>();
    if (held && !held->IsClaimed()) held->HandOver(*_backdrop);
  }
}

}  // namespace Tamsel
