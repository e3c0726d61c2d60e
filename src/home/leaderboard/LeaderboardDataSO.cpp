/*
 * Turns the leaderboards' JSON into categories, each with its named providers. Parse walks the
 * categories, ReadSubCategories their entries, and ReadProvider picks the class by the entry's
 * source. The result is returned only at the end, so an exception leaves nothing half built.
 */
#include "home/leaderboard/LeaderboardDataSO.h"

#include <set>

#include "core/JsonMembers.h"
#include "home/leaderboard/LeaderboardProviders.h"
#include "platform/base/ResourceLoader.h"

namespace Ostrel {

namespace {
std::shared_ptr<LeaderboardProvider> ReadProvider(const Json& entry) {
  // "Source" and "Row" are required, as at() throws without them; a missing id becomes empty and a
  // missing pin flag false.
  const std::string source = entry.at("Source");
  const LeaderboardProvider::Settings settings{.LeaderboardId = entry.value("LeaderboardId", ""),
                                               .RowTemplate = entry.at("Row"),
                                               .PinPlayerCell = entry.value("PinPlayerCell", false)};
  if (source == "Global") return std::make_shared<GlobalServerLeaderboardProvider>(settings);
  if (source == "Regional") return std::make_shared<RegionalServerLeaderboardProvider>(settings);
  if (source == "Friends") return std::make_shared<FriendsServerLeaderboardProvider>(settings);
  if (source != "Local") throw DataError("There is no leaderboard source \"" + source + "\".");
  // Only this source needs "Length", the number of rows to generate.
  return std::make_shared<LocalLeaderboardProvider>(settings.LeaderboardId, settings.RowTemplate,
                                                    entry.at("Length").get<int>());
}

std::string ReadUniqueName(const Json& entry, std::set<std::string>& taken) {
  std::string name = entry.at("Name");
  if (!taken.insert(name).second) throw DataError("The leaderboard name \"" + name + "\" is used twice.");
  return name;
}

std::vector<LeaderboardDataSO::SubCategory> ReadSubCategories(const Json& entries) {
  std::vector<LeaderboardDataSO::SubCategory> subCategories;
  // The set is new for each call, so two categories may both have a sub-category of the same name,
  // but one category may not have it twice.
  std::set<std::string> names;
  for (const Json& entry : entries)
    subCategories.push_back({ReadUniqueName(entry, names), ReadProvider(entry)});
  return subCategories;
}
}  // namespace

LeaderboardDataSO LeaderboardDataSO::Load() {
  return Parse(ResourceLoader::ReadText("data/LeaderboardData.json"));
}

LeaderboardDataSO LeaderboardDataSO::Parse(std::string_view json) {
  const Json root = ParseObject(json);
  LeaderboardDataSO data;
  std::set<std::string> names;
  // Both keys must match the data file letter for letter, since at() throws for a key that is
  // missing.
  for (const Json& entry : root.at("Catagories")) {
    data.Catagories.push_back({ReadUniqueName(entry, names), ReadSubCategories(entry.at("SubCatagories"))});
  }
  return data;
}

// Gives 0 without categories. The screen makes this many sub-category buttons and shares them
// among all categories.
size_t LeaderboardDataSO::MaxSubCategoryCount() const {
  size_t most = 0;
  for (const Category& category : Catagories) most = std::max(most, category.SubCatagories.size());
  return most;
}

}  // namespace Ostrel
