// Signed-in services over a small catalogue that does not change with the game's balancing.
#pragma once

#include <gmock/gmock.h>

#include "support/TestBackend.h"

namespace Ostrel {

// The caller's files win, since insert leaves a key that is already there alone. A file is
// replaced whole, not merged: passing a store.json with one offer leaves none of the offers below.
inline TestCatalogue SmallCatalogue(std::map<std::string, std::string> files = {}) {
  files.insert({
      {"currencies.json", R"({"coins": {"StartAmount": 100}})"},
      {"energies.json", R"({"lives": {"Max": 5, "RefillSec": 600}})"},
      {"items.test.json", R"({
         "gem": {"Category": "test", "StartCount": 2},
         "crate": {"Category": "test", "ConsumeReward": {"Currencies": {"coins": 3}, "Items": {"gem": 1}}},
         "vault": {"ConsumeReward": {"Items": {"crate": 2}, "Currencies": {"coins": [10, 20]}}},
         "short": {"Category": "timed", "NumericProperties": {"duration_sec": 60}},
         "long": {"Category": "timed", "NumericProperties": {"duration_sec": 600}}})"},
      {"store.json", R"({
         "zebra": {"Cost": {"Currencies": {"coins": 60}}, "AvailableRewards": {"Items": {"gem": 3}}},
         "crate": {"Cost": {"Currencies": {"coins": 10}}, "AvailableRewards": {"Items": {"crate": 1}}},
         "refill": {"Cost": {"Currencies": {"coins": 1}}, "AvailableRewards": {"Energies": {"lives": 5}}},
         "welcome": {"Limit": "once", "AvailableRewards": {"Currencies": {"coins": 7}}},
         "gift": {"Limit": "daily", "AvailableRewards": {"Currencies": {"coins": 5}}}})"},
      {"tutorials.json", R"({"Second": {"Max": 3}, "First": {"Max": 1}})"},
      {"flags.test.json", R"({"Text": "abc", "Record": {"a": 1}, "Valueless": null})"},
      {"experiments.json", R"({"Prices": ["low", "high"]})"},
  });
  return TestCatalogue(files);
}

// Base for tests that need a signed-in player and amounts they can count on, such as 100 coins at
// the start and a life every 600 seconds.
class BackendFixture : public testing::Test, public TestRuntime {
 protected:
  /// Why the call was refused; none when it was not.
  std::optional<Refusal> RefusalOf(const Task<>& call) {
    try {
      Await(call);
    } catch (const ServerError& error) {
      // Other exceptions pass through and fail the test, so a lost connection is not taken for a
      // refusal by the server.
      return error.Code();
    }
    return std::nullopt;
  }

  int64_t NowSec() const { return ToUnixSeconds(clock.Now()); }

  // Must stay above be, which is built from its folders and, being declared later, is also
  // destroyed before it.
  TestCatalogue catalogue = SmallCatalogue();
  TestBackend be{*this, catalogue.Folders()};
};

}  // namespace Ostrel
