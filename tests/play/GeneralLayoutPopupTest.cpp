/*
 * Drives the general popup the way a player would: a test fills a PopupData, opens the popup,
 * looks at what is on screen and, where it matters, waits for the answer. Parts left out of the
 * data stay hidden, and the coins text follows the wallet while the popup is open. Countdowns
 * depend on the bench's clock, so their times are set relative to it. A refill that arrives
 * answers by itself, while other popups wait for a button.
 */
#include "play/popups/GeneralLayoutPopup.h"

#include <gmock/gmock.h>

#include "support/PopupBench.h"
#include "support/TestBackend.h"

namespace Tamsel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Answer = GeneralLayoutPopup::InteractionType;
using Icon = GeneralLayoutPopupInfoIcon;

struct GeneralLayoutPopupTest : testing::Test, PopupBench {
  void Prepare(GeneralLayoutPopup::PopupData data) {
    popup = Create<GeneralLayoutPopup>(PopupsResources::GeneralLayoutPopup);
    popup->Initialize(std::move(data));
  }
  void PrepareRefillIn(int seconds) {
    // The refill time is an absolute Unix time, so a negative argument gives one that is already
    // past. On screen, UPDATE_REFILL_TIME in the footer gives way to the time left in minutes and
    // seconds.
    Prepare({.LivesEnergy = EnergyRecord{.Max = 5, .NextRefillTimeSec = ToUnixSeconds(UtcNow()) + seconds},
             .GreenButtonText = "Refill",
             .InfoBoxFooterText = {.BottomText = "in UPDATE_REFILL_TIME"}});
  }
  Icon::SpriteType FirstIcon() const { return popup->GetNode().FindInChildren<Icon>()->Type(); }

  Handle<GeneralLayoutPopup> popup;
};

TEST_F(GeneralLayoutPopupTest, ShowsOnlyTheFilledPartsAndFollowsTheWallet) {
  TestBackend backend(*this);
  Prepare({.HeaderBannerText = "Level 3",
           .BodyHeaderText = "Well Done!",
           .RedButtonText = "Quit",
           .GreenButtonText = "Continue",
           .CoinsCount = "7"});
  const auto answer = Ask(popup);
  // "Well Done!" is missing from the texts because the active WellDone node stands in for it;
  // "Quit" does not appear as text either.
  EXPECT_THAT(Texts(), UnorderedElementsAre("Level 3", "Continue", "7"));
  EXPECT_TRUE(popup->GetNode().At("WellDone").IsActive());

  backend.admin.SetCoins(950);
  Await(backend.economy.RefreshAsync());
  EXPECT_THAT(Texts(), Contains("950"));
  Press("Action");
  EXPECT_EQ(Await(answer), Answer::Action);
}

TEST_F(GeneralLayoutPopupTest, TheCoinsBesideTheFrameComeAndGoWithIt) {
  TestBackend backend(*this);
  Prepare({.GreenButtonText = "Buy", .CoinsCount = "7"});
  const Handle<Node> coins = popup->GetNode().At("Aside");
  EXPECT_EQ(coins->Alpha(), 0);
  const auto answer = Ask(popup);
  EXPECT_EQ(coins->Alpha(), 1);

  Press("Action");
  bool faded = false;
  // The handle turns false once the node is destroyed, which ends the loop. The limit of 60 frames
  // keeps coins that fail to go away from hanging the test.
  for (int frame = 0; coins && frame < 60; ++frame) {
    faded |= coins->Alpha() > 0 && coins->Alpha() < 1;
    Step();
  }
  EXPECT_TRUE(faded);
  EXPECT_FALSE(coins);
  EXPECT_EQ(Await(answer), Answer::Action);
}

TEST_F(GeneralLayoutPopupTest, EveryTypeOfIconHasAPictureAndStaysInsideTheBox) {
  GeneralLayoutPopup::PopupData data{.BodyHeaderText = "Header", .InfoBoxFooterText = {.TopText = "Footer"}};
  // The loop counts up to Lotus, so a type added after it is not covered until this bound moves.
  for (int type = 0; type <= static_cast<int>(Icon::SpriteType::Lotus); ++type) {
    data.IconsList.push_back(
        {{.Type = static_cast<Icon::SpriteType>(type), .LayerType = JellyTargetTypes::Jelly}, "1"});
  }
  Prepare(data);
  Ask(popup).Detach();
  const Rect box = popup->GetNode().At("InfoBox").WorldRect();
  const auto icons = popup->GetNode().FindAllInChildren<Icon>();
  EXPECT_EQ(icons.size(), data.IconsList.size());
  for (const Icon* icon : icons) {
    const Rect rect = icon->GetNode().WorldRect();
    // A rectangle equals its intersection with the box only when it lies wholly inside.
    EXPECT_EQ(rect.Intersection(box), rect);
  }
}

TEST_F(GeneralLayoutPopupTest, TheMovesMedalStandsOnItsLightAndFillsTheBox) {
  Prepare({.BodyHeaderText = "Out of moves!",
           .InfoBoxFooterText = {.TopText = "Add 5 moves to continue."},
           .IconsList = {{{.Type = Icon::SpriteType::Add5Moves, .DataType = Icon::DataType::None}, ""}},
           .Size = GeneralLayoutPopup::PopupSize::Large});
  Ask(popup).Detach();
  const Node& icon = popup->GetNode().FindInChildren<Icon>()->GetNode();
  EXPECT_TRUE(icon.At("PictureRays").IsActive());
  EXPECT_FALSE(icon.At("Rays").IsActive()) << "the shine that the data did not ask for";

  const Node& box = popup->GetNode().At("InfoBox");
  // The area starts with the icons and grows by the active children. Hidden ones are skipped,
  // since they would stretch it without filling anything the player sees.
  Rect content = box.At("Icons").WorldRect();
  for (const Node* part : box.Children())
    if (part->IsActive()) content = content.Union(part->WorldRect());
  EXPECT_GT(content.Size().y, box.WorldRect().Size().y * 0.6f) << "a wide empty band is left";
  EXPECT_EQ(content.Intersection(box.WorldRect()), content);
}

TEST_F(GeneralLayoutPopupTest, TheNextLifeCountsDownAndCloses) {
  PrepareRefillIn(3);
  const auto answer = Ask(popup);
  RunFor(1);
  EXPECT_THAT(Texts(), Contains("in 00:01"));
  EXPECT_EQ(Await(answer), Answer::Close);
}

TEST_F(GeneralLayoutPopupTest, ALifeThatArrivesBeforeAnyoneListensStillCloses) {
  PrepareRefillIn(600);
  const auto answer = popups.AskAsync(popup);
  // The hour away covers the 600 seconds, so the life arrives during the pause. The Close that
  // follows must be kept for the answer and not lost.
  stage.NotifyPause(true);
  clock.Advance(std::chrono::hours(1));
  stage.NotifyPause(false);
  EXPECT_EQ(Await(answer), Answer::Close);
}

TEST_F(GeneralLayoutPopupTest, ARefillTimeInThePastReadsZeroAndLeavesTheChoiceToThePlayer) {
  PrepareRefillIn(-5);
  const auto answer = Ask(popup);
  EXPECT_THAT(Texts(), Contains("in 00:00"));
  Press("Refill");
  EXPECT_EQ(Await(answer), Answer::Action);
}

TEST_F(GeneralLayoutPopupTest, InfiniteLivesGiveWayToTheLostLifeWhenTheyEnd) {
  Prepare({.LivesEnergy = EnergyRecord{.Modifiers = {{"infinite", ToUnixSeconds(UtcNow()) + 2}}},
           .InfoBoxFooterText = {.TopText = "You will lose a life!"},
           .InfoBoxFooterInfiniteLivesText = {{.BottomText = "free for UPDATE_INFINITE_LIVES"}}});
  const auto answer = Ask(popup);
  EXPECT_THAT(Texts(), ElementsAre("00:01", "free for 00:01"));
  EXPECT_EQ(FirstIcon(), Icon::SpriteType::InfiniteLives);

  RunFor(2);
  // When the 2 seconds of infinite lives end, the popup swaps its footer and icon but stays open,
  // unlike the refill countdown, which closes it.
  EXPECT_THAT(Texts(), ElementsAre("You will lose a life!"));
  EXPECT_EQ(FirstIcon(), Icon::SpriteType::LifeLose);
  EXPECT_FALSE(answer.IsDone());
}

}  // namespace
}  // namespace Tamsel
