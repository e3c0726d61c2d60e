// The whole season pass: a row for each stage with its free and its premium reward. The stages that the
// player picks are claimed together when it closes.
#pragma once

#include <set>

#include "events/features/pass/JellyPassPopupStageReward.h"
#include "platform/engine/widgets/ScrollView.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

enum class JellyPassPopupAnswer { Close };

class JellyPassPopup : public AbstractPopup<JellyPassPopupAnswer> {
 public:
  using InteractionType = JellyPassPopupAnswer;
  struct PopupData {
    /// Their stages pair up in order.
    AchievementRecord CurrentFreeEvent, CurrentPremiumEvent;
    SubAchievementRecord CurrentFreeStage;
    /// The free stages whose filling the player has not seen here yet.
    std::set<std::string> CompletedStagesToAnimate;
  };

  /// Once.
  void Initialize(PopupData data);
  /// Scrolls to the current stage and replays the progress; only then does it take touches.
  Task<> Open(bool animate) override;
  Task<> Close(bool animate, PopupCloseReason reason) override;
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime);

  void SetInfoOverlayActive(bool show) { _infoOverlayObj->SetActive(show); }
  void ShowInfoOverlayForTutorial(const std::function<void()>& callback);
  Button& InfoOverlayDeactivateButton() const { return *_infoOverlayDeactivateButton; }
  ScrollView& StagesList() const { return *_scrollRect; }
  /// From 0.
  JellyPassPopupStageReward& StageRow(size_t index) const { return *_jellyPassPopupRewardStages.at(index); }
  /// The bar of the current stage, with its key.
  Node& StatusSlider() const { return *_status; }

 private:
  const std::vector<SubAchievementRecord>& FreeStages() const {
    return _data.CurrentFreeEvent.SubAchievements;
  }
  /// The number of stages when there is no such stage.
  int RowOf(const std::string& freeStageId) const;
  void SetupProgressBar();
  void SetupStages();
  void AddRewardToClaim(const SubAchievementRecord& stage);
  void ShowProgress(const SubAchievementRecord& stage, int64_t count);
  Task<> ScrollToCurrentStage();
  Task<> AnimateProgressBarToCurrentProgress();
  Task<> AnimateFill(SubAchievementRecord stage);

  Part<Node> _content{this, "Page"};
  Part<Label> _title{this, "Banner/Title"};
  Part<Button> _closeButton{this, "Close"};
  Part<Button> _infoButton{this, "Info"};
  Part<Node> _infoOverlayObj{this, "InfoOverlay"};
  Part<Button> _infoOverlayDeactivateButton{this, "CloseInfo"};
  Part<Node> _status{this, "Status"};
  Part<Image> _fill{this, "Status/Fill"};
  Part<Label> _progressText{this, "Status/Progress"};
  Part<Label> _currentStageMaxCount{this, "Status/MaxCount"};
  Part<Label> _timerText{this, "Timer/Time"};
  Part<ScrollView> _scrollRect{this};
  PopupData _data;
  std::vector<Handle<JellyPassPopupStageReward>> _jellyPassPopupRewardStages;
  /// In the order of the presses.
  std::vector<SubAchievementRecord> _claimedRewards;
  bool _isInitialized = false;
};

}  // namespace Tamsel
