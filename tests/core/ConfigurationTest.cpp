/*
 * Checks how a configuration text is parsed into environments and defaults, and how the resource
 * system answers when an asset is missing: a null or empty result and a logged error.
 */
#include <gmock/gmock.h>

#include "core/config/CustomResourcesSystem.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

TEST(ConfigurationTest, ChoosesTheEnvironmentAndKeepsDefaults) {
  // 0 picks "_qa" and 2 picks "_dev"; 1 picks an environment absent from the text, which keeps its
  // default host. 9 matches none of them and ends on "dev".
  for (const auto& [number, host] : {std::pair(0, "qa"), {1, "127.0.0.1"}, {2, "dev"}, {9, "dev"}}) {
    const auto data = ConfigurationData::Parse(fmt::format(
        R"({{"ActiveEnvironment": {}, "_qa": {{"Host": "qa"}}, "_dev": {{"Host": "dev"}}}})", number));
    EXPECT_EQ(data.GetActiveEnvironment().Host, host);
    // The text names no port, so this is the default.
    EXPECT_EQ(data.GetActiveEnvironment().Port, 7350);
  }
  for (const char* text : {"{", "[]", R"({"BuildNumber": "x"})"})
    EXPECT_ANY_THROW(ConfigurationData::Parse(text)) << text;
}

TEST(ConfigurationTest, AMissingAssetIsLoggedAndAnswersNone) {
  TestRuntime test;
  Tamsel::CustomResourcesSystem resources(test.log);
  EXPECT_THROW(resources.ConfigurationData(), InvalidOperationError);
  EXPECT_NE(test.Await(resources.LoadScriptableObject("ResourcesData")), nullptr);
  EXPECT_EQ(test.Await(resources.LoadScriptableObject("Nowhere")), nullptr);
  EXPECT_FALSE(resources.LoadAllScriptableObject("").empty());
  EXPECT_TRUE(resources.LoadAllScriptableObject("Void").empty());
  // Exactly two errors: the exception thrown above is not logged as well.
  EXPECT_THAT(test.log.errors, testing::ElementsAre(testing::EndsWith("name of: Nowhere"),
                                                    testing::EndsWith("name of: Void")));
}

}  // namespace
}  // namespace Ostrel
