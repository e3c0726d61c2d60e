// The kept results as the device holds them: one that cannot be read takes no other with it.

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Json.h"
#include "platform/storage/DeviceStorage.h"
#include "play/service/LevelReservedFile.h"
#include "support/TestRuntime.h"

namespace Tamsel {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct LevelReservedFileTest : testing::Test, TestRuntime {
  void KeepLevels(std::initializer_list<int> levels) const {
    for (const int level : levels)
      pending.KeepResult({.SessionId = std::to_string(level), .LevelPlayed = level, .Coins = 90});
  }

  /// The stored list, with `damage` done to the entry of `level`.
  static std::string Damaged(const std::string& list, int level, const std::function<void(Json&)>& damage) {
    Json stored = Json::parse(list);
    for (Json& entry : stored) {
      if (entry["Level"] == level) damage(entry);
    }
    return stored.dump();
  }
  /// In the preferences, and in the level's reserved file unless `inTheFileToo` is false.
  void Damage(int level, const std::function<void(Json&)>& damage, bool inTheFileToo = true) {
    Preferences().SetString("pending-results",
                            Damaged(Preferences().GetString("pending-results"), level, damage));
    if (!inTheFileToo) return;
    LevelReservedFile(log).Change(
        [&](LevelReservedFileContents& record) { record.Results = Damaged(record.Results, level, damage); });
  }

  const LevelReservedFile pending{log};
};

TEST_F(LevelReservedFileTest, AResultDamagedInOneOfItsCopiesIsReadFromTheOther) {
  KeepLevels({30, 31});
  pending.ConfirmResult("31", PendingLevelResult::kScore);
  Damage(31, [](Json& entry) { entry["Coins"] = "90"; }, /*inTheFileToo=*/false);
  EXPECT_THAT(pending.Results(),
              ElementsAre(Field(&PendingLevelResult::LevelPlayed, 30),
                          AllOf(Field(&PendingLevelResult::LevelPlayed, 31),
                                Field(&PendingLevelResult::Confirmed, ElementsAre("score")))));
  // The preferences have it whole again, should the reserved file be lost next.
  std::filesystem::remove(DeviceStorage::Current().ReservedFilePath("level"));
  EXPECT_THAT(pending.Results(), SizeIs(2));
}

TEST_F(LevelReservedFileTest, AResultThatCannotBeReadIsLoggedWithItsTextAndTheOthersStay) {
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

    EXPECT_THAT(pending.Results(), ElementsAre(Field(&PendingLevelResult::LevelPlayed, 30),
                                               Field(&PendingLevelResult::LevelPlayed, 32)));
    // Each copy of it, in the preferences and in the level's reserved file.
    EXPECT_THAT(log.errors, AllOf(SizeIs(2), Each(AllOf(HasSubstr("still to be sent"), HasSubstr("31")))));
    // Logged once: the lists that the device keeps hold only what reads.
    EXPECT_THAT(pending.Results(), SizeIs(2));
    EXPECT_THAT(log.errors, SizeIs(2));
    pending.ForgetResult("30");
    pending.ForgetResult("32");
  }

  Preferences().SetString("pending-results", "[{\"Level\":");
  LevelReservedFile(log).Change([](LevelReservedFileContents& record) { record.Results = "[{\"Level\":"; });
  EXPECT_THAT(pending.Results(), IsEmpty());
  EXPECT_THAT(log.errors.back(), HasSubstr("[{\"Level\":"));
}

}  // namespace
}  // namespace Tamsel
