// While the device's storage is full, a won level waits in memory and is tried again after pauses that grow,
// and the player is told of it once in each spell of a full disk.
#include "play/service/ResultQueue.h"
#include "playtest/JellyLevel.h"
#include "support/FullDisk.h"
#include "support/WinEndings.h"

namespace Tamsel {

namespace {

constexpr int kPlayerLevel = 30;

struct StorageFullTest : WinEndings {
  StorageFullTest() { expectedErrors = {"Failed to", "[Storage]"}; }

  /// Wins the level that is being played and goes home; gives whether the player was told that the storage
  /// is full.
  bool WinAndGoHome() {
    JellyLevel::Drop(game, 1);
    Do({"settle", "tap Continue"});
    EXPECT_EQ(Screen(), kHome);
    const std::vector<std::string> texts = Texts();
    const bool told = std::ranges::find(texts, "Storage full") != texts.end();
    if (told) Do({"tap Okay"});
    return told;
  }

  /// The failed tries of the win's stats so far.
  size_t WinTries() const {
    return std::ranges::count_if(
        game.Errors(), [](const std::string& error) { return error.starts_with("Failed to book the win"); });
  }
};

TEST_F(StorageFullTest, ThePlayerIsToldOnceInEachSpellOfAFullDisk) {
  Enter(TestLevel{}, kPlayerLevel);
  {
    const FullDisk full;
    EXPECT_TRUE(WinAndGoHome()) << "the first win of the spell";
    Do({"play"});
    EXPECT_FALSE(WinAndGoHome()) << "a second win while the disk stays full";
  }
  // Once the disk takes the results, the spell is over.
  Do({"wait 70"});
  ASSERT_EQ(Player().level, kPlayerLevel + 2);
  Do({"play"});
  const FullDisk fullAgain;
  EXPECT_TRUE(WinAndGoHome()) << "the first win of a second spell";
}

TEST_F(StorageFullTest, AWinWaitingOnAFullDiskIsTriedAfterPausesThatDoubleUpToAMinute) {
  Enter(TestLevel{}, kPlayerLevel);
  const FullDisk full;
  WinAndGoHome();
  // The seconds at which each try after the level's own end failed.
  std::vector<int> tries;
  size_t seen = WinTries();
  for (int second = 1; second <= 260; ++second) {
    Do({"wait 1"});
    if (WinTries() > std::exchange(seen, WinTries())) tries.push_back(second);
  }
  // Each pause is twice the last, up to a minute. The first ran from the winning move, before the level's end
  // had tried the win, and may have ended on the way home.
  ASSERT_GE(tries.size(), 5) << testing::PrintToString(tries);
  std::vector<int> pauses;
  for (size_t next = 1; next < tries.size(); ++next) pauses.push_back(tries[next] - tries[next - 1]);
  SCOPED_TRACE("the pauses: " + testing::PrintToString(pauses));
  EXPECT_GE(pauses.front(), 2 * ResultQueue::kFirstPauseSeconds - 1);
  for (size_t next = 1; next < pauses.size(); ++next) {
    EXPECT_NEAR(pauses[next], std::min(2.f * pauses[next - 1], ResultQueue::kLongestPauseSeconds), 1);
  }
  EXPECT_NEAR(pauses.back(), ResultQueue::kLongestPauseSeconds, 1);
}

}  // namespace

}  // namespace Tamsel
