// The board of the race: a path of stones across a pond, on which it replays what the last level did.
#pragma once

#include "events/features/quest/board/JellyQuestActivityPopupAvatar.h"
#include "events/features/quest/board/RaceReplay.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Label.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

enum class QuestBoardInteraction { Close = 1 };

class JellyQuestEventActivityPopup : public AbstractPopup<QuestBoardInteraction> {
 public:
  using InteractionType = QuestBoardInteraction;

  /// The preference that marks the last loss that was replayed.
  static constexpr char kLastAnimatedFailTimeKey[] = "LAST_ANIMATED_FAIL_TIME";

  void Initialize(const JellyQuestEventActivityPopupData& data);
  /// Ends after the replay. Right after joining, that waits for `ManuallyStartPostOpeningSequence`.
  Task<> Open(bool animate) override;
  Task<> Close(bool animate, PopupCloseReason reason) override;
  Task<> ManuallyStartPostOpeningSequence();

  /// Answers in the last second.
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime);
  void SetInfoOverlayActive(bool active) { _infoOverlay->SetActive(active); }

  // For the tutorial. The positions are measured from the middle of the canvas.
  void ToggleHighlightPlayersForTutorial(bool highlight);
  void ToggleHighlightThirdStepForTutorial(bool highlight);
  void ToggleHighlightPrizeForTutorial(bool highlight);
  Vec2 GetPlayersPosition() const { return StoneAt(0).LocalPosition(); }
  Vec2 GetStepPosition() const { return StoneAt(kTutorialStep).LocalPosition(); }
  Vec2 GetPrizePosition() const { return _prizeImage->LocalPosition(); }

 private:
  using Avatar = Handle<JellyQuestActivityPopupAvatar>;
  static constexpr int kTutorialStep = 3;

  void SetupHeaderData(const JellyQuestEventActivityPopupData& data);
  void SetupPlayerProgress();
  Avatar AddAvatar(int avatarId, bool isMainPlayer);
  Node& StoneAt(int place) const { return _stagesParent->Child(place - RaceReplay::kGround); }
  Task<> PlayAvatarsShowAnimation();
  Task<> PlayJumpingAnimation();

  Part<Label> _timerText{this, "Timer/Time"};
  Part<Label> _levelsProgressText{this, "LevelsProgress/Value"};
  Part<Label> _playersLeftText{this, "PlayersLeft/Value"};
  Part<Node> _headerTexts{this, "HeaderTexts"};
  Part<Button> _closeButton{this, "Close"};
  Part<Button> _infoButton{this, "Info"};
  Part<Button> _infoOverlayTapToContinueButton{this, "InfoOverlay/TapToContinue"};
  Part<Node> _infoOverlay{this, "InfoOverlay"};
  /// The ground, the stages and the finish, in the order of the path.
  Part<Node> _stagesParent{this, "Stones"};
  Part<Node> _playersParent{this, "Players"};
  Part<Node> _prizeImage{this, "Prize"};

  std::optional<RaceReplay> _replay;
  std::vector<Avatar> _activeRivals, _droppedRivals;
  Avatar _self;
  bool _isInitialized = false, _firstEnroll = false;
};

}  // namespace Tamsel
