/*
 * Walks the visible nodes in draw order and keeps what a person could read or press. A node passes
 * VisiblePart first, which cuts it to its clip and the window; a button must also be what the
 * pointer router finds at the point to be touched. Texts, buttons and popups are gathered afresh
 * on each call, so a result describes the stage only until the game moves on.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/TextField.h"
#include "ui/UISystem.h"

namespace Tamsel::Sight {

namespace {
// Below this a node counts as unseen; the limit holds for a label's own alpha and for the alpha of
// its draw entry.
constexpr float kFaintestAlpha = 0.02f;

/// The part of the node that is inside the window and its clip; none when that is nothing.
std::optional<Rect> VisiblePart(const Stage& stage, const DrawOrder::Entry& entry) {
  const Rect bounds = entry.transform.Apply(entry.node->LocalRect());
  const Rect window = entry.clip ? entry.clip->Intersection(stage.View()) : stage.View();
  // A zero determinant means the node is scaled flat and covers no area, though its bounds might
  // still touch the window.
  if (entry.alpha < kFaintestAlpha || entry.transform.Determinant() == 0 || !bounds.Overlaps(window))
    return {};
  return bounds.Intersection(window);
}

std::optional<std::string> TextOf(const Label* label) {
  if (!label || !label->IsRunning() || label->Alpha() < kFaintestAlpha) return {};
  std::string text(Trim(label->VisibleText()));
  return text.empty() ? std::nullopt : std::optional(text);
}

IPressHandler* PressHandlerOf(const Node& node) {
  // A button that is not interactable ends the search here with none; it is not tried as a text
  // field.
  if (auto* button = node.TryGet<Button>()) return button->IsInteractable() ? button : nullptr;
  return node.TryGet<TextField>();
}
}  // namespace

std::string Screen() {
  const UISystem* ui = FindOnStage<UISystem>();
  const IScreen* screen = ui ? ui->ActiveScreen() : nullptr;
  return screen ? screen->Name() : "";
}

std::vector<std::string> Popups() {
  std::vector<std::string> names;
  UISystem* ui = FindOnStage<UISystem>();
  if (!ui) return names;
  for (const Node* node : ui->PopupsLayer().Children()) {
    IPopup* popup = node->IsActive() ? node->TryGet<IPopup>() : nullptr;
    // Before the UI system is ready, the start-up opens its popups on a stack of its own.
    if (popup && (!ui->IsInitialized() || ui->GetPopups().IsOpen(popup)))
      names.push_back(TypeName(typeid(*popup)));
  }
  return names;
}

std::vector<std::string> Texts(const Stage& stage) {
  std::vector<std::string> texts;
  DrawOrder order;
  for (const auto& entry : order.Visible(stage.Root())) {
    const auto text = TextOf(entry.node->TryGet<Label>());
    if (text && VisiblePart(stage, entry)) texts.push_back(*text);
  }
  return texts;
}

std::vector<ReachableButton> Buttons(const Stage& stage) {
  std::vector<ReachableButton> buttons;
  DrawOrder order;
  for (const auto& entry : order.Visible(stage.Root())) {
    const IPressHandler* handler = PressHandlerOf(*entry.node);
    const auto part = handler ? VisiblePart(stage, entry) : std::nullopt;
    // Both a node without a press handler and one that is out of sight end here, since the part is
    // only computed for a handler.
    if (!part) continue;
    // A backdrop is reached at its rim when a panel covers its middle.
    for (const Vec2 point : {part->Center(), part->At({0.5f, 0.04f})}) {
      // Something in front that takes the press makes the handlers differ, and the next point is
      // tried. The points lie in the visible part, so a button half cut off by its clip is touched
      // in the half that shows.
      if (PointerRouter::PressHandlerAt(point) != handler) continue;
      buttons.push_back({entry.node->Name(), {}, point});
      for (const Label* label : entry.node->FindAllInChildren<Label>()) {
        if (const auto text = TextOf(label)) buttons.back().texts.push_back(*text);
      }
      // One reachable point is enough; without this a button open at both points would be listed
      // twice.
      break;
    }
  }
  return buttons;
}

std::optional<ReachableButton> FindButton(const Stage& stage, std::string_view label) {
  const auto buttons = Buttons(stage);
  // Searched from the end because the list runs back to front: with a "Close" on the screen and
  // another on a popup over it, the popup's is found.
  const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ReachableButton& button) {
    return button.name == label || std::ranges::count(button.texts, label) > 0;
  });
  return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace Tamsel::Sight
