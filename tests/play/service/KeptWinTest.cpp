// A win that the device keeps while the line is down counts at once: the home screen shows and Play opens
// the level after it, and the win goes out as soon as the line is back, so that no level is played and paid
// twice while the next one is skipped.
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/service/LevelReservedFile.h"
#include "support/LevelPlay.h"

namespace Tamsel {

namespace {

using namespace testing;

struct KeptWinTest : LevelPlay {
  /// The coins on the result popup of a won level.
  int64_t ShownReward() const {
    const std::vector<std::string> texts = Texts();
    const auto header = std::ranges::find(texts, "You win:");
    EXPECT_NE(header, texts.end());
    return header == texts.end() || header + 1 == texts.end() ? 0 : std::stoll(*(header + 1));
  }
  int Board() { return State()["level"]["number"].get<int>(); }
  bool HasGivenUp() const {
    return std::ranges::any_of(game.Errors(), [](const std::string& line) {
      return line.find("Gave up sending") != std::string::npos;
    });
  }
};

TEST_F(KeptWinTest, ALevelWonOfflineLeadsToTheNextWhateverTheBackendReadsBackMeanwhile) {
  expectedErrors = {"Failed to"};
  Do({"set tutorials done", "set events off", "set level 25", "set coins 2000", "set lives 5", "launch",
      "network off", "play", "autoplay"});
  const int64_t first = ShownReward();
  Do({"home"});
  EXPECT_THAT(Texts(), Contains("Level 26"));
  EXPECT_EQ(Player().level, 25) << "nothing reached the backend";

  // The level lasted long enough for the server's probe to find the line down as well, and the device's
  // network coming back has it look again at once.
  Do({"network on", "wait 2"});
  EXPECT_EQ(Player().level, 26) << "the kept win goes out as soon as the line is back";
  EXPECT_EQ(Player().coins, 2000 + first);

  Do({"play"});
  EXPECT_EQ(Board(), 26);
  // Leaving the level writes the lost life, whose answer reads the stats back.
  Do({"home"});
  EXPECT_THAT(Texts(), Contains("Level 26"));
  EXPECT_EQ(Player().lives, 4);

  Do({"play"});
  EXPECT_EQ(Board(), 26);
  Do({"autoplay"});
  const int64_t second = ShownReward();
  Do({"home", "wait 60"});
  EXPECT_EQ(Player().level, 27);
  EXPECT_EQ(Player().coins, 2000 + first + second);
  EXPECT_THAT(LevelReservedFile(SystemsContainer::Current()->Logger()).Results(), IsEmpty());
}

TEST_F(KeptWinTest, AWinThatTheBackendHasNotBookedCountsThoughItsStatsAreReadBack) {
  expectedErrors = {"Failed to"};
  Do({"set tutorials done", "set events off", "set level 25", "set lives 5", "launch"});
  // The line is up, but no booking of a win gets through.
  game.Network().LoseNext(Loss::Request, 1000, "economy.level_won");
  Do({"play", "autoplay", "home"});
  EXPECT_EQ(Player().level, 25);
  EXPECT_THAT(Texts(), Contains("Level 26"));

  Do({"play"});
  EXPECT_EQ(Board(), 26);
  // Leaving ends the streak, whose answer brings the backend's stats, still at level 25.
  Do({"home"});
  EXPECT_EQ(Player().lives, 4);
  EXPECT_THAT(Texts(), Contains("Level 26"));
  Do({"play"});
  EXPECT_EQ(Board(), 26);
}

TEST_F(KeptWinTest, AWinThatTheBackendHoldsBackForAnEarlierOneIsNotPlayedAgain) {
  expectedErrors = {"Failed to"};
  Do({"set tutorials done", "set events off", "set level 25", "set coins 2000", "set lives 5", "launch"});
  // The win of 25 stays on the device, so the backend holds back that of 26, which comes from a place ahead,
  // and says that it has it.
  game.Network().LoseNext(Loss::Request, RetryPolicies::Network.tries, "economy.level_won");
  Do({"play", "autoplay"});
  const int64_t first = ShownReward();
  Do({"home", "play", "autoplay"});
  const int64_t second = ShownReward();
  Do({"home"});
  EXPECT_EQ(Player().level, 25);
  EXPECT_THAT(Texts(), Contains("Level 27"));
  // Leaving a level brings the backend's stats back, still at level 25.
  Do({"play", "home"});
  EXPECT_THAT(Texts(), Contains("Level 27"));
  Do({"play"});
  EXPECT_EQ(Board(), 27);

  Do({"home", "quit", "launch", "wait 60"});
  EXPECT_EQ(Player().level, 27) << "the held-back win follows the one it waited for";
  EXPECT_EQ(Player().coins, 2000 + first + second);
}

TEST_F(KeptWinTest, AWinAfterOneGivenUpIsBookedWithThoseThatWaitedForIt) {
  expectedErrors = {"Failed to", "Gave up sending the result of level 21"};
  Do({"set tutorials done", "set events off", "set level 21", "set coins 2000", "set lives 5", "launch"});
  constexpr int kTries = RetryPolicies::Network.tries;
  game.Network().LoseNext(Loss::Request, kTries, "economy.level_won");
  Do({"play", "autoplay", "home"});
  // While the device keeps the win of 21, the backend holds back that of 22.
  Do({"play", "autoplay"});
  const int64_t second = ShownReward();
  Do({"home"});
  ASSERT_EQ(Player().level, 21);

  // Every send of 21's win is lost until the device gives it up.
  game.Network().LoseNext(Loss::Request, (RetryPolicies::ResultSends.tries - 1) * kTries,
                          "economy.level_won");
  for (int trip = 0; trip < 2 * RetryPolicies::ResultSends.tries && !HasGivenUp(); ++trip)
    Do({"network off", "wait 2", "network on", "wait 30"});
  ASSERT_TRUE(HasGivenUp());
  EXPECT_THAT(Texts(), Contains("Level 23"));

  Do({"play", "autoplay"});
  const int64_t third = ShownReward();
  Do({"home", "wait 60"});
  EXPECT_EQ(Player().level, 24) << "the levels played are booked, past the one whose win was lost";
  EXPECT_EQ(Player().coins, 2000 + second + third);
  EXPECT_THAT(Texts(), Contains("Level 24"));
}

}  // namespace

}  // namespace Tamsel
