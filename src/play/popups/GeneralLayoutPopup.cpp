/*
 * Lays out one popup from a `PopupData` record and keeps a countdown of lives running in it. The
 * set-up steps share `_timerName`, the placeholder that the countdown replaces: the icons or the
 * footer set it, and an empty name means that there is no countdown. `RunCountdown` takes the time
 * left from the clock, the timer then feeds `ShowTime`, and `EndCountdown` either closes the popup
 * or turns it back to ordinary lives.
 */
#include "play/popups/GeneralLayoutPopup.h"

#include <array>

#include "core/Constants.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Tamsel {

namespace {
using Icon = GeneralLayoutPopupInfoIcon;

// Indexed by `PopupSize`, so a new size needs a height here, or `at` throws.
constexpr std::array<float, 3> kPopupHeights{1190, 1330, 1445};
constexpr std::string_view kWellDone = "Well Done!";
constexpr std::string_view kIconTemplate = "popups/GeneralLayoutPopupInfoIcon";
/// On the bare frame, where plain ink and red could not be read.
constexpr std::string_view kTextStyleWithoutSheet = "inkOutlined";
constexpr size_t kMaxIconsInOneLine = 3;
constexpr float kSpacingBesideAddIcon = 15;
/// What the icons keep clear of the information box's edges, over both sides.
constexpr Vec2 kIconsInset{80, 80};
/// How far the icons grow into a box that the texts leave mostly empty.
constexpr float kMostIconsGrowth = 1.25f;

const Icon::GeneralLayoutPopupIconData kLostLife{.Type = Icon::SpriteType::LifeLose,
                                                 .DataType = Icon::DataType::None};
const Icon::GeneralLayoutPopupIconData kInfiniteLives{.Type = Icon::SpriteType::InfiniteLives,
                                                      .DataType = Icon::DataType::Time};

void ShowIfAny(Label& label, const std::string& text) {
  label.GetNode().SetActive(!text.empty());
  label.SetText(text);
}

void SetUpAction(Button& button, const std::string& caption) {
  // The button's parent is switched, so that whatever surrounds the button goes with it.
  button.GetNode().Parent()->SetActive(!caption.empty());
  button.GetNode().At("Label").Get<Label>().SetText(caption);
}
}  // namespace

void GeneralLayoutPopup::Configure(const Attributes& attributes) {
  using enum LevelDifficulty;
  for (const Attributes& skin : attributes.Children("skin")) {
    _skins.emplace(skin.Choice("difficulty", Hard, {{"Hard", Hard}, {"SuperHard", SuperHard}}),
                   Skin{skin.GetSprite("frame"), skin.GetSprite("header"), skin.RequiredText("titleStyle")});
  }
}

// The order counts: the icons come before the footer, which fits them to the room left by the
// texts, and the countdown comes last because both may set `_timerName`.
void GeneralLayoutPopup::Initialize(PopupData data) {
  _data = std::move(data);
  SetUpFrame();
  SetUpHeaders();
  SetUpCoins();
  SetUpIcons();
  SetUpFooter();
  SetUpButtons();
  MarkInitialized();
  RunCountdown();
}

Task<> GeneralLayoutPopup::Close(bool animate, PopupCloseReason reason) {
  // From here on a change of the balance no longer reaches the closing popup.
  _economyObserver.Reset();
  return AnimatedPopup::Close(animate, reason);
}

void GeneralLayoutPopup::SetUpFrame() {
  Content().SetSize({Content().Size().x, kPopupHeights.at(static_cast<size_t>(_data.Size))});
  SetShowBackdrop(_data.ShowBackdrop);
  _innerContainer->SetEnabled(_data.ShowInnerContainerImage);
  _innerContainer->GetNode().SetClipsChildren(_data.ShowInnerContainerImage);
  if (!_data.ShowInnerContainerImage) {
    for (Label* label : {&*_infoBoxHeader, &*_footerTopText, &*_footerBottomText})
      label->SetStyle(kTextStyleWithoutSheet);
  }
  // A difficulty without a skin keeps the look of the template.
  if (const auto skin = _skins.find(_data.PopupSkin); skin != _skins.end()) {
    Content().Get<Image>().SetSprite(skin->second.frame);
    _banner->SetSprite(skin->second.header);
    _headBannerText->SetStyle(skin->second.titleStyle);
  }
}

void GeneralLayoutPopup::SetUpHeaders() {
  const bool wellDone = _data.BodyHeaderText == kWellDone;
  _headBannerText->SetText(_data.HeaderBannerText);
  _wellDoneHeader->SetActive(wellDone);
  ShowIfAny(*_bodyHeader, wellDone ? "" : _data.BodyHeaderText);
  ShowIfAny(*_infoBoxHeader, _data.InfoBoxHeaderText);
  // Measured by the original text, so "Well Done!" reserves the same room although its label is
  // hidden and a header of its own is shown.
  const float headerHeight = _data.BodyHeaderText.empty() ? 0 : _bodyHeader->GetNode().Size().y;
  _innerContainer->GetNode().SetMargins({.top = headerHeight});
}

void GeneralLayoutPopup::SetUpCoins() {
  _coins->SetActive(!_data.CoinsCount.empty());
  if (_data.CoinsCount.empty()) return;
  _economyObserver = GetSystem<EconomyService>().Subscribe([this](const EconomyService& economy) {
    if (_coinsText) _coinsText->SetText(std::to_string(economy.Balance(Constants::CURRENCIES_COINS)));
  });
  // The caller's figure stands until the economy service reports a change; from then on the
  // balance is shown.
  _coinsText->SetText(_data.CoinsCount);
}

void GeneralLayoutPopup::SetUpIcons() {
  std::vector<IconEntry> entries = _data.IconsList;
  // Without icons, a popup that knows the lives shows one for them. Naming the timer here lets the
  // infinite icon count down even if the footer has no placeholder.
  if (entries.empty() && _data.LivesEnergy) {
    const bool infinite = InfiniteSecondsLeft() > 0;
    entries.emplace_back(infinite ? kInfiniteLives : kLostLife, "");
    if (infinite) _timerName = UpdateInfiniteLivesTimeSymbol;
  }
  // Up to three icons share one line, more are split over two with the longer line first: five
  // give 3 and 2, four give 2 and 2. With no entries this is 0, but the loop that divides by it
  // does not run.
  const size_t perLine = entries.size() <= kMaxIconsInOneLine ? entries.size() : (entries.size() + 1) / 2;
  for (size_t i = 0; i < entries.size(); ++i) {
    Node& line = _iconLines->Child(i / perLine);
    line.SetActive(true);
    auto& icon = line.Instantiate<Icon>(kIconTemplate);
    icon.Init(entries[i].first, _data.PopupSkin);
    icon.SetDataString(entries[i].second);
    if (icon.Type() == Icon::SpriteType::AddIcon)
      line.Get<LayoutGroup>().SetSpacing(Vec2(kSpacingBesideAddIcon));
    // Only the first such icon is kept, and gets the running time.
    if (icon.Type() == Icon::SpriteType::InfiniteLives && !_infiniteLivesIcon) _infiniteLivesIcon = icon;
  }
  _iconsHolder->SetActive(!entries.empty());
}

void GeneralLayoutPopup::SetUpButtons() {
  SetUpAction(*_greenButton, _data.GreenButtonText);
  // A green caption wins over a red one. Both buttons give the same answer, so a caller cannot
  // tell them apart.
  SetUpAction(*_redButton, _data.GreenButtonText.empty() ? _data.RedButtonText : "");
  SelectOnClick(*_greenButton, InteractionType::Action);
  SelectOnClick(*_redButton, InteractionType::Action);
  SelectOnClick("Close", InteractionType::Close);
}

// Runs at set-up and again when infinite lives end, so it must set everything anew and not build
// on the earlier footer.
void GeneralLayoutPopup::SetUpFooter() {
  const bool infinite = _data.InfoBoxFooterInfiniteLivesText && InfiniteSecondsLeft() > 0;
  const FooterTextElement& footer =
      infinite ? *_data.InfoBoxFooterInfiniteLivesText : _data.InfoBoxFooterText;
  ShowIfAny(*_footerTopText, footer.TopText);
  ShowIfAny(*_footerBottomText, footer.BottomText);
  _footerTopText->SetAlign(footer.TopTextAlignment);
  _footerBottomText->SetAlign(footer.BottomTextAlignment);
  _footerPattern = footer.BottomText;
  // A placeholder in the footer overrides the name that the icons set; if both are present, the
  // infinite one wins.
  for (const std::string_view token : {UpdateTimeToRefillSymbol, UpdateInfiniteLivesTimeSymbol}) {
    if (_footerPattern.find(token) != std::string::npos) _timerName = token;
  }
  // Puts a zero time in place of the placeholder, so that the text is measured without it.
  // `RunCountdown` writes the real time afterwards.
  ShowTime(Timer::Format(0, true));
  FitIcons();
}

/// Fits the icons to the room that the texts leave them, so that they fill the box without crowding it.
void GeneralLayoutPopup::FitIcons() {
  if (!_iconsHolder->IsActive()) return;
  // The texts have just changed, and the sizes read below would be out of date without this.
  Stage::Current().ResolveLayouts();
  const Node& box = _innerContainer->GetNode();
  Vec2 room = box.Size() - kIconsInset;
  for (const Node* text : box.Children()) {
    if (text != &*_iconsHolder && text->IsActive())
      room.y -= text->Size().y + box.Get<LayoutGroup>().Spacing().y;
  }
  // If the room is 520 by 340 and the lines measure 400 by 200, the fits are 1.3 and 1.7, and the
  // limit of 1.25 applies. At 650 by 200 the width decides, with 0.8.
  const Vec2 fit = room / _iconLines->Size();
  _iconLines->SetScale(std::min({kMostIconsGrowth, fit.x, fit.y}));
  // The holder takes the scaled size, so that the layout reserves what the icons really cover.
  _iconsHolder->SetSize(_iconLines->Size() * _iconLines->Scale());
}

int64_t GeneralLayoutPopup::InfiniteSecondsLeft() const {
  return _data.LivesEnergy ? _data.LivesEnergy->InfiniteSecondsLeft(ToUnixSeconds(UtcNow())) : 0;
}

void GeneralLayoutPopup::OnUpdate() {
  if (_timer) _timer->OnUpdate(DeltaTime());
}

void GeneralLayoutPopup::OnPause(bool paused) {
  // The timer adds up frame times, so after a pause the time left is taken from the clock again.
  if (!paused) RunCountdown();
}

void GeneralLayoutPopup::RunCountdown() {
  if (!_data.LivesEnergy || _timerName.empty()) return;
  const double seconds =
      _timerName == UpdateInfiniteLivesTimeSymbol
          ? static_cast<double>(InfiniteSecondsLeft())
          : static_cast<double>(_data.LivesEnergy->SecondsToNextRefill(ToUnixSeconds(UtcNow())));
  // Also reached when the time ran out during a pause; then a timer still exists and the popup
  // reacts to its end.
  if (seconds <= 0) return EndCountdown();
  // The old listeners go before `emplace` destroys the timer they belong to.
  _timerListeners.Clear();
  _timer.emplace(std::string(_timerName), seconds, true);
  _timerListeners +=
      _timer->OnDisplayTimer.Subscribe([this](double, double, const std::string& time) { ShowTime(time); });
  _timerListeners += _timer->OnTimerFinished.Subscribe([this] { EndCountdown(); });
  _timer->Start();
  ShowTime(_timer->FormattedTime());
}

void GeneralLayoutPopup::ShowTime(const std::string& time) {
  if (_timerName.empty()) return;
  if (_infiniteLivesIcon) _infiniteLivesIcon->SetDataString(time);
  _footerBottomText->SetText(ReplaceAll(_footerPattern, _timerName, time));
}

void GeneralLayoutPopup::EndCountdown() {
  // A time that was up before the popup opened just reads zero.
  if (!_timer) return;
  // The last time shown is zero, and it has to be written while `_timerName` is still set.
  ShowTime(Timer::Format(0, true));
  _timer.reset();
  // Clears the name, and tells the two countdowns apart by its old value. A new life closes the
  // popup, with the click handlers removed first so that a late tap cannot answer instead.
  if (std::exchange(_timerName, {}) == UpdateTimeToRefillSymbol) {
    ClearClickHandlers();
    return SelectWhenAsked(InteractionType::Close);
  }
  // The timer counts frames and may end a moment before the clock agrees.
  _data.LivesEnergy->Modifiers.clear();
  if (const auto icon = std::exchange(_infiniteLivesIcon, nullptr)) icon->Init(kLostLife, _data.PopupSkin);
  // No infinite time is left now, so this picks the ordinary footer and fits the icons to it.
  SetUpFooter();
}

}  // namespace Tamsel
