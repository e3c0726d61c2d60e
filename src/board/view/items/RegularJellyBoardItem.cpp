/*
 * Keeps a view for each jelly block of a cell and turns a collection into animations on them.
 * Leaving blocks splash while the remaining ones grow into the gaps, and robots fly off once both
 * are finished. A block is taken out of the list when its departure starts, so ShownData and
 * IsCollected describe the blocks that stay, not those still animating.
 */
#include "board/view/items/RegularJellyBoardItem.h"

#include "board/scene/JellyGameBoard.h"
#include "core/feedback/Feedback.h"

namespace Tamsel {

namespace {
constexpr int kTexturedVariant = 2;
/// The gaps stay open until the blocks that left them have splashed.
constexpr int kRegrowthDelayMs = 400;
}  // namespace

void RegularJellyBoardItem::Initialize(JellyGameBoard& board, const RegularJellyBoardItemData& data) {
  _board = board;
  for (const auto& block : data.JelliesBlockData) {
    // Robots keep the standard block even in the textured variant.
    const bool isTextured = board.Options().JellyBlockVariant == kTexturedVariant && !block.IsRobot();
    auto& view = GetNode().Instantiate<AbstractJellyBlock>(isTextured ? "board/jelly/TexturedJellyBlock"
                                                                      : "board/jelly/JellyBlock");
    view.Initialize(board, block, board.Visuals().Of(block.Type));
    _jellies.emplace_back(view);
  }
}

RegularJellyBoardItemData RegularJellyBoardItem::ShownData() const {
  RegularJellyBoardItemData data;
  for (const auto& jelly : _jellies) data.JelliesBlockData.Add(jelly->Data());
  return data;
}

Task<> RegularJellyBoardItem::Collect(JellyCollection collection) {
  std::vector<Task<>> tasks;
  for (const auto& leaving : collection.Leaving) tasks.push_back(CollectBlock(leaving, collection.ShowMerge));
  if (collection.Regrows) tasks.push_back(ExpandRemainingJellies(collection.Grown));
  co_await WhenAll(std::move(tasks));
  // The flights are handed to the board instead of awaited here, so this task can end while robots
  // are in the air. Taking the last block makes IsCollected true, which lets the container drop
  // the item.
  for (const auto robot : collection.Robots)
    _board->CacheCollectionEndAnimationTask(TakeBlock(robot).CollectRobot());
}

Task<> RegularJellyBoardItem::CollectBlock(JellyCollection::LeavingBlock leaving, bool showMerge) {
  AbstractJellyBlock& block = TakeBlock(leaving.Origin);
  // Read before the wait, because the block is destroyed once it has splashed.
  const JellyTargetTypes goal = block.Data().Goal();
  co_await block.CollectJelly(leaving.MatchDirection, showMerge);
  _board->CountGoalAtOnce(goal);
}

Task<> RegularJellyBoardItem::ExpandRemainingJellies(JellyBlocks grown) {
  co_await DelayMs(kRegrowthDelayMs);
  std::vector<Task<>> growths;
  // The view is looked up by the origin of the grown block, so growth must keep the origin that
  // the view shows now.
  for (const auto& block : grown) growths.push_back(BlockOf(block.Origin()).Expand(block));
  co_await WhenAll(std::move(growths));
}

void RegularJellyBoardItem::Bounce(float startDelay) {
  for (const auto& jelly : _jellies) jelly->Bounce(startDelay);
}

void RegularJellyBoardItem::PlayFallFaceAnim() {
  Feedback::Play(AudioName::JellyDropSfx, VibrationName::ButtonPress);
  for (const auto& jelly : _jellies) jelly->PlayFallFaceAnimation();
}

void RegularJellyBoardItem::SetCaged(bool caged) {
  for (const auto& jelly : _jellies) caged ? jelly->InsetFace() : jelly->RestoreFace();
}

AbstractJellyBlock& RegularJellyBoardItem::BlockOf(JellyPosition origin) const {
  for (const auto& jelly : _jellies) {
    if (jelly->Data().Origin() == origin) return *jelly;
  }
  throw InvalidOperationError("No jelly block is shown on that quadrant.");
}

AbstractJellyBlock& RegularJellyBoardItem::TakeBlock(JellyPosition origin) {
  AbstractJellyBlock& block = BlockOf(origin);
  // Drops the handle but not the node, so the returned reference stays usable for the departure
  // animation.
  std::erase(_jellies, Handle<AbstractJellyBlock>(block));
  return block;
}

}  // namespace Tamsel
