/*
 * Checks how the game picks its data folder from the environment and how a path is freed of links
 * before use. The first test swaps HOME and XDG_DATA_HOME through a scoped guard, since the
 * environment belongs to the whole process. The second builds a small tree of links in a temporary
 * folder and compares the resolved paths with the real ones.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/storage/Files.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sets one variable of the environment for a test, or takes it away, and puts back what was there.
class Variable {
 public:
  Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
    // The value is copied because the pointer from getenv may go stale once setenv or unsetenv
    // changes the same variable.
    if (const char* was = std::getenv(name)) _saved = was;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Variable() { _saved ? setenv(_name, _saved->c_str(), 1) : unsetenv(_name); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard, as the string literals here do.
  const char* _name;
  std::optional<std::string> _saved;
};

TEST(UserDataFolder, ABaseFolderForDataCountsOnlyWhenItIsAnAbsolutePath) {
  const TempDir home;
  const Variable homeVariable("HOME", home.Path());
  const std::string usual = home.Path() + "/.local/share/marvello";
  const std::string given = home.Path() + "/data";
  const struct {
    std::optional<std::string> base;
    std::string folder;
  } cases[] = {
      {std::nullopt, usual},
      {"", usual},
      {"relative/data", usual},
      {given, given + "/marvello"},
  };
  for (const auto& [base, folder] : cases) {
    SCOPED_TRACE(base.value_or("(none)"));
    const Variable baseVariable("XDG_DATA_HOME", base);
    EXPECT_EQ(Files::UserDataFolder(), folder);
  }
}

TEST(RealDataFolder, IsTakenAtItsRealPathWhereverLinksLeadAndWhetherItIsMadeYetOrNot) {
  const TempDir scratch;
  // The temporary folder may itself lie behind a link; without its canonical path the expected
  // strings would not match.
  const std::string root = fs::canonical(scratch.Path()).string();
  fs::create_directories(root + "/disk/saves");
  fs::create_directory_symlink(root + "/disk", root + "/linked");
  fs::create_directory_symlink(root + "/second/not-made", root + "/ahead");  // leads nowhere yet
  fs::create_directory_symlink("ahead", root + "/ahead-again");              // to the one above, relative
  fs::create_directory_symlink(root + "/loop-b", root + "/loop-a");
  fs::create_directory_symlink(root + "/loop-a", root + "/loop-b");
  const struct {
    std::string given;
    std::string real;
  } cases[] = {
      {root + "/linked/saves", root + "/disk/saves"},
      {root + "/linked/new/saves", root + "/disk/new/saves"},
      {root + "/linked/saves/", root + "/disk/saves"},
      {root + "/linked/new/", root + "/disk/new"},
      {root + "/ahead", root + "/second/not-made"},
      {root + "/ahead-again/saves/", root + "/second/not-made/saves"},
  };
  // Folders made for one case stay for the next: "linked/new/saves" creates disk/new/saves, so
  // "linked/new/" then meets a folder that exists.
  for (const auto& [given, real] : cases) {
    SCOPED_TRACE(given);
    const std::string found = Files::RealDataFolder(given);
    EXPECT_EQ(found, real);
    // As the start makes it, with no link on the way.
    EXPECT_EQ(Files::CreateFolder(found), real);
    EXPECT_TRUE(fs::is_directory(real));
  }
  const auto here = fs::current_path();
  // A relative path is resolved against the working folder, which the whole process shares and
  // which is therefore put back afterwards.
  fs::current_path(root);
  EXPECT_EQ(Files::RealDataFolder("linked/fresh"), root + "/disk/fresh");
  fs::current_path(here);
  EXPECT_THAT([&] { Files::RealDataFolder(root + "/loop-a/saves"); },
              ThrowsMessage<FileError>(HasSubstr(root + "/loop-a/saves")));
}

}  // namespace
}  // namespace Ostrel
