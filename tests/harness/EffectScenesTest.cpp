/*
 * Drives the effect scenes by keys and taps and checks the nodes, texts, clips and particles on
 * the stage. A parameterised test gives scenes random input and leaves it to the harness to fail
 * on a logged error; the tests after it follow one scene each, step by step. Press returns without
 * waiting for what a key starts, so it serves where an effect is looked at half way, followed by
 * Wait, RunUntil or Settle.
 */
#include "board/view/boosters/BoosterFirework.h"
#include "classic/effects/Flight.h"
#include "classic/items/BlockBoardItem.h"
#include "classic/items/CurtainBoardItem.h"
#include "classic/items/GrassVaseBoardItem.h"
#include "classic/items/StarBoardItem.h"
#include "events/ui/rewards/RevealedReward.h"
#include "harness/HarnessPlaytest.h"
#include "harness/scenes/EffectScenes.h"
#include "platform/engine/scene/SceneLoader.h"

namespace Tamsel {
namespace {

using namespace testing;
using Classic::BlockBoardItem, Classic::CurtainBoardItem, Classic::GrassVaseBoardItem, Classic::StarBoardItem;

std::string TextOf(std::string_view label) { return HarnessPlaytest::At(label).Get<Label>().Text(); }

class AnyOrderOfKeysTest : public TestWithParam<std::string_view> {};

TEST_P(AnyOrderOfKeysTest, LogsNoError) {
  HarnessPlaytest game({.scene = std::string(GetParam())});
  ASSERT_EQ(SceneLoader::Current().ActiveName(), GetParam());
  std::vector<std::string> keys;
  // The keys are read from the hints that the scene itself shows, so a key added there is pressed
  // here without a change to the test.
  for (const Node* hint : game.At("Keys").Children()) keys.push_back(hint->At("Key").Get<Label>().Text());
  // A scene without keys must say so exactly once, and one with keys must not say it at all.
  EXPECT_THAT(game.Texts(), Contains("This scene has no keys.").Times(keys.empty() ? 1 : 0));

  // The points are taken once, before the first press. Later taps land where a button stood at the
  // start, even if it has moved or gone since.
  const auto controls = Sight::Buttons(Stage::Current());
  constexpr float kPauses[] = {0, 0, 0.1f, 0.3f, 0.7f};
  // Four keys give 60 presses. With no keys the loop doesn't run, so Pick is never given an empty
  // list.
  for (size_t press = 0; press < 15 * keys.size(); ++press) {
    game.Press(game.Random().Pick(keys));
    game.Wait(game.Random().Pick(kPauses));
    if (game.Random().Range(0, 4) == 0)
      game.TapAt(controls.empty() ? Vec2(0) : game.Random().Pick(controls).point);
  }
  // What the last presses started must end while the harness still lives, or its errors would go
  // unseen.
  game.Settle();
}

// The range ends before kSplash, since that scene leads on into the game and would fail the check
// of the active scene's name. Names listed after it are left out as well.
INSTANTIATE_TEST_SUITE_P(, AnyOrderOfKeysTest,
                         ValuesIn(EffectScenes::kNames.begin(),
                                  std::ranges::find(EffectScenes::kNames, EffectScenes::kSplash)),
                         [](const auto& info) { return std::string(info.param); });

TEST(EffectScenesTest, TheSplashLeadsIntoTheGame) {
  HarnessPlaytest game({.scene = "SimpleLoadSplash"});
  EXPECT_EQ(SceneLoader::Current().ActiveName(), "JellyGameplayScene");
}

TEST(EffectScenesTest, BlocksBreakOutwardAndTheirStarsMakeSixNewOnes) {
  HarnessPlaytest game({.scene = "GameplayVfxTest"});
  for (const char* early : {"key A", "key Q", "key G"}) game.Run(early);
  EXPECT_EQ(game.At("Blocks").ChildCount(), 0);

  // Six and three make up the nine children that the later rounds expect after this key.
  game.Run("key R");
  EXPECT_EQ(game.Count<BlockBoardItem>(), 6);
  EXPECT_EQ(game.Count<StarBoardItem>(), 3);
  game.Run("key Q");
  EXPECT_EQ(game.At("Glows").Child(8).Alpha(), 1);
  for (const Node* block : game.At("Blocks").Children()) EXPECT_GT(block->Scale().x, 1);

  game.Press("A");
  const Node& blocks = game.At("Blocks");
  // Handles turn false when their node is destroyed, which is how the test sees a block break. A
  // plain reference would dangle.
  const Handle<Node> farthest = blocks.Child(0), nearest = blocks.Child(8);
  EXPECT_GT(glm::length(farthest->WorldPosition()), glm::length(nearest->WorldPosition()));
  game.RunUntil([&] { return !nearest; }, "the nearest block to break");
  EXPECT_TRUE(farthest);
  game.Settle();
  EXPECT_EQ(blocks.ChildCount(), 6);
  EXPECT_EQ(game.Count<StarBoardItem>(), 0);
  EXPECT_EQ(game.At("Glows").Child(8).Alpha(), 0);
  EXPECT_EQ(game.At("Line").Get<Image>().Fill(), 1);
  EXPECT_EQ(TextOf("Curtains/Count"), "15");

  // The count stands at 15. If each round takes five, as from 20 to 15, it goes to 10, 5 and 0,
  // where the curtain item is gone; only the next R brings back 20.
  for (int round = 0; round < 3; ++round) {
    game.Run("key R");
    EXPECT_EQ(blocks.ChildCount(), 9);
    game.Run("key A");
  }
  EXPECT_EQ(game.Count<CurtainBoardItem>(), 0);
  game.Run("key R");
  EXPECT_EQ(TextOf("Curtains/Count"), "20");
}

TEST(EffectScenesTest, TheVaseSowsGrassAndTheMailboxSendsLetters) {
  HarnessPlaytest game({.scene = "GameplayVfxTest"});
  game.Run("key M");
  // One or two letters may have left, so both counts pass, and R must fill up to 20 from either.
  EXPECT_THAT(TextOf("Letters"), AnyOf("18", "19"));
  game.Run("key R");
  EXPECT_EQ(TextOf("Letters"), "20");

  // The reference is held across the key G, so the grass has to grow from 0 to 1 in this very node
  // and not in a new one.
  const Node& tuft = game.At("Lawn").Child(8).At("Content").Child(0);
  EXPECT_EQ(game.Count<GrassVaseBoardItem>(), 1);
  EXPECT_EQ(tuft.Scale().x, 0);
  game.Run("key G");
  EXPECT_EQ(game.Count<GrassVaseBoardItem>(), 0);
  EXPECT_FLOAT_EQ(tuft.Scale().x, 1);
}

TEST(EffectScenesTest, TheBoardScenesButtons) {
  HarnessPlaytest game({.scene = "GameplayVfxTest"});
  game.TapAt(game.At("GoalStars").WorldPosition());
  game.RunUntil([&] { return game.Count<BlockBoardItem>() == 6; }, "six blocks");
  game.RunUntil([&] { return game.Count<BlockBoardItem>() == 0; }, "them to break");
  // Counted as soon as the last block is gone, while the six flights are still on the stage.
  EXPECT_EQ(game.Count<Classic::Flight>(), 6);

  game.TapAt(game.At("SendCoins").WorldPosition());
  game.Wait(0.5f);
  EXPECT_GT(game.At("CoinFly").Get<EffectGraph>().ParticleCount(), 0);

  game.Tap("FillGrid");
  EXPECT_EQ(game.At("Copies").FindAllInChildren<Image>().size(), 81);
  game.Run("key R");
  EXPECT_EQ(game.At("Copies").FindAllInChildren<Image>().size(), 0);
  EXPECT_EQ(game.At("Blocks").ChildCount(), 9);
}

TEST(EffectScenesTest, AwardsWaitForATapButBlocksClaimThemselves) {
  HarnessPlaytest game({.scene = "MainMenuAnimationTest"});
  // A tap claims whatever award is open. The first call comes before any award and checks that a
  // tap on nothing does no harm.
  const auto tap = [&] {
    game.TapAt(Vec2(0));
    game.Settle();
    EXPECT_EQ(game.Count<RevealedReward>(), 0);
  };
  tap();
  game.Run("key A");
  EXPECT_EQ(game.Count<RevealedReward>(), 1);
  tap();
  game.Run("key D");
  EXPECT_THAT(game.Count<RevealedReward>(), AllOf(Ge(2), Le(6)));
  tap();

  // No tap follows until the count has been checked, so the reward seen at 0.4 seconds must have
  // been claimed by the blocks themselves.
  game.Press("F");
  game.Wait(0.4f);
  EXPECT_THAT(game.Texts(), Contains("200"));
  game.Settle();
  EXPECT_EQ(game.Count<RevealedReward>(), 0);
  tap();

  // The blocks' claim must not take the award that has replaced them.
  game.Press("F");
  game.Run("key A");
  EXPECT_EQ(game.Count<RevealedReward>(), 1);
  tap();

  game.Press("S");
  EXPECT_EQ(FindOnStage<RevealedReward>()->GetNode().FindInChildren<Rig>()->CurrentClip(), "ShowNewReward");
}

TEST(EffectScenesTest, TheRocketsLandOnTheirTargetsAndAreReloaded) {
  HarnessPlaytest game({.scene = "TestObstacleBreakAnimationController"});
  const Handle<BoosterFirework> first = FindOnStage<BoosterFirework>();
  const Handle<Node> rocket = game.At("Rockets").Child(1);
  game.Press("Space");
  // Only the model is switched off at the burst; the rocket's node stays, so its position can
  // still be measured against the item with the same index.
  game.RunUntil([&] { return !rocket->At("Model").IsActive(); }, "the rocket to burst");
  EXPECT_LT(glm::distance(rocket->WorldPosition(), game.At("Items").Child(1).WorldPosition()), 150);
  game.Settle();
  // The first firework is gone and yet one is counted, so the one on the stage is its replacement.
  EXPECT_FALSE(first);
  EXPECT_EQ(game.Count<BoosterFirework>(), 1);
}

TEST(EffectScenesTest, TheSupernovaStarShowsWhenItsFlareLands) {
  HarnessPlaytest game({.scene = "SupernovaMainmenuHit"});
  const Node& star = game.At("Stars").Child(0);
  // The second round shows that a new flight hides the star again. In each round it must appear
  // between 0.9 and 1.05 seconds after the press.
  for (int hit = 0; hit < 2; ++hit) {
    game.Press("A");
    game.Wait(0.9f);
    EXPECT_FALSE(star.IsActiveInTree());
    EXPECT_GT(game.At("Flight").Get<EffectGraph>().ParticleCount(), 0);
    game.Wait(0.15f);
    EXPECT_TRUE(star.IsActiveInTree());
    EXPECT_EQ(FindOnStage<Rig>()->CurrentClip(), "SupernovaHit");
  }
}

TEST(EffectScenesTest, TheRewardIconHopsAndThenFliesOff) {
  HarnessPlaytest game({.scene = "MainMenuRewardAnimations"});
  const Node& gift = game.At("Gift");
  game.Wait(0.4f);
  EXPECT_EQ(gift.Position().y, 0);
  game.Press("A");
  game.Wait(0.4f);
  EXPECT_GT(gift.Position().y, 0);
  game.Press("S");
  // Read in the middle of the hop. An equal position 0.55 seconds later shows that S stops the
  // gift there while the icon flies on alone.
  const Vec2 pose = gift.Position();
  game.Wait(0.55f);
  EXPECT_EQ(gift.Position(), pose);
  EXPECT_EQ(game.At("RewardIcon").WorldPosition(), Vec2(-384, 384));
}

TEST(EffectScenesTest, TheLevelEndPlaysOnTheKeysReleaseAndAgainAfterHiding) {
  HarnessPlaytest game({.scene = "GameEndAnimationTest"});
  const Node& emblem = game.At("Emblem");
  // The key goes down and up in two separate sends, because the emblem must stay hidden until the
  // release.
  game.Send(KeyInput{.key = "A"});
  EXPECT_FALSE(emblem.IsActiveInTree());
  game.Send(KeyInput{.key = "A", .released = true});
  EXPECT_TRUE(emblem.IsActiveInTree());
  game.Run("key R");
  EXPECT_FALSE(emblem.IsActiveInTree());
  game.Press("A");
  // Being visible isn't enough after R: the rig has to play again from its earlier use.
  EXPECT_TRUE(emblem.IsActiveInTree() && emblem.Get<Rig>().IsPlaying());
}

}  // namespace
}  // namespace Tamsel
