// The dialog of the level flows: offers, warnings and results. It shows only the parts that its data fills.
#pragma once

#include <optional>

#include "core/time/Timer.h"
#include "platform/backend/records/EnergyRecord.h"
#include "play/popups/GeneralLayoutPopupInfoIcon.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

/// `Close` is also the answer when the countdown to the next life ends.
enum class GeneralLayoutInteraction { Action, Close };

class GeneralLayoutPopup : public AnimatedPopup<GeneralLayoutInteraction> {
 public:
  using InteractionType = GeneralLayoutInteraction;
  using Icon = GeneralLayoutPopupInfoIcon;
  /// An icon and its data string.
  using IconEntry = std::pair<Icon::GeneralLayoutPopupIconData, std::string>;
  enum class PopupSize { Small, Medium, Large };

  // In a footer's bottom text, each becomes a running countdown.
  static constexpr std::string_view UpdateInfiniteLivesTimeSymbol = "UPDATE_INFINITE_LIVES";
  static constexpr std::string_view UpdateTimeToRefillSymbol = "UPDATE_REFILL_TIME";

  struct FooterTextElement {
    std::string TopText;
    TextAlign TopTextAlignment = TextAlign::Center;
    std::string BottomText;
    TextAlign BottomTextAlignment = TextAlign::Center;
  };

  struct PopupData {
    /// For the countdowns, and for the heart that stands in for an empty `IconsList`.
    std::optional<EnergyRecord> LivesEnergy;
    std::string HeaderBannerText;
    /// "Well Done!" is shown as a picture.
    std::string BodyHeaderText;
    std::string InfoBoxHeaderText;
    /// Used only without a green button.
    std::string RedButtonText;
    std::string GreenButtonText;
    FooterTextElement InfoBoxFooterText;
    /// The footer while infinite lives run.
    std::optional<FooterTextElement> InfoBoxFooterInfiniteLivesText;
    std::vector<IconEntry> IconsList;
    /// Shows the coin counter, which then follows the wallet.
    std::string CoinsCount;
    PopupSize Size = PopupSize::Small;
    bool ShowBackdrop = true;
    LevelDifficulty PopupSkin = LevelDifficulty::Normal;
    bool ShowInnerContainerImage = true;
  };

  void Initialize(PopupData data);
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnPause(bool paused) override;

 private:
  struct Skin {
    const Sprite* frame = nullptr;
    const Sprite* header = nullptr;
    std::string titleStyle;
  };

  void OnUpdate() override;

  void SetUpFrame();
  void SetUpHeaders();
  void SetUpCoins();
  void SetUpIcons();
  void SetUpButtons();
  void SetUpFooter();
  void FitIcons();

  int64_t InfiniteSecondsLeft() const;
  void RunCountdown();
  void ShowTime(const std::string& time);
  void EndCountdown();

  Part<Image> _banner{this, "Header"};
  Part<Label> _headBannerText{this, "Header/Title"};
  Part<Label> _bodyHeader{this, "BodyHeader"};
  Part<Node> _wellDoneHeader{this, "WellDone"};
  Part<Node> _coins{this, "Coins"};
  Part<Label> _coinsText{this, "Coins/Amount"};
  Part<Image> _innerContainer{this, "InfoBox"};
  Part<Label> _infoBoxHeader{this, "InfoBoxHeader"};
  Part<Node> _iconsHolder{this, "Icons"};
  Part<Node> _iconLines{this, "Icons/Lines"};
  Part<Label> _footerTopText{this, "FooterTop"};
  Part<Label> _footerBottomText{this, "FooterBottom"};
  Part<Button> _greenButton{this, "Green/Action"};
  Part<Button> _redButton{this, "Red/Action"};

  std::map<LevelDifficulty, Skin> _skins;
  PopupData _data;
  Handle<Icon> _infiniteLivesIcon;
  /// The bottom text with its token still in it.
  std::string _footerPattern;
  /// The token of the countdown that runs, or empty.
  std::string_view _timerName;
  std::optional<Timer> _timer;
  Subscriptions _timerListeners;
  Subscription _economyObserver;
};

}  // namespace Tamsel
