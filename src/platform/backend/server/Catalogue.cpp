/*
 * Indexes the JSON files of the given folders by name, then fills the currencies, energies and
 * items from them, and checks the rewards inside items last. Only paths are kept from the files,
 * so each later `ForEachEntry` reads and parses its topic again. Any fault ends the load with a
 * `DataError`.
 */
#include "platform/backend/server/Catalogue.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "platform/backend/records/RecordJson.h"
#include "platform/base/ResourceLoader.h"

namespace Ostrel {

OSTREL_DEFINE_JSON(CurrencyDefinition, StartAmount);
OSTREL_DEFINE_JSON(EnergyDefinition, Max, RefillSec);
OSTREL_DEFINE_JSON(ItemDefinition, Name, Category, StartCount, NumericProperties, StringProperties,
                   ConsumeReward);

namespace {
Json ParseFile(const std::string& path) {
  try {
    Json file = Json::parse(ResourceLoader::ReadText(path));
    // Inside the try, so that a file whose top level is not an object is also reported with its
    // path.
    Detail::RequireObject(file);
    return file;
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

template <class Definition>
void CheckAmount(const std::string& id, const RewardRange& amount, const IdMap<Definition>& defined) {
  RequireValid(defined.Contains(id), fmt::format("the reward \"{}\" is not defined", id));
  // Both ends are inclusive: 2 to 2 passes, while 0 to 5 and 3 to 2 are refused.
  RequireValid(amount.Min >= 1 && amount.Min <= amount.Max,
               fmt::format("the amount of \"{}\" is invalid", id));
}
}  // namespace

void RequireValid(bool condition, const std::string& fault) {
  if (!condition) throw DataError(fault);
}

Catalogue::Catalogue(const CatalogueFolders& folders) {
  for (const auto& folder : folders) {
    const std::string location = ResourceLoader::PathOf(folder);
    RequireValid(std::filesystem::is_directory(location),
                 fmt::format("The catalogue {} is missing.", folder));
    for (const auto& file : std::filesystem::directory_iterator(location)) {
      if (file.path().extension() != ".json") continue;
      // Assigning by stem lets a later folder's "items.json" take the place of an earlier one as a
      // whole; their entries are not merged. The map also sorts the names, so the visiting order
      // does not depend on how the directory lists them.
      _pathsByName[file.path().stem()] = folder / file.path().filename();
    }
  }
  ForEachEntry("currencies", [this](const std::string& id, const Json& entry) {
    RequireValid(entry.get_to(_currencies[id]).StartAmount >= 0, "StartAmount is negative");
  });
  ForEachEntry("energies", [this](const std::string& id, const Json& entry) {
    const auto& energy = entry.get_to(_energies[id]);
    RequireValid(energy.Max > 0 && energy.RefillSec > 0, "Max and RefillSec must be positive");
  });
  ForEachEntry("items", [this](const std::string& id, const Json& entry) {
    RequireValid(entry.get_to(_items[id]).StartCount >= 0, "StartCount is negative");
  });
  // A chest may hold items that are defined after it.
  ForEachEntry("items", [this](const std::string& id, const Json&) {
    // Going through `ForEachEntry` again, rather than over `_items`, lets a fault in a chest name
    // its file and entry.
    if (const auto& contents = _items.At(id).ConsumeReward) Check(*contents);
  });
}

void Catalogue::ForEachEntry(const std::string& topic,
                             const std::function<void(const std::string&, const Json&)>& visit) const {
  // Shared by all files of the topic, so an id in both "items.json" and "items.extra.json" is
  // refused.
  std::set<std::string> seen;
  for (const auto& [name, path] : _pathsByName) {
    // The dot keeps topics apart: "items" takes "items.extra" but not "itemsets".
    if (name != topic && !name.starts_with(topic + ".")) continue;
    // Parsed outside the try below, as `ParseFile` already puts the path in its errors.
    const Json file = ParseFile(path);
    for (auto entry = file.begin(); entry != file.end(); ++entry) {
      try {
        RequireValid(seen.insert(entry.key()).second, "it is defined twice");
        visit(entry.key(), entry.value());
      } catch (const std::exception& error) {
        throw DataError(fmt::format("{}, entry \"{}\": {}", path, entry.key(), error.what()));
      }
    }
  }
}

void Catalogue::Check(const RewardDefinition& reward) const {
  const RewardContents& contents = reward.Guaranteed;
  for (const auto& [id, amount] : contents.Currencies) CheckAmount(id, amount, _currencies);
  for (const auto& [id, amount] : contents.Items) CheckAmount(id, amount, _items);
  for (const auto& [id, amount] : contents.Energies) CheckAmount(id, amount, _energies);
  for (const auto& modifier : contents.EnergyModifiers) {
    // A modifier names an energy, and its duration is held to the same range rule as an amount: at
    // least 1 second.
    CheckAmount(modifier.Id, modifier.DurationSec, _energies);
    RequireValid(modifier.Operator == kInfiniteOperator, "the only energy modifier is \"infinite\"");
  }
}

}  // namespace Ostrel
