// The events service over the real backend, ticked every frame as in the game.
#pragma once

#include <gmock/gmock.h>

#include "core/notifications/MobileNotificationsSystem.h"
#include "core/storage/PrefsLocalStorage.h"
#include "events/model/EventsSystem.h"
#include "events/model/achievements/AbstractAchievementEvent.h"
#include "platform/sdk/PlatformSdks.h"
#include "support/TestBackend.h"

namespace Tamsel {

using namespace std::chrono_literals;
using enum LiveEventId;

// Owns one events service together with the backend, clock and notifications it runs on. A test
// wins levels or moves the clock, then reads the events.
class EventsFixture : public testing::Test, public TestRuntime {
 protected:
  explicit EventsFixture(int level, const std::map<std::string, std::string>& files = {})
      : catalogue(files), _level(level) {
    Await(notifications.InitializeAsync());
    Launch();
  }

  void Step() override {
    TestRuntime::Step();
    // The service exists only from Launch on, and the constructor awaits the notifications before
    // that.
    if (events) events->OnUpdate();
  }

  /// A new service over the same saved game, as after a kill.
  void Launch() {
    // Pending tasks go first, because emplace destroys the old service and they may still refer to
    // it.
    runtime.Tasks().DropAll();
    events.emplace(log, be.achievements, be.server, be.inventory, be.eventLeaderboards, notifications);
    Await(events->InitializeAsync());
    // Goes back to the level given to the constructor; a test that has set another must set it
    // again after Launch.
    events->SetCurrentLevel(_level);
    RunFor(0.1f);
  }

  /// A trip to the background.
  void AwayUntil(DateTime time) {
    // The clock jumps between pause and resume, so no frame runs in the time away. The 0.2 seconds
    // afterwards count towards any deadline a test aims at.
    Await(events->PauseResumeAsync(true));
    clock.Set(time);
    Await(events->PauseResumeAsync(false));
    RunFor(0.2f);
  }

  // Empty when the update failed; a map without an event's id means that the event took no part.
  std::optional<EventProgressions> Finish(const EventLevelResult& level) {
    return Await(events->UpdateEvents(events->BuildRequests(level)));
  }
  std::optional<EventProgressions> Win(int64_t jellies = 0) {
    return Finish({.LevelWon = true, .CollectedItems = {{"Jelly", jellies}}});
  }

  template <class T = AbstractAchievementEvent>
  T& Get(LiveEventId id) {
    return *events->GetGameplayEventById<T>(id);
  }

  // Declared before the backend, which is built from its folders.
  TestCatalogue catalogue;
  PlatformSdks sdks{dataDir.Path()};
  std::optional<EventsSystem> events;
  TestBackend be{*this, catalogue.Folders()};
  MobileNotificationsSystem notifications{log,
                                          sdks.Notifications,
                                          std::make_shared<PrefsLocalStorage>(true),
                                          MobileNotificationsSystem::OperatingMode::QueueClearAndReschedule,
                                          true,
                                          false};

 private:
  int _level;
};

}  // namespace Tamsel
