// The game's options as the command line gives them.
// The programs are built with their version; these options need none.
#define MARVELLO_VERSION "0"
#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace Tamsel {
namespace {

TEST(CommandLineTest, AnEmptyDataFolderIsRefusedRatherThanTakenForTheUsualOne) {
  for (const char* folder : {"", "saves"}) {
    CLI::App app;
    GameOptions options;
    Vec2Int size;
    AddGameOptions(app, options, size);
    const std::array arguments = {"marvello", "--data-dir", folder};
    if (*folder == '\0') {
      EXPECT_THROW(app.parse(arguments.size(), arguments.data()), CLI::ValidationError);
    } else {
      app.parse(arguments.size(), arguments.data());
      EXPECT_EQ(options.dataDir, folder);
    }
  }
}

}  // namespace
}  // namespace Tamsel
