/*
 * Shows one explanatory bubble at a time and decides whether it stands above its reward or hangs
 * below. Show sends the other bubbles away, measures the room, starts the timed sequence and
 * subscribes to opening popups; Hide undoes the last two. OnCreate records the template's
 * positions, which Hang later returns to, so it must run before anything moves the bubble.
 */
#include "events/ui/rewards/RewardInfoBubble.h"

#include <algorithm>

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/ScrollView.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {
constexpr float kScaleSeconds = 0.1f;
}

void RewardInfoBubble::Configure(const Attributes& attributes) {
  if (attributes.Has("below")) _below = attributes.Vector("below");
  if (attributes.Has("keepClear")) _keepClear = attributes.Text("keepClear");
}

void RewardInfoBubble::OnCreate() {
  _above = GetNode().Position();
  _shift = _bubble->Position().x;
}

Sequence PopUpForReading(Component& owner, Node& bubble, float scaleSeconds) {
  constexpr float kLagSeconds = 0.05f, kReadingSeconds = 3;
  // Scaled to nothing before it becomes active, so that it cannot appear at full size during the
  // lag. With a scale time of 0.1 the whole show takes 0.05 + 0.1 + 3 + 0.1 = 3.25 seconds.
  bubble.SetScale(0);
  bubble.SetActive(true);
  Sequence showing = Sequence(owner)
                         .AppendInterval(kLagSeconds)
                         .Append(Tweens::Scale(bubble, 1, scaleSeconds))
                         .AppendInterval(kReadingSeconds)
                         .Append(Tweens::Scale(bubble, 0, scaleSeconds))
                         .AppendCallback([&bubble] { bubble.SetActive(false); });
  showing.SetIdle();
  return showing;
}

void RewardInfoBubble::Show(std::string text) {
  HideTheOthers();
  Node& bubble = GetNode();
  _text->SetText(std::move(text));
  // Without a place below, the bubble is never moved and stays where the template put it.
  if (_below) Hang(!FitsAbove());
  _showing.Kill();
  _showing = PopUpForReading(*this, bubble, kScaleSeconds);
  // Where the UI system is absent or not yet initialized, the bubble still shows, but no popup
  // will send it away.
  if (auto* ui = FindSystem<UISystem>(); ui && ui->IsInitialized())
    _covering = ui->GetPopups().OnOpening.Subscribe([this](IPopup&) { Hide(); });
}

void RewardInfoBubble::Hide() {
  _covering.Reset();
  Node& bubble = GetNode();
  if (!bubble.IsActive()) return;
  // The rest of the reading sequence would otherwise keep driving the scale against the shrinking.
  _showing.Kill();
  _showing = Sequence(*this).Append(Tweens::Scale(bubble, 0, kScaleSeconds)).AppendCallback([&bubble] {
    bubble.SetActive(false);
  });
}

// Bubbles side by side would cover each other's ends, so the one asked for last is the one shown.
void RewardInfoBubble::HideTheOthers() {
  for (RewardInfoBubble* other : Stage::Current().Root().FindAllInChildren<RewardInfoBubble>()) {
    if (other != this) other->Hide();
  }
}

// Turning it below needs a value in _below; Show makes sure of that before it calls.
void RewardInfoBubble::Hang(bool below) {
  constexpr float kTurned = 180;
  const float rotation = below ? kTurned : 0;
  GetNode().SetPosition(below ? *_below : _above);
  GetNode().SetRotation(rotation);
  // The text gets a half turn of its own, which cancels that of the bubble and keeps it readable.
  _text->GetNode().SetRotation(rotation);
  // Turned over, the bubble keeps to the same side of its tip.
  _bubble->SetPosition({below ? -_shift : _shift, _bubble->Position().y});
}

bool RewardInfoBubble::FitsAbove() {
  // Measures the upright pose, and leaves the bubble in it; Show then calls Hang again with the
  // outcome.
  Hang(false);
  Node& bubble = GetNode();
  const Vec2 scale = bubble.Scale();
  // The bubble may be at any scale, even 0 after an earlier showing, so it is measured at full
  // size and then set back.
  bubble.SetScale(Vec2(1));
  const Rect upright = _bubble->WorldRect();
  bubble.SetScale(scale);
  const ScrollView* list = bubble.FindInParents<ScrollView>();
  // Outside a list only the top of the view counts, and the buttons to keep clear are not looked
  // at.
  if (!list) return upright.max.y <= Stage::Current().View().max.y;
  return upright.max.y <= list->GetNode().WorldRect().max.y &&
         !CoversAButtonToKeepClear(list->GetNode(), upright);
}

bool RewardInfoBubble::CoversAButtonToKeepClear(const Node& list, const Rect& rect) const {
  if (_keepClear.empty()) return false;
  return std::ranges::any_of(list.FindAllInChildren<Button>(), [&](const Button* button) {
    return button->GetNode().Name() == _keepClear && button->GetNode().WorldRect().Overlaps(rect);
  });
}

}  // namespace Tamsel
