/*
 * Turns the restrictions that a tutorial step puts on the game into one touch. FollowTutorial
 * tries the classic bot first, then the single cell that a jelly board leaves open, and last the
 * frontmost button. It reads the board and the buttons anew on each call and keeps no state, so a
 * caller repeats it until the tutorial ends.
 */
#include "playtest/TutorialGuide.h"

#include "platform/backend/services/TutorialProgressService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/level/JellyGameManager.h"
#include "playtest/ClassicLevel.h"
#include "playtest/JellyLevel.h"
#include "playtest/Sight.h"
#include "tutorials/TutorialsHandler.h"

namespace Tamsel::TutorialGuide {

namespace {
/// The first cell that still takes touches; none while all do.
std::optional<Vec2Int> OnlyOpenCell(const JellyGameBoard& board) {
  std::optional<Vec2Int> open;
  bool isRestricted = false;
  for (int x = 0; x < board.BoardSize().x; ++x) {
    for (int y = 0; y < board.BoardSize().y; ++y) {
      const bool takesTouches = board.Cell({x, y}).IsInteractable();
      // One blocked cell is enough to show that the step restricts the board. On a free board the
      // first open cell means nothing, so the result is then none; it is also none when every cell
      // is blocked.
      isRestricted |= !takesTouches;
      if (takesTouches && !open) open = Vec2Int(x, y);
    }
  }
  return isRestricted ? open : std::nullopt;
}

void PlayOpenCell(Playtest& playtest, const JellyGameManager& manager, Vec2Int cell) {
  const JellyGameBoard& board = manager.GameBoard();
  // A drop needs only the column, so the cell's row is ignored. With a booster armed, or with
  // fireworks in the cell, the cell itself is the target and gets a tap.
  if (!manager.InputController().ActiveBooster() && !board.HoldsFireworks(cell)) {
    return JellyLevel::Drop(playtest, cell.x);
  }
  playtest.TapAt(board.Cell(cell).GetNode().WorldPosition());
}

/// A step that wants a tap covers every other button but that of the armed booster.
bool TapFrontmostButton(Playtest& playtest, const JellyGameManager* manager) {
  auto buttons = Sight::Buttons(playtest.GetEngine().GetStage());
  std::erase_if(buttons, [&](const auto& button) {
    const auto armed = manager ? manager->InputController().ActiveBooster() : std::nullopt;
    return armed && button.name == BoosterName(*armed);
  });
  // The list runs back to front, so the last button left is the frontmost.
  if (!buttons.empty()) playtest.TapAt(buttons.back().point);
  return !buttons.empty();
}
}  // namespace

std::string Current() {
  const auto* handler = FindOnStage<TutorialsHandler>();
  return handler ? handler->CurrentTutorialId() : "";
}

std::vector<std::string> Unfinished() {
  std::vector<std::string> ids;
  const auto* progress = FindSystem<TutorialProgressService>();
  // An empty list can therefore also mean that the progress service is not there, not just that
  // all are completed.
  if (!progress) return ids;
  for (const TutorialRecord& record : progress->GetAllTutorials()) {
    if (record.State != TutorialRecordState::Completed) ids.push_back(record.Id);
  }
  return ids;
}

bool FollowTutorial(Playtest& playtest) {
  if (Current().empty()) return false;
  // The classic bot keeps to the cells that a step leaves open.
  if (ClassicLevel::PlayBotMove(playtest)) return true;
  // While the jelly level takes no input the manager stays null, and so does the cell; the step is
  // then answered by a button, if there is one.
  const auto* manager = JellyLevel::TakesInput() ? FindOnStage<JellyGameManager>() : nullptr;
  const auto cell = manager ? OnlyOpenCell(manager->GameBoard()) : std::nullopt;
  if (!cell) return TapFrontmostButton(playtest, manager);
  // An open cell is not touched while a popup or a "Leave" button shows. The call then does
  // nothing and returns false, which leaves the menu to the caller.
  const bool isMenuOpen = !Sight::Popups().empty() || Sight::FindButton(Stage::Current(), "Leave");
  if (!isMenuOpen) PlayOpenCell(playtest, *manager, *cell);
  return !isMenuOpen;
}

}  // namespace Tamsel::TutorialGuide
