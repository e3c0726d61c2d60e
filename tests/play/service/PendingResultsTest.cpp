// The kept results as the device holds them: one that cannot be read takes no other with it.
#include "play/service/PendingResults.h"

#include <gmock/gmock.h>

#include "platform/base/Json.h"
#include "support/TestRuntime.h"

namespace Tamsel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

struct PendingResultsTest : testing::Test, TestRuntime {
  void KeepLevels(std::initializer_list<int> levels) const {
    for (const int level : levels)
      pending.Keep({.SessionId = std::to_string(level), .Level = level, .Coins = 90});
  }

  /// The stored list, with `damage` done to the entry of `level`.
  void Damage(int level, const std::function<void(Json&)>& damage) const {
    Json stored = Json::parse(Preferences().GetString("pending-results"));
    for (Json& entry : stored) {
      if (entry["Level"] == level) damage(entry);
    }
    Preferences().SetString("pending-results", stored.dump());
  }

  const PendingResults pending{log};
};

TEST_F(PendingResultsTest, AResultThatCannotBeReadIsLoggedWithItsTextAndTheOthersStay) {
  const std::pair<const char*, std::function<void(Json&)>> damages[] = {
      {"a count written as a string", [](Json& entry) { entry["Coins"] = "90"; }},
      {"an object where a list belongs", [](Json& entry) { entry["Progression"] = Json::object(); }},
      {"a list in place of the object", [](Json& entry) { entry = Json::array({entry["SessionId"]}); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    KeepLevels({30, 31, 32});
    Damage(31, damage);
    log.errors.clear();

    EXPECT_THAT(pending.All(),
                ElementsAre(Field(&PendingLevelResult::Level, 30), Field(&PendingLevelResult::Level, 32)));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("still to be sent"), HasSubstr("31"))));
    // Logged once: the list that the device keeps holds only what reads.
    EXPECT_THAT(pending.All(), testing::SizeIs(2));
    EXPECT_THAT(log.errors, testing::SizeIs(1));
    pending.Forget("30");
    pending.Forget("32");
  }

  Preferences().SetString("pending-results", "[{\"Level\":");
  EXPECT_THAT(pending.All(), IsEmpty());
  EXPECT_THAT(log.errors.back(), HasSubstr("[{\"Level\":"));
}

}  // namespace
}  // namespace Tamsel
