#include "platform/base/Object.h"

#include <gtest/gtest.h>

#include <new>

namespace Ostrel {
namespace {

struct Probe : Object {};

TEST(HandleTest, AGoneObjectIsNeverTakenForTheOneMadeInItsPlace) {
  // A component's memory is freed while handles to it remain, and the next one may be made right there.
  alignas(Probe) std::byte memory[sizeof(Probe)];
  const auto makeInPlace = [&] {
    return std::shared_ptr<Probe>(new (memory) Probe, [](Probe* probe) { probe->~Probe(); });
  };
  auto gone = makeInPlace();
  const Handle<Probe> stale(*gone);
  gone.reset();
  const auto successor = makeInPlace();
  const Handle<Probe> fresh(*successor);

  EXPECT_FALSE(stale);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(stale == fresh);
  EXPECT_TRUE(stale == stale && fresh == Handle<Probe>(*successor));
  EXPECT_TRUE(Handle<Probe>() == Handle<Probe>(nullptr));
  EXPECT_FALSE(fresh == Handle<Probe>());
}

}  // namespace
}  // namespace Ostrel
