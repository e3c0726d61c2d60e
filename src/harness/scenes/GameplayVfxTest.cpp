/*
 * Drives the classic board's effects from keys and buttons, mostly as detached tasks, so several
 * can overlap. Reset fills _blocks, and the breaking effects take the whole list out before they
 * start, so no block is broken by two of them. Blocks that only need clearing later go into
 * _newBlocks, which the next reset destroys. The collecting calls share one _boardAnimations
 * object.
 */
#include "harness/scenes/GameplayVfxTest.h"

#include "classic/items/BlockBoardItem.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
using Classic::kWorldUnit;
using StarTarget = Classic::StarAnimations::SplitedStarAnimationData;

constexpr int kGridSide = 9;
constexpr float kCellSize = 111;
/// The distance between neighbouring cells, in the space of the items' parents.
constexpr float kCellPitch = 102;
// Used twice: as the delay per world unit of distance in BreakBlock, and as the pause before the
// line sweep in ShowEffect.
constexpr int kChainDelayMs = 100;
constexpr Vec2 kCoinTarget = Vec2(0, 4) * kWorldUnit;

// Gives a cell's world position, counted from the corner cell (0, 0). Cell (8, 8) lies 8 * 0.47 =
// 3.76 further along both axes, at (1.868, 2.61) before scaling by kWorldUnit.
Vec2 GridPosition(int column, int row) {
  constexpr Vec2 kCorner(-1.892f, -1.15f);
  constexpr float kPitch = 0.47f;
  return (kCorner + Vec2(column, row) * kPitch) * kWorldUnit;
}

/// Never in the last row or column.
Vec2 RandomGridPosition() {
  // Range leaves out its upper bound, so this yields 0 to 7.
  const int column = EffectsRandom().Range(0, kGridSide - 1);
  return GridPosition(column, EffectsRandom().Range(0, kGridSide - 1));
}

// Each target is drawn independently, so two stars may share a cell.
std::vector<StarTarget> RandomStarTargets() {
  constexpr size_t kStars = 6;
  std::vector<StarTarget> targets(kStars);
  for (auto& target : targets) target.TargetPos = RandomGridPosition();
  return targets;
}

// ShowEffect sorts by this distance and BreakBlock turns it into a delay, so both must use the
// same measure for the blocks to break outwards from the origin.
float UnitsFromOrigin(const Handle<Classic::RegularBoardItem>& block) {
  return glm::length(block->GetNode().WorldPosition()) / kWorldUnit;
}
}  // namespace

void GameplayVfxTest::OnCreate() {
  constexpr int kFrameRate = 60;
  AppEnvironment::Current().TargetFrameRate = kFrameRate;
  _boardAnimations->Initialize(*this);
  // The shared target is in world space, while the effect gets it in the space of its own node.
  _coinAnimation->SetVector("_CoinTarget", _coinAnimation->GetNode().ToLocal(kCoinTarget));
  Keep(_items.SubscribeToCollectionEvent([this](const Classic::BoardItem& item) {
    if (item.Data().Type == Classic::BoardItemType::Mail)
      _lettersText->SetText(std::to_string(--_lettersLeft));
  }));
  CreateGlows();
  CreateGrass();
  // Done here as well as in Reset, so that the mailbox key has an item to hit before the first
  // reset.
  ReplaceMailbox();

  OnPress("R", "Reset (start here)", [this] { Reset(); });
  OnPress("Q", "Highlight", [this] { Anticipate(); });
  OnPress("A", "Break the blocks", [this] { ShowEffect().Detach(); });
  OnPress("G", "Break the vase", [this] { GrassAnimation2().Detach(); });
  OnPress("M", "Hit the mailbox", [this] { HitMailbox(); });
  OnControl("GoalStars", [this] { GoalStarCollect().Detach(); });
  OnControl("SendCoins", [this] { ShowCoinAnimation().Detach(); });
  OnControl("FillGrid", [this] { BlockPlaceTest(); });
}

// Mail is the one type with a goal in this scene; the others get null.
Node* GameplayVfxTest::GetTargetGoalItem(Classic::BoardItemType type) {
  return type == Classic::BoardItemType::Mail ? &*_mailGoal : nullptr;
}

void GameplayVfxTest::Reset() {
  constexpr Vec2 kCurtainSize(213, 221);
  // Unbroken blocks stay where they are; a new set is made only once the list has been emptied.
  if (_blocks.empty()) CreateBlocks();
  for (const auto& block : std::exchange(_newBlocks, {})) block->Destroy();
  _grassVase = _items.Create("grassvase", *_grassVaseContainer, kCellSize);
  for (const auto& grass : _grassItems) grass->Reset();
  // The curtain carries over from one reset to the next for as long as its handle is valid, and so
  // keeps the charges it has received.
  if (!_curtainBoardItem) {
    Node& curtain = _items.Create("curtain_20", *_curtainContainer, kCellSize).GetNode();
    curtain.SetSize(kCurtainSize);
    _curtainBoardItem = curtain.Get<Classic::CurtainBoardItem>();
  }
  ReplaceMailbox();
}

// Makes six blocks and three stars at random cells, which may coincide. Both tokens must produce a
// RegularBoardItem, as CreateBlock fetches that component.
void GameplayVfxTest::CreateBlocks() {
  for (const char* token : {"block", "block", "star", "block", "block", "star", "block", "star", "block"}) {
    _blocks.push_back(CreateBlock(token, RandomGridPosition()));
    _blocks.back()->ToggleCanvasOverrideSorting(false);
  }
}

void GameplayVfxTest::CreateGlows() {
  constexpr float kFirstX = -410;
  for (int column = 0; column < kGridSide; ++column) {
    // The nine glows run from x = -410 to -410 + 8 * 102 = 406.
    _glowContent->Instantiate("harness/Glow")
        .SetPosition({kFirstX + kCellPitch * static_cast<float>(column), 0});
  }
}

void GameplayVfxTest::CreateGrass() {
  // The middle one comes first: the tufts set off from there.
  for (const int y : {0, -1, 1}) {
    for (const int x : {0, -1, 1}) {
      auto& grass =
          _items.Create("grass", *_grassContainer, kCellSize).GetNode().Get<Classic::GrassBoardItem>();
      grass.ToggleCanvasOverrideSorting(false);
      // Offsets of -1, 0 and 1 put the tufts at -102, 0 and 102 on each axis.
      grass.GetNode().SetPosition(Vec2(x, y) * kCellPitch);
      _grassItems.emplace_back(grass);
    }
  }
}

void GameplayVfxTest::ReplaceMailbox() {
  // Tasks of the old mailbox are cancelled before its node is destroyed, so that they don't go on
  // working on it.
  if (_mailBoardItem) _mailBoardItem->CancelTasks();
  _mailContainer->DestroyChildren();
  _mailBoardItem = _items.Create("mail_20", *_mailContainer, kCellSize);
  // The counter starts from the new item's own hits, and the collection event registered in
  // OnCreate counts it down.
  _lettersLeft = _mailBoardItem->Data().HitsLeft;
  _lettersText->SetText(std::to_string(_lettersLeft));
}

GameplayVfxTest::Block GameplayVfxTest::CreateBlock(std::string_view token, Vec2 position) {
  Node& block = _items.Create(token, *_content, kCellSize).GetNode();
  block.SetWorldPosition(position);
  return block.Get<Classic::RegularBoardItem>();
}

// The block is not recorded here. The caller must put it in _newBlocks, for the next reset to
// clear, or in _blocks, for the next effect to break.
GameplayVfxTest::Block GameplayVfxTest::CreateNewBlock(Vec2 position) {
  const Block block = CreateBlock("block", position);
  block->GetNode().Get<Classic::BlockBoardItem>().PlayCreateAnimation().Detach();
  return block;
}

void GameplayVfxTest::Anticipate() {
  constexpr float kFadeSeconds = 0.2f;
  // ShowEffect returns early without blocks and would not put the glows out, so they are not lit
  // either.
  if (_blocks.empty()) return;
  for (Node* glow : _glowContent->Children()) Tweens::Fade(*glow, 1, kFadeSeconds);
  for (const auto& block : _blocks) block->ToggleHighlight({Classic::CellHighlightType::MatchedRegularBlock});
}

Task<> GameplayVfxTest::ShowEffect() {
  constexpr size_t kCurtainCharges = 5;
  // Taking the list at once makes a second press during the effect find nothing to break.
  auto blocks = std::exchange(_blocks, {});
  if (blocks.empty()) co_return;
  for (Node* glow : _glowContent->Children()) {
    // A fade still running would raise the alpha again after it is set to zero.
    Tweens::Kill(*glow);
    glow->SetAlpha(0);
  }

  // Forgets the particles that earlier blocks left over, so that the curtain's come from these.
  _boardAnimations->Initialize(*this);
  // Nearest first, so that the rank grows with the distance.
  std::ranges::stable_sort(blocks, {}, UnitsFromOrigin);
  for (int rank = 0; const auto& block : blocks) {
    // Each block goes to index 0 in turn and pushes the earlier ones back, so the nearest ends up
    // behind the farther ones in sibling order.
    block->GetNode().SetSiblingIndex(0);
    BreakBlock(block, rank++).Detach();
  }
  _boardAnimations->ShowTheBreakingVfx().Detach();
  const auto land = [this](const StarTarget& star) {
    _newBlocks.emplace_back(CreateNewBlock(star.TargetPos)->GetNode());
  };
  _boardAnimations->SendStar(RandomStarTargets(), {}, land).Detach();
  // Sends one charge per broken block, up to five: nine blocks give five charges, three give
  // three. Without a curtain there are none.
  for (size_t i = 0; _curtainBoardItem && i < std::min(kCurtainCharges, blocks.size()); ++i) {
    ChargeCurtain(_curtainBoardItem).Detach();
  }
  co_await DelayMs(kChainDelayMs);
  co_await SweepLine();
}

// The delay is 100 ms per world unit plus 1 ms per rank: distance 1.5 at rank 2 gives 152 ms,
// passed on as 0.152. After ShowEffect's sort, the rank keeps blocks at equal distances from
// sharing a delay.
Task<> GameplayVfxTest::BreakBlock(Block block, int rank) {
  const float delayMs = std::trunc(UnitsFromOrigin(block) * kChainDelayMs + static_cast<float>(rank));
  return block->CollectBoardItem({.BoardAnimations = _boardAnimations, .Delay = delayMs / 1000, .Hits = 1});
}

Task<> GameplayVfxTest::ChargeCurtain(Handle<Classic::CurtainBoardItem> curtain) {
  co_await _boardAnimations->CreateMiniBlockParticles(curtain->ChargeTarget());
  // Several charges travel at once, and the curtain may be gone by the time this one arrives, so
  // the handle is tested again after the wait.
  if (curtain) co_await curtain->CollectBoardItem({.BoardAnimations = _boardAnimations});
}

Task<> GameplayVfxTest::SweepLine() {
  constexpr float kLineSeconds = 0.5f;
  _line->GetNode().SetActive(true);
  // The fill rushes ahead while the line fades late: halfway through, the fill is 0.875 and the
  // alpha is still 0.875.
  const auto show = [this](float time) {
    _line->SetFill(Evaluate(Ease::OutCubic, time));
    _line->SetAlpha(1 - Evaluate(Ease::InCubic, time));
  };
  // Sets the starting look at once, as the last sweep left the line full and transparent.
  show(0);
  // The curves are applied inside show, so the tween itself must stay linear or the time would be
  // eased twice.
  return Tweens::Value(*_line, 0, 1, kLineSeconds, show).SetEase(Ease::Linear);
}

Task<> GameplayVfxTest::GrassAnimation2() {
  constexpr int kBreakMs = 200;
  // Emptying the handle lets each vase break only once.
  const auto vase = std::exchange(_grassVase, {});
  if (!vase) co_return;
  vase->CollectBoardItem({.BoardAnimations = _boardAnimations, .Hits = 0}).Detach();
  _boardAnimations->ShowTheBreakingVfx().Detach();
  co_await DelayMs(kBreakMs);
  // CreateGrass puts the middle tuft first, so the front item marks the centre from which the
  // others are timed.
  const Vec2 centre = _grassItems.front()->GetNode().WorldPosition();
  for (const auto& grass : _grassItems) grass->PlayCreateAnimation(centre).Detach();
  _grassParticlesVisual->SendEvent("Grass");
}

void GameplayVfxTest::HitMailbox() {
  // The upper bound is excluded, so a press deals one or two hits.
  _mailBoardItem->CollectBoardItem({.BoardAnimations = _boardAnimations, .Hits = EffectsRandom().Range(1, 3)})
      .Detach();
}

Task<> GameplayVfxTest::GoalStarCollect() {
  constexpr Vec2 kStart = Vec2(1, 4) * kWorldUnit;
  constexpr int kPauseMs = 500;
  // Blocks from the last reset are handed over for clearing, not broken here. That leaves _blocks
  // free for the ones that the landing stars create.
  for (const auto& block : std::exchange(_blocks, {})) _newBlocks.emplace_back(block->GetNode());
  co_await _boardAnimations->SendGoalStars(kStart, RandomStarTargets(), [this](const StarTarget& star) {
    EngineLog().Info("hit");
    _blocks.push_back(CreateNewBlock(star.TargetPos));
  });
  EngineLog().Info("All tasks complete");
  co_await DelayMs(kPauseMs);
  // The list is read only after the pause. If ShowEffect took the blocks meanwhile, nothing is
  // left to break here. The rank follows the order in the list, without a sort by distance.
  for (int rank = 0; const auto& block : std::exchange(_blocks, {})) BreakIntoCoin(block, rank++).Detach();
  _boardAnimations->ShowTheBreakingVfx().Detach();
}

Task<> GameplayVfxTest::BreakIntoCoin(Block block, int rank) {
  // Read before the break, since the block may no longer exist afterwards.
  const Vec2 position = block->GetNode().WorldPosition();
  co_await BreakBlock(block, rank);
  _boardAnimations->SendCoinToReward(position, kCoinTarget);
}

Task<> GameplayVfxTest::ShowCoinAnimation() {
  constexpr int kCoins = 10;
  std::vector<Task<>> coins;
  coins.reserve(kCoins);
  // The flights overlap: coin 0 leaves at 0 ms and lands at 900, just as coin 9 leaves, and that
  // one lands at about 1800.
  for (int index = 0; index < kCoins; ++index) coins.push_back(SendCoin(index));
  co_await WhenAll(std::move(coins));
  EngineLog().Info("AllComplete");
}

Task<> GameplayVfxTest::SendCoin(int index) {
  constexpr int kIntervalMs = 100, kFlightMs = 900;
  co_await DelayMs(index * kIntervalMs);
  EngineLog().Info("Sent");
  _coinAnimation->SendEvent("CollectCoin");
  // The landing is timed here, not reported by the effect, so changing the flight time in one
  // place leaves the other as it was.
  co_await DelayMs(kFlightMs);
  EngineLog().Info("CoinHit");
}

void GameplayVfxTest::BlockPlaceTest() {
  // Cells are numbered row by row: cell 10 is column 1, row 1. All 81 copies go into _newBlocks,
  // so the next reset removes them.
  for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
    Node& copy = _newBlock->CloneInto(*_newBlock->Parent());
    copy.SetActive(true);
    copy.SetWorldPosition(GridPosition(cell % kGridSide, cell / kGridSide));
    _newBlocks.emplace_back(copy);
  }
}

}  // namespace Tamsel
