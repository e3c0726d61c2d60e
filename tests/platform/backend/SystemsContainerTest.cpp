/*
 * Checks how a container starts, stops and finds its services, how observers are notified, and how
 * connectivity is judged from probes. The services here write each step to a shared trace before
 * they first wait, so the trace shows which were begun and in what order, even when they fail a
 * frame later. Flags on a service choose its failure and may be changed between two runs of the
 * same container. The monitor tests drive probes with pings that are settled at once, and move
 * time on by hand.
 */
#include "platform/backend/system/SystemsContainer.h"

#include <gmock/gmock.h>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "platform/backend/system/ObservableSystemBase.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Leaves `InitializeFailedAsync` as inherited, so a failed start is skipped and the run goes on,
// except for a refused disk write. `IsInitialized` stays false even after a good start. The trace
// is held by reference and must outlive the container.
struct Service : IInitializableSystem, IShutdownAwareSystem {
  Service(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
  std::string Name() const override { return name; }
  bool IsInitialized() const override { return false; }
  Task<> InitializeAsync() override { return Step("init"); }
  Task<> ShutdownAsync() override { return Step("stop"); }
  Task<> Step(std::string step) {
    trace.push_back(step + " " + name);
    co_await NextFrame();
    if (fails) throw SocketError("down");
    if (diskRefuses) throw StorageError("No space left on device");
  }
  Trace& trace;
  std::string name;
  bool fails = false;
  bool diskRefuses = false;
};

struct SignIn : Service, IUserIdSource {
  using Service::Service;
  // Passing the error on makes a failed sign-in end the whole run, where a plain `Service` would
  // be skipped.
  Task<> InitializeFailedAsync(std::exception_ptr error) override { std::rethrow_exception(error); }
  std::string UserId() const override { return "ada"; }
};

struct Sink : Object, IAppSystem, IAnalyticsSink {
  std::string Name() const override { return "Sink"; }
  void SetUser(const IUserIdSource& source) override { user = source.UserId(); }
  void Destroy() { MarkGone(false); }
  std::string user;
};

class SystemsContainerTest : public testing::Test, public TestRuntime {
 protected:
  Trace trace;
  SystemsContainer systems{"Main", log};
};

TEST_F(SystemsContainerTest, SkipsFailuresUnlessPassedOnAndCanRunAgain) {
  auto& sink = systems.Emplace<Sink>();
  systems.Emplace<Service>(trace, "a").fails = true;
  auto& signIn = systems.Emplace<SignIn>(trace, "b");
  systems.Emplace<Service>(trace, "c");

  signIn.fails = true;
  EXPECT_THROW(Await(systems.InitializeAsync()), SocketError);
  EXPECT_THAT(trace, ElementsAre("init a", "init b"));
  EXPECT_FLOAT_EQ(systems.InitializationProgress(), 0.5f);
  EXPECT_EQ(sink.user, "");
  // One error for `a`, which was skipped, and one for `b`, which ended the run. `a` still fails in
  // the second run, and the container counts as initialized all the same.
  EXPECT_EQ(log.errors.size(), 2u);

  signIn.fails = false;
  trace.clear();
  Await(systems.InitializeAsync());
  EXPECT_THAT(trace, ElementsAre("init a", "init b", "init c"));
  EXPECT_TRUE(systems.IsInitialized());
  EXPECT_EQ(sink.user, "ada");
}

TEST_F(SystemsContainerTest, AWriteThatTheDiskRefusedEndsTheRunEvenForAServiceThatWouldGoOn) {
  auto& a = systems.Emplace<Service>(trace, "a");
  systems.Emplace<Service>(trace, "b");

  a.diskRefuses = true;
  EXPECT_THROW(Await(systems.InitializeAsync()), StorageError);
  EXPECT_THAT(trace, ElementsAre("init a"));
  EXPECT_FALSE(systems.IsInitialized());

  a.diskRefuses = false;
  trace.clear();
  Await(systems.InitializeAsync());
  EXPECT_THAT(trace, ElementsAre("init a", "init b"));
  EXPECT_TRUE(systems.IsInitialized());
}

TEST_F(SystemsContainerTest, StartsEveryShutdownInTheSameFrame) {
  systems.Emplace<Service>(trace, "a").fails = true;
  systems.Emplace<Service>(trace, "b");
  const auto shutdown = systems.ShutdownAsync();
  // Checked before a frame has passed: `b` is told to stop without waiting for `a`. The failure of
  // `a` is logged and does not reach the awaiter.
  EXPECT_THAT(trace, ElementsAre("stop a", "stop b"));
  Await(shutdown);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SystemsContainerTest, FindsTheFirstLivingServiceOfTheNewestContainer) {
  const auto component = std::make_shared<Sink>();
  systems.Add(*component);
  auto& owned = systems.Emplace<Sink>();
  EXPECT_EQ(FindSystem<IAnalyticsSink>(), component.get());
  component->Destroy();
  {
    const SystemsContainer newer("Newer", log);
    // Only the newest container is searched, so the living `Sink` of the older one is not found.
    // Once `newer` is gone, the older is searched again and passes over the destroyed component.
    EXPECT_THROW(GetSystem<Sink>(), InvalidOperationError);
  }
  EXPECT_EQ(FindSystem<IAnalyticsSink>(), &owned);
}

TEST_F(SystemsContainerTest, ObserversMaySubscribeOrFailDuringANotification) {
  struct Observed : ObservableSystemBase<Observed> {
    using ObservableSystemBase::NotifyObservers;
  } observed;
  Subscription late;
  bool notifying = false;
  const auto first = observed.Subscribe([&](Observed& self) {
    if (!notifying) return;
    late = self.Subscribe([&](Observed&) { trace.emplace_back("late"); });
    throw Error("observer fault");
  });
  const auto second = observed.Subscribe([&](Observed&) { trace.emplace_back("second"); });
  notifying = true;
  observed.NotifyObservers();
  // Subscribing calls the observer at once, which gives the first "second" and, during the
  // notification, "late". The fault of the first observer is logged and the next is still called;
  // the late one is not called twice.
  EXPECT_THAT(trace, ElementsAre("second", "late", "second"));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SystemsContainerTest, TheMonitorGoesOfflineOnlyWhenAPingAndItsRetriesFail) {
  const auto server = std::make_shared<GameServerProbe>(1, 2);
  ConnectivityMonitor monitor({server, std::make_shared<ForcedProbe>(true)});
  std::vector<bool> changes;
  const auto watching =
      monitor.OnConnectivityChanged.Subscribe([&](bool online) { changes.push_back(online); });
  int failures = 2;
  server->Start([&] {
    const Signal<> ping;
    failures-- > 0 ? ping.Fail(std::make_exception_ptr(SocketError("down"))) : ping.Set();
    return ping.Wait();
  });
  RunFor(1.5f);
  EXPECT_TRUE(changes.empty());
  // A ping and its 2 retries make 3 tries. Two failures were made good by the third try, so
  // nothing changed; three use up the tries, and the next ping brings the server back.
  failures = 3;
  RunFor(2);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(SystemsContainerTest, WhenTheDevicesNetworkIsBackTheServersProbeLooksAgainAtOnce) {
  const auto device = std::make_shared<ForcedProbe>(true);
  const auto server = std::make_shared<GameServerProbe>(60, 0);
  ConnectivityMonitor monitor({device, server});
  bool lineUp = false;
  int pings = 0;
  server->Start([&] {
    ++pings;
    const Signal<> ping;
    lineUp ? ping.Set() : ping.Fail(std::make_exception_ptr(SocketError("down")));
    return ping.Wait();
  });
  device->SetOnline(false);
  RunFor(61);
  ASSERT_FALSE(server->IsOnline());

  lineUp = true;
  device->SetOnline(true);
  RunFor(0.1f);
  EXPECT_TRUE(monitor.IsOnline());
  // And from there at its interval, not twice as often.
  RunFor(59);
  // The pings come at 60 s, at 61 s when the device is back, and at 121 s. Had the old interval
  // run on, one would have come at 120 s, just before this check at 120.1 s.
  EXPECT_EQ(pings, 2);
  RunFor(2);
  EXPECT_EQ(pings, 3);
}

}  // namespace
}  // namespace Ostrel
