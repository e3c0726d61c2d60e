// The lives against a clock that the player may set anywhere: before 1970, far back, and back again after it
// ran on, between sessions or in the middle of a level; and the rows that earlier versions saved.
#include "BackendFixture.h"
#include "platform/backend/server/Call.h"
#include "platform/base/Json.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;

/// The small catalogue's.
constexpr int64_t kRefillSec = 600;

/// What the player has after the clock was set, and how long each wait is from then.
struct Holding {
  // Reads 1 rather than 0 while infinite lives run for a player who has none left.
  int lives = 0;
  int64_t infiniteSec = 0;
  int64_t nextLifeSec = 0;
  bool operator==(const Holding&) const = default;
};

// Declared ahead because the two types need each other: a case points to a function that takes the
// fixture, and the fixture takes the case as its parameter.
class EnergyClockTest;
struct ClockCase {
  const char* name;
  /// Where the clock stands when the player is left without lives.
  const char* start;
  // Runs after the lives were set to 0 at the start. A plain function pointer, so the lambdas in
  // the table cannot capture anything.
  void (*act)(EnergyClockTest&);
  Holding after;
};

// The helpers are public because the lambdas of the table call them from outside the class.
class EnergyClockTest : public BackendFixture, public testing::WithParamInterface<ClockCase> {
 public:
  // Besides reading the lives, the refresh lets the backend see the current time. Cases call it
  // before they set the clock back, so that the time waited until then counts.
  EnergyRecord Lives() {
    Await(be.energy.RefreshAsync());
    return *be.energy.GetEnergy("lives");
  }
  void GrantInfiniteLives(int64_t seconds) {
    // Both ends of the range are equal, so the duration is exact.
    be.admin.Grant({{.EnergyModifiers = {{.Id = "lives", .DurationSec = {seconds, seconds}}}}});
  }
  void SetLives(int lives) { be.admin.SetLives(lives); }
  void StartALevel() { Await(be.energy.SpendEnergyAsync("lives", 1)); }
};

// GoogleTest finds this by its argument type and prints the holding in words when a comparison
// fails.
void PrintTo(const Holding& holding, std::ostream* out) {
  *out << fmt::format("{} lives, {} s infinite, next in {} s", holding.lives, holding.infiniteSec,
                      holding.nextLifeSec);
}
void PrintTo(const ClockCase& clockCase, std::ostream* out) { *out << clockCase.name; }

TEST_P(EnergyClockTest, NoSettingOfTheClockGivesLivesOrStretchesAWait) {
  const auto& [name, start, act, after] = GetParam();
  clock.Set(*ParseUtc(start));
  SetLives(0);
  act(*this);

  const EnergyRecord lives = Lives();
  // Read only after act has moved the clock, as all waits are measured from here.
  const int64_t now = NowSec();
  EXPECT_EQ(
      (Holding{lives.Current, lives.InfiniteEndTimeSec().value_or(now) - now, lives.NextRefillTimeSec - now}),
      after);
  // The record's own helpers must agree with the differences worked out above from its absolute
  // times.
  EXPECT_EQ(lives.InfiniteSecondsLeft(now), after.infiniteSec);
  EXPECT_EQ(lives.SecondsToNextRefill(now), after.nextLifeSec);
  // Comes last because it takes a life when there is one. With none left it must be refused.
  EXPECT_EQ(RefusalOf(be.energy.SpendEnergyAsync("lives", 1)),
            after.lives > 0 ? std::nullopt : std::optional(Refusal::FailedPrecondition));
}

const ClockCase kClockCases[] = {
    {"half a day before 1970", "1969-12-31T12:00:00Z", [](EnergyClockTest&) {}, {0, 0, kRefillSec}},
    {"at 1970 itself", "1970-01-01T00:00:00Z", [](EnergyClockTest&) {}, {0, 0, kRefillSec}},
    {"a day back from 1970",
     "1970-01-01T00:00:00Z",
     [](EnergyClockTest& test) { test.clock.Advance(-24h); },
     {0, 0, kRefillSec}},
    {"a century back",
     "2027-01-04T12:00:00Z",
     [](EnergyClockTest& test) { test.clock.Advance(-24h * 365 * 100); },
     {0, 0, kRefillSec}},
    {"back between sessions, in the middle of a wait",
     "2027-01-04T12:00:00Z",
     [](EnergyClockTest& test) {
       // 400 of the 600 seconds are waited and seen by the backend, so 200 remain wherever the
       // clock goes next. Counted from the old start of the wait, the clock now 600 seconds before
       // it, the player would wait 1200.
       test.clock.Advance(400s);
       test.Lives();
       test.clock.Advance(-1000s);
     },
     {0, 0, kRefillSec - 400}},
    {"back in play, after the level took a life",
     "2027-01-04T12:00:00Z",
     [](EnergyClockTest& test) {
       test.SetLives(2);
       test.clock.Advance(100s);
       // Spending is itself a call that shows the backend the time: 100 seconds of the wait have
       // passed, so 500 remain after the clock goes back.
       test.StartALevel();
       test.clock.Advance(-3h);
     },
     {1, 0, kRefillSec - 100}},
    {"back a day while infinite lives run",
     "2027-01-04T12:00:00Z",
     [](EnergyClockTest& test) {
       test.GrantInfiniteLives(3600);
       // The 600 seconds bring in one life and use up part of the infinite time, 3600 less 600
       // leaving 3000. Going back a day then adds nothing to either wait.
       test.clock.Advance(600s);
       test.Lives();
       test.clock.Advance(-24h);
     },
     {1, 3000, kRefillSec}},
    {"infinite lives granted before 1970, then back",
     "1969-12-31T23:30:00Z",
     [](EnergyClockTest& test) {
       // Granted half an hour before 1970, the hour ends half an hour after it, so the end crosses
       // zero. Two hours back, it is still 3600 seconds and not 10800.
       test.GrantInfiniteLives(3600);
       test.clock.Advance(-2h);
     },
     {1, 3600, kRefillSec}},
};
INSTANTIATE_TEST_SUITE_P(, EnergyClockTest, testing::ValuesIn(kClockCases));

/// A row as earlier versions saved it: 0 for no infinite time, and no time of the last call.
struct EarlierRow {
  const char* name;
  const char* start;
  int count;
  // How much of the current wait had passed at the start; a full row saves no wait and ignores it.
  int64_t waitedSec;
  /// From the start; none is saved as 0.
  std::optional<int64_t> infiniteInSec;
  Holding after;
};

class EarlierEnergyRowTest : public BackendFixture, public testing::WithParamInterface<EarlierRow> {};
void PrintTo(const EarlierRow& row, std::ostream* out) { *out << row.name; }

// Writes a row in the earlier form straight into the player's save, then checks both what the
// client reads from it and what the refresh saved in its place. The clock stands still throughout,
// so one now serves for all.
TEST_P(EarlierEnergyRowTest, ReadsAsItWasMeantAndIsSavedInTheNewForm) {
  const auto& [name, start, count, waitedSec, infiniteInSec, after] = GetParam();
  clock.Set(*ParseUtc(start));
  be.admin.SetLives(0);
  const int64_t now = NowSec();
  be.admin.EditPlayer([&](Call& call) {
    call.Save("energy/lives", {{"Count", count},
                               {"WaitingSinceSec", count < 5 ? now - waitedSec : 0},
                               {"InfiniteUntilSec", infiniteInSec ? now + *infiniteInSec : 0}});
  });

  Await(be.energy.RefreshAsync());
  const EnergyRecord lives = *be.energy.GetEnergy("lives");
  EXPECT_EQ((Holding{lives.Current, lives.InfiniteSecondsLeft(now), lives.SecondsToNextRefill(now)}), after);
  Json saved;
  be.admin.EditPlayer([&](Call& call) { saved = call.Load("energy/lives"); });
  // A missing time reads as 0, which is not the time of any start in the table, so a row left in
  // the earlier form fails here.
  EXPECT_EQ(saved.value("SeenSec", int64_t{0}), now);
  // No infinite time is now told by the field's absence, since 0 is a real moment: half a day
  // before 1970 it would read as 43200 seconds still to run.
  EXPECT_EQ(saved.contains("InfiniteUntilSec"), after.infiniteSec > 0) << saved.dump();
}

// A negative infinite time, such as -60, is one that ended before the start; it gives no life and
// its field goes.
const EarlierRow kEarlierRows[] = {
    {"none before 1970 is not an end at 1970",
     "1969-12-31T12:00:00Z",
     0,
     100,
     std::nullopt,
     {0, 0, kRefillSec - 100}},
    {"two lives in the middle of a wait",
     "2027-01-04T12:00:00Z",
     2,
     400,
     std::nullopt,
     {2, 0, kRefillSec - 400}},
    {"infinite lives still running", "2027-01-04T12:00:00Z", 0, 100, 3600, {1, 3600, kRefillSec - 100}},
    {"infinite lives that ran out", "2027-01-04T12:00:00Z", 0, 100, -60, {0, 0, kRefillSec - 100}},
    {"full", "1969-12-31T12:00:00Z", 5, 0, std::nullopt, {5, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(, EarlierEnergyRowTest, testing::ValuesIn(kEarlierRows));

}  // namespace
}  // namespace Ostrel
