#include "BackendFixture.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;

class AccountTest : public BackendFixture {
 protected:
  /// Signs in as the game does: from the stored tokens when there are any.
  GameServerService& NewLaunch() {
    auto& server = be.systems.Emplace<GameServerService>(
        log, be.backend, ServerEndpoint{}, [this](GameServerClient& client) {
          const auto restored = ServerSession::Restore(stored.AuthToken, stored.RefreshToken);
          return restored ? TaskFromResult(*restored) : client.AuthenticateDeviceAsync("test-device", true);
        });
    storing = server.Client().OnSessionUpdated.Subscribe([this](const auto& session) { stored = session; });
    return server;
  }

  ServerSession stored = be.server.Session();
  Subscription storing;
};

TEST_F(AccountTest, OnlyTheFirstSignInOfADeviceCreates) {
  EXPECT_TRUE(be.server.Session().Created);
  const auto again = Await(be.server.Client().AuthenticateDeviceAsync("test-device", true));
  EXPECT_FALSE(again.Created);
  EXPECT_EQ(again.UserId, be.server.UserId());
  EXPECT_EQ(RefusalOf(be.server.Client().AuthenticateDeviceAsync("other", false)), Refusal::NotFound);
}

TEST_F(AccountTest, ARestoredSessionNeedsTheServer) {
  auto& server = NewLaunch();
  be.network.SetOff();
  EXPECT_THROW(Await(server.InitializeAsync()), NetworkError);
  be.network.SetOn();
  Await(server.InitializeAsync());
  EXPECT_FALSE(server.Session().Created);
  EXPECT_EQ(server.Session().Username, be.server.Session().Username);
}

TEST_F(AccountTest, TheServerChecksTokens) {
  const auto getAccount = [this](std::string token) {
    return RefusalOf(be.backend.SendAsync({{}, "account.get", "{}", std::move(token)}));
  };
  EXPECT_EQ(getAccount(stored.AuthToken), std::nullopt);
  for (const auto& token : {std::string(), stored.UserId + ".9999999999.00", stored.RefreshToken,
                            be.liveOps.Client().Session().AuthToken}) {
    EXPECT_EQ(getAccount(token), Refusal::Unauthenticated);
  }
  clock.Advance(1h);
  EXPECT_EQ(getAccount(stored.AuthToken), Refusal::Unauthenticated);
}

TEST_F(AccountTest, ASessionIsRefreshedOrReplacedWithoutTheCallerNoticing) {
  auto& server = NewLaunch();
  Await(server.InitializeAsync());
  clock.Advance(2h);
  Await(WhenAll({server.Client().UpdateAccountAsync("First"), server.Client().UpdateAccountAsync("Second")}));
  EXPECT_FALSE(stored.HasExpired(clock.Now()));

  clock.Advance(365 * 24h);
  Await(server.Client().RefreshAccountAsync());
  EXPECT_EQ(server.Session().Username, "Second");
  EXPECT_EQ(Await(be.liveOps.GetFlagsAsync({"Text"})).ValueOf("Text"), "abc");
}

TEST_F(AccountTest, RenamingValidatesAndShowsOnTheLeaderboard) {
  for (const char* name : {"", "  a  ", "twenty-one characters", "<b>Ada</b>", "A\nda"}) {
    EXPECT_EQ(RefusalOf(be.server.Client().UpdateAccountAsync(name)), Refusal::InvalidArgument) << name;
  }
  Await(be.server.Client().UpdateAccountAsync(" Zoë'); DROP TABLE x "));
  Await(be.leaderboards.WriteRecordAsync("user", 1000));
  EXPECT_EQ(Await(be.leaderboards.GetRecordsAsync("user", {})).Records.at(0).Username, "Zoë'); DROP TABLE x");
}

TEST_F(AccountTest, DeletionLeavesNothingAndTheNextLaunchIsANewPlayer) {
  Await(be.economy.GrantAsync({{"coins", 50}}));
  Await(be.liveOps.Client().SendEventAsync({"before"}));
  const auto deletion = be.server.Client().DeleteAccountAsync();
  const auto onItsWay = be.economy.RefreshAsync();
  // This one renews the session first, which the closed account refuses.
  clock.Advance(2h);
  const auto renewing = be.economy.RefreshAsync();
  Await(deletion);
  // What the game still asks on its way out ends quietly, and so does what it asked as the account closed.
  EXPECT_THROW(Await(onItsWay), OperationCancelled);
  EXPECT_THROW(Await(renewing), OperationCancelled);
  EXPECT_THROW(Await(be.economy.RefreshAsync()), OperationCancelled);
  Await(be.liveOps.Client().SendEventAsync({"after"}));
  EXPECT_TRUE(be.admin.LiveOpsEvents().empty());

  auto& server = NewLaunch();
  Await(server.InitializeAsync());
  EXPECT_TRUE(server.Session().Created);
  EXPECT_NE(server.UserId(), be.server.UserId());
  EXPECT_EQ(be.admin.Player().coins, 100);
}

TEST_F(AccountTest, ALostAnswerHidesNeitherADeletionNorACreation) {
  be.network.LoseNext(Loss::Answer, 1, "account.delete");
  const auto deletion = be.server.Client().DeleteAccountAsync();
  const auto reading = be.economy.RefreshAsync();
  Await(deletion);
  EXPECT_THROW(Await(reading), OperationCancelled);
  // The session that the first attempt ended was not replaced by one of a new account.
  EXPECT_EQ(RefusalOf(be.server.Client().AuthenticateDeviceAsync("test-device", false)), Refusal::NotFound);

  stored = {};
  auto& server = NewLaunch();
  be.network.LoseNext(Loss::Answer, 1, "account.authenticate");
  EXPECT_THROW(Await(server.InitializeAsync()), NetworkError);
  Await(server.InitializeAsync());
  EXPECT_TRUE(server.Session().Created);
}

TEST_F(AccountTest, ADeletionThatMayHaveGoneThroughMakesNoNewAccountThoughItsRetriesFail) {
  be.network.LoseNext(Loss::Answer, 1, "account.delete");
  be.network.LoseNext(Loss::Request, 4, "account.delete");
  EXPECT_THROW(Await(be.server.Client().DeleteAccountAsync()), NetworkError);

  // The next call finds the account gone, and says so, for the game to leave as after a deletion.
  int closings = 0;
  const auto counting = be.server.Client().OnAccountFoundClosed.Subscribe([&] { ++closings; });
  EXPECT_THROW(Await(be.economy.RefreshAsync()), OperationCancelled);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(RefusalOf(be.server.Client().AuthenticateDeviceAsync("test-device", false)), Refusal::NotFound);
  // Asked again, the deletion is done at once.
  Await(be.server.Client().DeleteAccountAsync());
}

TEST_F(AccountTest, ADeletionThatWasNotAppliedLeavesTheAccountOnceTheSessionLapses) {
  // Offline, no attempt left the device; lost on its way, none reached the backend, which the device cannot
  // know. Either way the account is there, and only the backend can say that it is not.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "every request lost");
    const std::string player = be.server.UserId();
    int closings = 0;
    const auto counting = be.server.Client().OnAccountFoundClosed.Subscribe([&] { ++closings; });
    if (offline) be.network.SetOff();
    if (!offline) be.network.LoseNext(Loss::Request, 5, "account.delete");
    EXPECT_THROW(Await(be.server.Client().DeleteAccountAsync()), NetworkError);
    be.network.SetOn();

    // A week on, the refresh token has lapsed: its refusal is no word that the account was closed.
    clock.Advance(8 * 24h);
    Await(be.economy.RefreshAsync());
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(be.server.UserId(), player);
  }
}

}  // namespace
}  // namespace Ostrel
