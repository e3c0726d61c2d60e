/*
 * Checks the shared retry helper for server writes: network failures are repeated up to five
 * times, other failures are reported at once, and neither reaches the caller as an exception.
 */
#include "core/Constants.h"
#include "support/CoreServicesFixture.h"

namespace Tamsel {
namespace {

using namespace testing;

struct ServerRetryTest : CoreServicesFixture {
  void Spend(int lives) {
    // The call is passed as a function so that each attempt can start it anew; the text before it
    // becomes part of the log messages.
    Await(Constants::UpdateServerAsync(
        "spend energy", [=, this] { return backend.energy.SpendEnergyAsync("lives", lives); }));
  }
};

TEST_F(ServerRetryTest, AWriteWhoseAnswersAreLostIsAppliedOnce) {
  // Two requests arrive but their answers are lost, and the third is answered. The player still
  // loses one life, going from 5 to 4.
  backend.network.LoseNext(Loss::Answer, 2);
  Spend(1);
  EXPECT_EQ(backend.admin.Player().lives, 4);
  EXPECT_THAT(log.warnings, ElementsAre("Failed to spend energy due to network error (1 / 5)",
                                        "Failed to spend energy due to network error (2 / 5)"));
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_EQ(CrashReports(), 0);
}

TEST_F(ServerRetryTest, FiveNetworkFailuresGiveFiveWarningsOneErrorAndNoThrow) {
  backend.network.SetOff();
  Spend(1);
  EXPECT_THAT(log.warnings, AllOf(SizeIs(5), Contains(EndsWith("(5 / 5)"))));
  EXPECT_THAT(log.errors, ElementsAre(StartsWith("Failed to spend energy due to network error: ")));
  EXPECT_EQ(CrashReports(), 1);
}

TEST_F(ServerRetryTest, OtherFailuresAreNotRetried) {
  // Asks for more than the 5 lives available, so the server refuses, which is not a network
  // failure.
  Spend(6);
  Await(Constants::UpdateServerAsync("update stats", []() -> Task<> { throw ArgumentError("early"); }));
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre(StartsWith("Failed to spend energy, error: "),
                                      "Failed to update stats, error: early"));
  // One crash report for each operation that failed for good.
  EXPECT_EQ(CrashReports(), 2);
}

}  // namespace
}  // namespace Tamsel
