/*
 * Checks that entering an experiment is reported once, and that preferences which happen to share
 * the experiments' names are left alone.
 */
#include "app/startup/Experiments.h"

#include "support/CoreServicesFixture.h"

namespace Tamsel {
namespace {

using namespace testing;

struct ExperimentsTest : CoreServicesFixture {
  ExperimentsTest()
      : CoreServicesFixture(
            {std::pair{"experiments.json", R"({"Colours": ["B"], "started-level": ["B"]})"}}) {}
};

TEST_F(ExperimentsTest, ReportsEachNewVariantOnceAndLeavesTheGamesPreferencesAlone) {
  Preferences().SetString("Colours", "A");
  Preferences().SetInt("started-level", 1);
  Await(SendABTestEnterEventIfAny());
  Await(SendABTestEnterEventIfAny());
  // ElementsAre allows exactly one entry, so the second call must add nothing and "started-level"
  // must not be reported.
  EXPECT_THAT(Journal("AppServices event"),
              ElementsAre(EndsWith(R"(ab_test_enter {"name":"Colours","variant":"B"})")));
  EXPECT_EQ(Preferences().GetInt("started-level"), 1);
}

}  // namespace
}  // namespace Tamsel
