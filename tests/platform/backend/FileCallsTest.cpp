// What the game itself does to its files reaches the disk through the file layer, so that a test's disk sees
// it: the removals that clean up after a failure or wipe the device, as well as the writes.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/backend/server/Database.h"
#include "platform/storage/ReservedFile.h"
#include "support/TestDisk.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

using testing::Contains;

struct FileCallsTest : testing::Test, TestRuntime {};

TEST_F(FileCallsTest, EveryRemovalOfTheGamesOwnGoesThroughTheFileLayer) {
  constexpr size_t kCapacity = 64;
  const std::string folder = dataDir.Path();
  const struct {
    const char* what;
    std::function<void()> act;
    const char* call;
  } cases[] = {
      {"a reserved file that did not take its change",
       [&] {
         ReservedFile file(folder + "/test.record", kCapacity);
         file.Write("started");
         EXPECT_THROW(file.Write(std::string(kCapacity + 1, 'x')), Error);
       },
       "remove test.record"},
      {"the wipe of the device's reserved files",
       [&] {
         ReservedFile(DeviceStorage::Current().ReservedFilePath("level"), kCapacity).Write("started");
         DeleteAllPreferences();
       },
       "remove level.record"},
      {"the draft of a save that replaces a damaged one",
       [&] {
         std::ofstream(folder + "/damaged.db") << std::string(200, '?');
         Database{folder + "/damaged.db"};
       },
       "remove damaged.db.new"},
  };
  for (const auto& [what, act, call] : cases) {
    SCOPED_TRACE(what);
    const DiskCallLog disk(folder);
    act();
    EXPECT_THAT(disk.Calls(), Contains(call));
  }
}

}  // namespace
}  // namespace Ostrel
