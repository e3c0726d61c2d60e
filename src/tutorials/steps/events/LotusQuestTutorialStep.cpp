/*
 * Highlights one part of the quest board, puts the speech beside it, and waits for a tap on the
 * backdrop. The topic picks a row of a table that holds the board methods, offset and sound to
 * use.
 */
#include "tutorials/steps/events/LotusQuestTutorialStep.h"

#include "core/feedback/Feedback.h"
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel {

namespace {
using Board = JellyQuestEventActivityPopup;

struct Lesson {
  void (Board::*toggleHighlight)(bool);
  Vec2 (Board::*position)() const;
  float speechRaise;
  AudioName sound;
};

/// In the order of the topics.
constexpr Lesson kLessons[] = {
    {&Board::ToggleHighlightPlayersForTutorial, &Board::GetPlayersPosition, 380,
     AudioName::LotusTutorialStep1},
    {&Board::ToggleHighlightThirdStepForTutorial, &Board::GetStepPosition, 260,
     AudioName::LotusTutorialStep2},
    {&Board::ToggleHighlightPrizeForTutorial, &Board::GetPrizePosition, -340, AudioName::LotusTutorialStep3},
};
}  // namespace

Task<> LotusQuestTutorialStep::Show(bool animate) {
  // The enum value is the index: Prize is 2, so it takes the third row, whose -340 puts the speech
  // below the prize.
  const Lesson lesson = kLessons[static_cast<size_t>(_topic)];
  Board* board = FindOnStage<Board>();
  WatchPopup(board);
  if (board) {
    (board->*lesson.toggleHighlight)(true);
    // The lesson is captured by value, because the undo can run after this coroutine has ended.
    UndoLater(*board, [lesson](Board& lit) { (lit.*lesson.toggleHighlight)(false); });
    PlaceSpeech((board->*lesson.position)().y + lesson.speechRaise);
  }
  co_await Appear(animate);
  Feedback::Play(lesson.sound);
  // Enabled after the fade, so that an early tap does not end the step.
  _backdropButton->SetInteractable(true);
  CompleteOn(_backdropButton->OnClick);
}

}  // namespace Tamsel
