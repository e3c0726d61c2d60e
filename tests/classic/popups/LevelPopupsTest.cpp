/*
 * Opens the classic popups over a test backend and checks what they say and answer. Show gives a
 * popup its data before asking it, and hands back a task that ends with the answer. A test then
 * reads the texts, presses a button by name or lets time pass, and awaits the task last.
 */
#include <gmock/gmock.h>

#include "classic/popups/BuyBoosterPopup.h"
#include "classic/popups/NoLivesPopup.h"
#include "classic/popups/OutOfMovesPopup.h"
#include "classic/popups/WinLosePopup.h"
#include "support/PopupBench.h"
#include "support/TestBackend.h"

namespace Tamsel::Classic {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct ClassicPopupsTest : testing::Test, PopupBench {
  template <class P>
  Task<typename P::Result> Show(const std::string& name, const typename P::PopupData& data) {
    const auto popup = Create<P>("classic/popups/" + name);
    popup->Initialize(data);
    return Ask(popup);
  }

  TestBackend backend{*this};
};

TEST_F(ClassicPopupsTest, OffersFollowTheWalletAndAnswerWithTheirButtons) {
  const auto booster =
      Show<BuyBoosterPopup>("BuyBoosterPopup", {1, "Filler", "Fills a cell.", "500", "booster_filler"});
  // The coins change while the popup is already open, so the 950 below shows that it follows the
  // wallet.
  backend.admin.SetCoins(950);
  Await(backend.economy.RefreshAsync());
  EXPECT_THAT(Texts(), UnorderedElementsAre("Filler", "Fills a cell.", HasSubstr("500"), "950"));
  Press("Action");
  EXPECT_EQ(Await(booster), BuyBoosterInteraction::Buy);

  // Still 950 coins: Buy is only an answer, and the popup itself spends nothing.
  const auto moves = Show<OutOfMovesPopup>("OutOfMovesPopup", {0, "300", 5, true});
  EXPECT_THAT(Texts(), AllOf(Contains("Add 5 moves to continue"), Contains("950")));
  Press("Close");
  EXPECT_EQ(Await(moves), RefillInteraction::Close);
}

TEST_F(ClassicPopupsTest, TheLivesPopupClosesWhenALifeArrivesEvenWhileItOpens) {
  backend.admin.SetLives(0);
  backend.Refresh();
  const auto waiting = Show<NoLivesPopup>("NoLivesPopup", {0, true});
  RunFor(1);
  EXPECT_FALSE(waiting.IsDone());
  // The hour brings a life. One popup has been waiting for it; the other is created afterwards, so
  // the life is there while it opens.
  clock.Advance(std::chrono::hours(1));
  const auto late = Create<NoLivesPopup>("classic/popups/NoLivesPopup");
  late->Initialize({0, true});
  EXPECT_EQ(Await(Ask(late)), RefillInteraction::Close);
  EXPECT_EQ(Await(waiting), RefillInteraction::Close);
}

TEST_F(ClassicPopupsTest, TheResultShowsRewardsOrTheLivesThatAreLeft) {
  const auto won = Show<WinLosePopup>("WinLosePopup", {.HasWon = true, .LevelNumber = 4, .CoinsReward = 30});
  EXPECT_THAT(Texts(), UnorderedElementsAre("Level 4", "30", "Continue"));
  Press("Continue");
  EXPECT_EQ(Await(won), WinLoseInteraction::ActionButton);

  // Infinite lives that end in 3 seconds: the popup first shows a countdown, and once that has run
  // out, the 3 lives of Current.
  const EnergyRecord lives{.Current = 3, .Modifiers = {{"infinite", ToUnixSeconds(UtcNow()) + 3}}};
  Show<WinLosePopup>("WinLosePopup", {.RoundNumber = 1, .LivesEnergy = lives}).Detach();
  EXPECT_THAT(Texts(), AllOf(Contains("Round 1"), Contains("Retry"), Contains(HasSubstr("00:0"))));
  RunFor(3);
  EXPECT_THAT(Texts(), Contains(AllOf(StartsWith("3"), HasSubstr("Left!"))));
}

}  // namespace
}  // namespace Tamsel::Classic
