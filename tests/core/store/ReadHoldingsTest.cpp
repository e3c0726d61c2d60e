/*
 * Reads the holdings in four ways, each with one call for the lives lost, and compares what was
 * read, returned and logged. The cases share one backend, so each has to leave no loss behind for
 * the next.
 */
#include <gmock/gmock.h>

#include "core/store/ReadHoldings.h"
#include "platform/backend/services/EnergyService.h"
#include "support/TestBackend.h"

namespace Ostrel {
namespace {

using namespace testing;

struct ReadHoldingsTest : Test, TestRuntime {
  TestBackend be{*this};
};

/// What a reading of the holdings does with one lost reading of the lives.
struct Reading {
  const char* name;
  Holdings holdings;
  FailedReads failures;
  // What is expected: whether the new number of lives arrives, and whether a warning is logged.
  bool livesRead, logged;
};

TEST_F(ReadHoldingsTest, EachReadingAsksWhatItNamesAndMeetsALostCallAsItSays) {
  const Reading cases[] = {{"one try", Holdings::All(), FailedReads::OneTry, false, false},
                           {"quietly", Holdings::All(), FailedReads::RetriedQuietly, true, false},
                           {"logged", Holdings::All(), FailedReads::RetriedAndLogged, true, true},
                           {"no lives", Holdings::WalletAndInventory(), FailedReads::OneTry, false, false}};
  be.Refresh();
  int lives = 5;
  for (const auto& reading : cases) {
    SCOPED_TRACE(reading.name);
    // A new number for each case, 4 down to 1, so a value left from an earlier reading cannot pass
    // for a fresh one.
    be.admin.SetLives(--lives);
    be.network.LoseNext(Loss::Request, 1, "energy.get");
    log.warnings.clear();
    const std::exception_ptr failure = Await(ReadAgainAsync(reading.holdings, reading.failures));
    EXPECT_EQ(be.energy.GetEnergy("lives")->Current == lives, reading.livesRead);
    // A reading that does not ask for the lives succeeds, though they stay old.
    EXPECT_EQ(failure == nullptr, reading.livesRead || !reading.holdings.lives);
    EXPECT_EQ(log.warnings.empty(), !reading.logged);
    // A loss that no reading met goes to the next one.
    if (!reading.holdings.lives) Await(ErrorOf(be.energy.RefreshAsync()));
  }
}

}  // namespace
}  // namespace Ostrel
