/*
 * Checks that records go into the preferences as JSON text and come back by type, and when they
 * are saved. Both storages of the second test share one set of preferences.
 */
#include "core/storage/PrefsLocalStorage.h"

#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "support/TestRuntime.h"

namespace Tamsel {
namespace {

struct PrefsLocalStorageTest : testing::Test, TestRuntime {};

TEST_F(PrefsLocalStorageTest, KeepsRecordsAsJsonText) {
  PrefsLocalStorage records(false);
  EXPECT_TRUE(records.Read<std::vector<int>>("list").empty());

  records.Write("list", std::vector{1, 2});
  records.Write("", 5);
  EXPECT_EQ(Preferences().GetString("list"), "[1,2]");
  EXPECT_EQ(records.Read<std::vector<int>>("list"), (std::vector{1, 2}));
  EXPECT_FALSE(Preferences().HasKey(""));

  EXPECT_THROW(records.Read<int>("list"), Json::exception);
  // The byte is not valid UTF-8, so making the JSON throws, and the old record must survive.
  EXPECT_THROW(records.Write("list", std::string("\xff")), Json::exception);
  EXPECT_EQ(Preferences().GetString("list"), "[1,2]");
}

TEST_F(PrefsLocalStorageTest, OnlyAutoSaveSavesAndOnlyAfterAChange) {
  PrefsLocalStorage manual(false), automatic(true);
  manual.Write("a", 1);
  // Deleting nothing saves nothing, so the change made by `manual` stays unsaved until `automatic`
  // writes.
  EXPECT_FALSE(automatic.Delete("missing"));
  EXPECT_TRUE(Preferences().HasUnsavedChanges());

  automatic.Write("b", 2);
  EXPECT_FALSE(Preferences().HasUnsavedChanges());
  EXPECT_TRUE(automatic.Delete("a"));
  EXPECT_FALSE(Preferences().HasUnsavedChanges());
  EXPECT_FALSE(Preferences().HasKey("a"));
}

}  // namespace
}  // namespace Tamsel
