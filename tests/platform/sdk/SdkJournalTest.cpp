/*
 * Checks the SDK journal and the notification schedule by what they leave on disk. The journal
 * tests write through short-lived writers and then read the file back, so nothing held in memory
 * can make them pass. The schedule test opens a second set of SDKs on the same folder after moving
 * the test clock on.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/sdk/PlatformSdks.h"
#include "support/JournalLines.h"
#include "support/TestDisk.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;
using namespace testing;

struct SdkTest : Test, TestRuntime {};

TEST_F(SdkTest, TheJournalKeepsOnlyTheNewestEntries) {
  const DiskCallLog disk(dataDir.Path());
  for (int run = 0; run < 10; ++run) {
    SdkJournal journal(dataDir.Path(), 1000);
    for (int i = 0; i < 7; ++i) journal.Write({"Sdk", "event", std::to_string(run * 7 + i)});
  }
  const auto entries = SdkJournal::Read(dataDir.Path());
  // 70 entries named 0 to 69 are written. With 20 left, the first must be 50 and the last 69, so a
  // gap or a lost newest entry fails the loop below.
  ASSERT_THAT(entries.size(), AllOf(Ge(10), Le(24)));
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].Name, std::to_string(70 - entries.size() + i));
  // The older entries make way through the file layer, which a test's disk sees.
  EXPECT_THAT(disk.Calls(), Contains("rename sdk-journal.jsonl.old"));
}

TEST_F(SdkTest, TheJournalSurvivesATornLineBadTextAndAMissingFolder) {
  // This line has no newline at its end, so the next write must not be glued to it, or both would
  // be lost.
  std::ofstream(dataDir.Path() + "/sdk-journal.jsonl") << R"({"sdk":"Torn)";
  SdkJournal(dataDir.Path()).Write({"Sdk", "event", "\xff", {{"count", 2}, {"text", "2"}, {"on", true}}});
  SdkJournal(dataDir.Path() + "/missing").Write({"Sdk", "lost"});
  EXPECT_THAT(JournalLines(dataDir.Path()),
              ElementsAre("Sdk event \uFFFD {\"count\":2,\"text\":\"2\",\"on\":true}"));
}

TEST_F(SdkTest, TheNotificationScheduleOutlivesTheProcess) {
  {
    PlatformSdks first(dataDir.Path());
    first.Notifications.Schedule({1, "Replaced"}, UtcNow() + 1h);
    first.Notifications.Schedule({1, "Soon", "Body", "Tag", 4}, UtcNow() + 1h);
    first.Notifications.Schedule({2, "Cancelled"}, UtcNow() + 1h);
    first.Notifications.Schedule({3, "Later"}, UtcNow() + 3h);
    first.Notifications.CancelScheduled(2);
  }
  clock.Advance(2h);
  PlatformSdks second(dataDir.Path());
  second.Notifications.OnForeground();
  EXPECT_THAT(second.Notifications.LastNotification(), Optional(FieldsAre(1, "Soon", "Body", "Tag", 4)));
  EXPECT_THAT(JournalLines(dataDir.Path(), "Notifications deliver"), SizeIs(1));
  ASSERT_THAT(second.Notifications.Scheduled(), SizeIs(1));
  // The clock is 2 hours on, so the 3 hours asked for at the start are now 1 hour away.
  EXPECT_EQ(second.Notifications.Scheduled()[0].DeliveryTime, UtcNow() + 1h);
}

}  // namespace
}  // namespace Ostrel
