/*
 * Checks every template that the library lists, and fails on an empty list, since the loop would
 * then prove nothing.
 */
#include <gmock/gmock.h>

#include "platform/engine/templates/TemplateLibrary.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

TEST(TemplatesTest, EveryTemplateBuildsWithItsPartsAndSprites) {
  TestEngine test;
  const auto paths = TemplateLibrary::List();
  EXPECT_FALSE(paths.empty());
  for (const auto& path : paths) EXPECT_NO_THROW(test.engine.Templates().Check(path)) << path;
}

}  // namespace
}  // namespace Tamsel
