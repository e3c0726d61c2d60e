/*
 * Runs a tutorial of two fake steps through Tutorials and checks the list of states that the run
 * records. The fakes count or log what they are told, while the test fires OnSkip, OnComplete and
 * OnAbandon in the player's place. Simulated time matters because a step takes a moment to appear
 * and can be answered or abandoned before that.
 */
#include "ui/tutorials/Tutorials.h"

#include <gmock/gmock.h>

#include "support/TestRuntime.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using enum TutorialStateType;

constexpr float kFadeSeconds = 0.2f;

struct FakeStep : Object, ITutorialStep {
  // As a coroutine, it delivers the error of a broken step through its task and not out of the
  // call.
  Task<> Show(bool) override {
    if (broken) throw Ostrel::Error("no such button");
    co_await Delay(kFadeSeconds);
  }
  // An empty task counts as done, so hiding takes no time.
  Task<> Hide(bool) override {
    ++hides;
    return {};
  }
  bool broken = false;
  int hides = 0;
};

struct FakeTutorial : Object, ITutorial {
  const std::string& Id() const override { return id; }
  // The handles are made from raw pointers; the shared pointers below keep the steps alive.
  std::vector<Handle<ITutorialStep>> Steps() const override { return {first.get(), second.get()}; }
  Task<TutorialOfferResponse> Offer() override { co_return response; }
  Task<> Show(bool) override {
    calls.emplace_back("show");
    return {};
  }
  Task<> Hide(bool animate) override {
    calls.emplace_back(animate ? "fade out" : "vanish");
    return {};
  }
  std::string id = "Hammer";
  TutorialOfferResponse response = TutorialOfferResponse::Accepted;
  std::shared_ptr<FakeStep> first = std::make_shared<FakeStep>(), second = std::make_shared<FakeStep>();
  std::vector<std::string> calls;
};

struct TutorialsTest : testing::Test, TestRuntime {
  // Waits for the end of the run, so the event that ends it must be fired before, or be due
  // without the player.
  std::vector<TutorialStateType> Types(const Task<TutorialRun>& task) {
    const TutorialRun run = Await(task);
    std::vector<TutorialStateType> types;
    for (const TutorialState& state : run.States()) types.push_back(state.Type);
    return types;
  }
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  Tutorials runner{log};
};

TEST_F(TutorialsTest, TheFirstAnswerToEachStepCountsEvenDuringItsFadeIn) {
  const auto run = runner.Run(*tutorial);
  // No time has passed yet, so both answers fall into the 0.2 s fade-in. The skip came first and
  // wins, but the step is not hidden until it has appeared.
  tutorial->first->OnSkip();
  tutorial->first->OnComplete();
  EXPECT_EQ(tutorial->first->hides, 0);
  RunFor(1);
  // The first step is over by now and the second is waiting for its answer.
  EXPECT_FALSE(run.IsDone());
  tutorial->second->OnComplete();

  EXPECT_THAT(Types(run), ElementsAre(Unstarted, Accepted, StepStarted, StepSkipped, StepStarted,
                                      StepCompleted, Completed));
  EXPECT_THAT(tutorial->calls, ElementsAre("show", "fade out"));
  EXPECT_EQ(tutorial->second->hides, 1);
  // The run has let go of the step, so a late answer reaches nobody.
  EXPECT_FALSE(tutorial->second->OnComplete.HasListeners());
}

TEST_F(TutorialsTest, AbandoningHidesTheTutorialAsAskedButNotItsStep) {
  for (const bool animate : {true, false}) {
    const auto run = runner.Run(*tutorial);
    // Once while the step waits, and once while it is still appearing.
    if (animate) RunFor(1);
    tutorial->OnAbandon(animate);
    // Comes after the abandoning and must leave no StepCompleted in the record.
    tutorial->first->OnComplete();
    EXPECT_THAT(Types(run), ElementsAre(Unstarted, Accepted, StepStarted, Abandoned));
    EXPECT_EQ(tutorial->calls.back(), animate ? "fade out" : "vanish");
  }
  EXPECT_EQ(tutorial->first->hides, 0);
}

TEST_F(TutorialsTest, AFailingStepIsRecordedAndLogged) {
  tutorial->first->broken = true;
  EXPECT_THAT(Types(runner.Run(*tutorial)),
              ElementsAre(Unstarted, Accepted, StepStarted, TutorialStateType::Error));
  EXPECT_THAT(log.errors, ElementsAre("Error running tutorial: no such button"));
  EXPECT_THAT(tutorial->calls, ElementsAre("show"));
}

TEST_F(TutorialsTest, AnOpenRunGoesOnAndAFinishedOneStartsAgain) {
  // Index 1 is the last of the two steps, so the continued run completes without an event from the
  // test.
  const TutorialRun open("Hammer", {.Type = StepCompleted, .StepIndex = 1});
  const TutorialRun finished = Await(runner.Run(*tutorial, open));
  EXPECT_EQ(finished.CurrentState().Type, Completed);
  // The result has an id of its own; the id of the run passed in does not find it.
  EXPECT_NE(finished.Id(), open.Id());

  tutorial->calls.clear();
  tutorial->response = TutorialOfferResponse::Declined;
  // A finished run is not continued: the record begins at Unstarted with a new offer, and
  // declining it shows nothing.
  EXPECT_THAT(Types(runner.Run(*tutorial, finished)), ElementsAre(Unstarted, Declined));
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(tutorial->calls.empty());
}

TEST_F(TutorialsTest, InvalidInputFailsTheTaskBeforeAnythingShows) {
  EXPECT_THROW(Await(runner.Run(nullptr)), ArgumentError);
  // The run belongs to "Drill" and the tutorial is "Hammer", so the two do not match.
  EXPECT_THROW(Await(runner.Run(*tutorial, TutorialRun("Drill"))), ArgumentError);
  // Kept for last, as it changes the tutorial that the mismatch check above relies on.
  tutorial->id.clear();
  EXPECT_THROW(Await(runner.Run(*tutorial)), ArgumentError);
  EXPECT_TRUE(tutorial->calls.empty());
}

}  // namespace
}  // namespace Tamsel
