/*
 * Loses requests and answers on a simulated line and checks that writes still count once, that
 * caches keep up and that a purchase's outcome is told truthfully. A test queues its losses with
 * LoseNext before it makes the call, for whichever call comes next or for one named call. A lost
 * request never reaches the backend, whereas a lost answer leaves the write applied and the client
 * unaware of it. Balances therefore show whether a repeated try was recognised: the player starts
 * with 100 coins, a grant adds one and a crate costs ten.
 */
#include "BackendFixture.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/server/Call.h"
#include "platform/backend/server/Database.h"
#include "platform/base/Json.h"

namespace Ostrel {
namespace {

class NetworkTest : public BackendFixture {
 protected:
  Task<> GrantOne() { return be.economy.GrantAsync({{"coins", 1}}); }
  // Calls GrantOne anew for each try, and the retry scope makes those calls one write to the
  // backend. After five failed tries the network error reaches the caller.
  Task<> RetriedGrant() {
    return WithNetworkRetries([this] { return GrantOne(); });
  }
  // Puts two equal writes into one attempt, so that a repeat must match each with its own earlier
  // try.
  Task<> GrantTwiceInARow() {
    co_await GrantOne();
    co_await GrantOne();
  }
  /// Every try of the next purchase is lost so, and every question about it: it ends not known.
  void LoseEveryTry(Loss loss) {
    be.network.LoseNext(loss, kNetworkTries, "economy.purchase");
    be.network.LoseNext(Loss::Request, kNetworkTries, "request.applied");
  }
};

TEST_F(NetworkTest, AnswersOnALaterFrameAndNotifiesBeforeCompleting) {
  std::vector<int64_t> seen;
  const auto watching =
      be.economy.Subscribe([&](auto& economy) { seen.push_back(economy.Balance("coins")); });
  Step();
  EXPECT_FALSE(runtime.Tasks().IsBusy());
  const auto grant = GrantOne();
  EXPECT_FALSE(grant.IsDone());
  EXPECT_TRUE(runtime.Tasks().IsBusy());
  // The -1 marks completion. It must come after the 101 that the observer sees, so whoever awaits
  // a write finds the cache already up to date.
  grant.SharedState()->Then([&] { seen.push_back(-1); });
  Await(grant);
  EXPECT_THAT(seen, testing::ElementsAre(100, 101, -1));
}

TEST_F(NetworkTest, ARetriedWriteAppliesOnceAndItsTwinAppliesToo) {
  // The two grants share the four losses, so neither can run out of its five tries. They are alike
  // in content and must still count as two writes.
  be.network.LoseNext(Loss::Answer, 4);
  Await(WhenAll({RetriedGrant(), RetriedGrant()}));
  EXPECT_EQ(be.economy.Balance("coins"), 102);

  // Five lost answers use up the tries, so the call fails although its coin was granted. The next
  // call is a write of its own: 102 + 1 + 1 = 104.
  be.network.LoseNext(Loss::Answer, 5);
  EXPECT_THROW(Await(RetriedGrant()), NetworkError);
  Await(RetriedGrant());
  EXPECT_EQ(be.economy.Balance("coins"), 104);
}

TEST_F(NetworkTest, AScopeCoversEachWriteOfAnAttemptButNotThoseOfObservers) {
  const auto counting = be.economy.Subscribe(
      [this](auto&) { be.stats.UpdateStatsAsync({{"notified", 1, StatOperator::Delta}}).Detach(); });
  // Loss::None lets the first grant's answer through, and the second grant's answer is lost. The
  // whole attempt then runs again, repeating both grants without applying them twice. Three
  // answers arrive: the first grant's, its repeat's and the second's repeat's. The observer's own
  // writes fall within these attempts, yet each must count as new.
  be.network.LoseNext(Loss::None, 1, "economy.grant");
  be.network.LoseNext(Loss::Answer, 1, "economy.grant");
  Await(WithNetworkRetries([this] { return GrantTwiceInARow(); }));
  // The observer's writes are detached, so nothing has waited for them yet.
  Step();
  EXPECT_EQ(be.economy.Balance("coins"), 102);
  // At the subscription, and for each of the three answers that arrived.
  EXPECT_EQ(be.stats.PublicStats().At("notified").Value, 4);
}

TEST_F(NetworkTest, WritesUnderALastingIdApplyOnceHoweverOftenTheyAreSentAgain) {
  const std::string lastingId = be.server.Client().NewLastingRequestId();
  // Each call builds a new scope on the same id, as a later run would from a saved one. The first
  // send is applied but fails, and the two after it add nothing, which leaves 101.
  const auto send = [&] { return RetryScope(lastingId).Attempt([this] { return RetriedGrant(); }); };
  be.network.LoseNext(Loss::Answer, 5);
  EXPECT_THROW(Await(send()), NetworkError);
  Await(send());
  Await(send());
  EXPECT_EQ(be.economy.Balance("coins"), 101);
  Await(RetryScope(be.server.Client().NewLastingRequestId()).Attempt([this] { return RetriedGrant(); }));
  EXPECT_EQ(be.economy.Balance("coins"), 102);
}

TEST_F(NetworkTest, NoNumberOfWritesAndEventsMakesTheBackendForgetAWriteThatMayBeSentAgain) {
  const auto flood = [&](const std::function<Task<>()>& send) {
    std::vector<Task<>> calls;
    for (int i = 0; i < 1100; ++i) calls.push_back(send());
    Await(WhenAll(std::move(calls)));
  };
  const std::string lastingId = be.server.Client().NewLastingRequestId();
  const auto sendKept = [&] { return RetryScope(lastingId).Attempt([this] { return GrantOne(); }); };
  // The kept grant is applied here, but the client does not learn of it and will send it again
  // after the flood.
  be.network.LoseNext(Loss::Answer);
  EXPECT_THROW(Await(sendKept()), NetworkError);
  // More writes than any other id is remembered for.
  flood([this] { return be.stats.UpdateStatsAsync({{"taps", 1, StatOperator::Delta}}); });
  LoseEveryTry(Loss::Answer);
  EXPECT_EQ(Await(be.economy.BuyAsync("crate")).Outcome, PurchaseOutcome::NotKnown);
  // The events do not count against the purchase.
  flood([this] { return be.liveOps.Client().SendEventAsync({"tap", clock.Now(), "", {}}); });

  Await(sendKept());
  // 100 + 1 - 10 = 91. Had the grant's id been forgotten, the second sending would have made it
  // 92.
  EXPECT_EQ(be.admin.Player().coins, 91) << "one grant and one crate";
  EXPECT_TRUE(Await(be.economy.SettleLostPurchasesAsync())) << "the crate was bought";

  const auto remembered = [&] {
    int64_t ids = 0;
    be.admin.EditPlayer([&](Call& call) {
      // Ids made under a lasting id start with it and a slash. Comparing the prefix through substr
      // takes it literally, where LIKE would read some characters as wildcards.
      ids = std::stoll(*call.Db().First(
          "SELECT count(*) FROM requests WHERE substr(request_id, 1, length(?1)) = ?1", {lastingId + "/"}));
    });
    return ids;
  };
  EXPECT_EQ(remembered(), 1);
  Await(be.server.Client().ReleaseAsync(lastingId));
  EXPECT_EQ(remembered(), 0) << "released, the kept write's id is forgotten";
}

TEST_F(NetworkTest, ARepeatedWriteAnswersWithTheCurrentState) {
  // The retried grant loses its first answer, and the other grant is applied before the repeat.
  // Answering the repeat with the balance of its first try, 101, would set the cache back.
  be.network.LoseNext(Loss::Answer);
  Await(WhenAll({RetriedGrant(), be.economy.GrantAsync({{"coins", 50}})}));
  EXPECT_EQ(be.economy.Balance("coins"), 151);
}

TEST_F(NetworkTest, OnAFlakyLineWritesAddUpAndTheCacheNeverGoesBack) {
  int64_t highest = 0;
  const auto watching = be.economy.Subscribe([&](EconomyService& economy) {
    // The exchange stores the new balance and hands back the one seen before, so an older answer
    // arriving late fails here.
    EXPECT_GE(economy.Balance("coins"), std::exchange(highest, economy.Balance("coins")));
  });
  be.network.SetFlaky(0.2f);
  std::vector<Task<>> grants;
  for (int i = 0; i < 40; ++i) grants.push_back(RetriedGrant());
  Await(WhenAll(grants));
  EXPECT_EQ(highest, 140);
}

TEST_F(NetworkTest, APurchaseWhoseAnswerIsLostIsChargedOnce) {
  be.network.LoseNext(Loss::Answer);
  EXPECT_EQ(Await(be.economy.BuyAsync("crate")).Outcome, PurchaseOutcome::Made);
  EXPECT_EQ(be.admin.Player().items["crate"], 1);
  EXPECT_EQ(be.economy.Balance("coins"), 90);

  LoseEveryTry(Loss::Answer);
  EXPECT_EQ(Await(be.economy.BuyAsync("crate")).Outcome, PurchaseOutcome::NotKnown);
  // Two crates can be used only if the purchase not known was made as well.
  Await(be.inventory.ConsumeItemsAsync({{"crate", 2}}));
  EXPECT_EQ(Await(be.economy.BuyAsync("crate")).Outcome, PurchaseOutcome::Made);
  EXPECT_EQ(be.admin.Player().items["crate"], 1) << "the goods of the first two, used, and a third";
}

TEST_F(NetworkTest, APurchaseEndsMadeNotMadeOrNotKnownAsTheBackendTells) {
  const auto loseAll = [](int lostQuestions) {
    // Five lost answers use up the purchase's tries, and the client then asks whether it was
    // applied. That question has five tries too: with four lost the last one is answered, with
    // five the outcome stays unknown.
    return [lostQuestions](NetworkConditions& line) {
      line.LoseNext(Loss::Answer, 5, "economy.purchase");
      line.LoseNext(Loss::Request, lostQuestions, "request.applied");
    };
  };
  const struct {
    const char* name;
    int64_t coins;
    std::function<void(NetworkConditions&)> line;
    PurchaseOutcome outcome;
  } cases[] = {
      {"made though every answer was lost", 100, loseAll(4), PurchaseOutcome::Made},
      {"lost on the way, as the backend tells", 100,
       [](auto& line) { line.LoseNext(Loss::Request, 5, "economy.purchase"); }, PurchaseOutcome::NotMade},
      // Offline not one question could be answered: none is needed, as nothing left the device.
      {"offline", 100, [](auto& line) { line.SetOff(); }, PurchaseOutcome::NotMade},
      {"refused for its price", 9, [](auto&) {}, PurchaseOutcome::NotMade},
      {"not known", 100, loseAll(5), PurchaseOutcome::NotKnown},
  };
  for (const auto& purchase : cases) {
    SCOPED_TRACE(purchase.name);
    be.admin.SetCoins(purchase.coins);
    Await(be.economy.RefreshAsync());
    int reports = 0;
    purchase.line(be.network);
    const auto result = Await(be.economy.BuyAsync("crate", [&] { ++reports; }));
    // The cases share one backend, so the line must be back before the next case refreshes.
    be.network.SetOn();
    const bool made = purchase.outcome == PurchaseOutcome::Made;
    EXPECT_EQ(result.Outcome, purchase.outcome);
    EXPECT_EQ(result.Failure == nullptr, made);
    EXPECT_EQ(reports, made ? 1 : 0);
    // The case that ends not known loses only answers, so its ten coins are gone from the backend
    // all the same.
    const int64_t left = purchase.outcome == PurchaseOutcome::NotMade ? purchase.coins : purchase.coins - 10;
    EXPECT_EQ(be.admin.Player().coins, left);
    if (made) EXPECT_EQ(be.economy.Balance("coins"), left);
    EXPECT_EQ(be.economy.HasLostPurchases(), purchase.outcome == PurchaseOutcome::NotKnown);
    if (be.economy.HasLostPurchases()) {
      // Asked once the line is back, it is told as made, and reported then, once.
      EXPECT_TRUE(Await(be.economy.SettleLostPurchasesAsync()));
      EXPECT_FALSE(Await(be.economy.SettleLostPurchasesAsync()));
      EXPECT_EQ(reports, 1);
      EXPECT_EQ(be.economy.Balance("coins"), left);
    }
  }
}

// A broken line or an unreadable answer leaves open whether the write went through. A refusal, a
// rollback or a request that never left the device settles that it did not.
TEST(MayHaveBeenApplied, OnlyAFailureThatTellsThatNothingWasAppliedRulesAWriteOut) {
  // What an answer cut short fails with when it is read.
  const auto unreadable = [] {
    try {
      (void)Json::parse("{\"Result\":");
    } catch (const std::exception&) {
      return std::current_exception();
    }
    return std::exception_ptr();
  }();
  const std::pair<std::exception_ptr, bool> cases[] = {
      {std::make_exception_ptr(SocketError("lost")), true},
      {std::make_exception_ptr(TaskCanceledError("timed out")), true},
      {unreadable, true},
      {std::make_exception_ptr(DataError("no Items in the answer")), true},
      {std::make_exception_ptr(OfflineError("no network")), false},
      {std::make_exception_ptr(ServerError(Refusal::FailedPrecondition, "too few coins")), false},
      {std::make_exception_ptr(UnavailableError("rolled back")), false},
      {std::make_exception_ptr(StorageError("disk full")), false},
  };
  for (const auto& [failure, mayHave] : cases)
    EXPECT_EQ(MayHaveBeenApplied(failure), mayHave) << Describe(failure);
}

TEST_F(NetworkTest, APurchaseNotKnownStaysToBeAskedAboutBesideTheNextPurchaseOfItsItem) {
  int reports = 0;
  const auto report = [&] { ++reports; };
  LoseEveryTry(Loss::Answer);
  EXPECT_EQ(Await(be.economy.BuyAsync("crate", report)).Outcome, PurchaseOutcome::NotKnown);
  // Reading the wallet meanwhile changes nothing: only the backend tells what became of it.
  Await(be.economy.RefreshAsync());
  be.network.LoseNext(Loss::Request, kNetworkTries, "request.applied");
  EXPECT_FALSE(Await(be.economy.SettleLostPurchasesAsync()));

  // Bought again, the item is a purchase of its own; the paid paths hold it back while the first is in doubt.
  EXPECT_EQ(Await(be.economy.BuyAsync("crate", report)).Outcome, PurchaseOutcome::Made);
  // Both purchases were charged, but so far only the second has been reported. The first is
  // reported when the backend is asked again.
  EXPECT_EQ(be.admin.Player().coins, 80);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(Await(be.economy.SettleLostPurchasesAsync()));
  EXPECT_EQ(reports, 2) << "each told once";
  EXPECT_FALSE(be.economy.HasLostPurchases());
}

TEST_F(NetworkTest, ALostPurchaseLeavesTheListOnceTheBackendTellsWhatBecameOfIt) {
  // One left behind would be asked about again before every purchase for the rest of the run.
  const struct {
    const char* name;
    Loss loss;
    int unansweredQuestions;
  } cases[] = {{"told made", Loss::Answer, 0},
               {"told not made", Loss::Request, 0},
               {"told only when asked again", Loss::Answer, kNetworkTries}};
  for (const auto& lost : cases) {
    SCOPED_TRACE(lost.name);
    LoseEveryTry(lost.loss);
    EXPECT_EQ(Await(be.economy.BuyAsync("crate")).Outcome, PurchaseOutcome::NotKnown);
    ASSERT_TRUE(be.economy.HasLostPurchases());
    // A count of zero loses nothing, so the first settling clears the list. With every try of the
    // question lost, the purchase must stay for the second settling.
    be.network.LoseNext(Loss::Request, lost.unansweredQuestions, "request.applied");
    Await(be.economy.SettleLostPurchasesAsync());
    EXPECT_EQ(be.economy.HasLostPurchases(), lost.unansweredQuestions > 0) << "unanswered, it stays";
    Await(be.economy.SettleLostPurchasesAsync());
    EXPECT_FALSE(be.economy.HasLostPurchases());
  }
}

TEST_F(NetworkTest, AServiceThatStartedOfflineFillsItsCacheWhenTheLineIsBack) {
  be.admin.CompleteTutorials();
  auto& tutorials = be.systems.Emplace<TutorialProgressService>(log, be.server);
  // Seventeen losses outlast the tries made during the refresh. The test never asks again, so the
  // service itself must keep trying as time passes.
  be.network.LoseNext(Loss::Request, 17, "tutorials.get");
  be.Refresh();
  EXPECT_FALSE(tutorials.IsInitialized());
  RunFor(7);
  EXPECT_THAT(tutorials.GetAllTutorials(), testing::Not(testing::IsEmpty()));
}

TEST_F(NetworkTest, TheProgressEndsAStartUntilReadOnceAndIsKeptWhenALaterStartCannotReadIt) {
  be.admin.SetLevel(7);
  auto& unread = be.systems.Emplace<StatsService>(log, be.server);
  // The fixture's own stats, read as it started, take the first tries' failures and go on.
  be.network.LoseNext(Loss::Request, 2 * RetryPolicies::Network.tries, "stats.get");
  // Without any progress read so far, the start has nothing to go on with and must fail.
  EXPECT_THROW(be.Refresh(), NetworkError);
  EXPECT_FALSE(unread.IsInitialized());

  // This start reads the stats. The next one loses every try again but must pass, keeping level 7
  // from here.
  be.Refresh();
  be.network.LoseNext(Loss::Request, 2 * RetryPolicies::Network.tries, "stats.get");
  be.Refresh();
  EXPECT_EQ(unread.PublicStats().At("current_level").Max, 7);
}

}  // namespace
}  // namespace Ostrel
