// Flags, experiments, identity properties and custom events.
#include "platform/backend/Digests.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Accounts.h"
#include "platform/backend/server/Database.h"

namespace Ostrel {

namespace {
constexpr int64_t kKeptEvents = 2000;

using Flags = IdMap<std::optional<std::string>>;
/// The variants of each experiment.
using Experiments = IdMap<std::vector<std::string>>;

/// The game still reports its closing after the account is deleted; nothing of that may be kept.
bool HasAccount(const Call& call) { return call.Username().has_value(); }

Json UpdateProperties(Call& call, const Json& arguments) {
  if (!HasAccount(call)) return {};
  Json identity = call.Load("identity");
  // Merges key by key: a new value replaces the old one, and properties that are not mentioned
  // stay.
  for (const char* group : {"Default", "Custom"}) identity[group].update(arguments.at(group));
  call.Save("identity", identity);
  return {};
}

Json Authenticate(Call& call, const Json& arguments) {
  // The caller has no session yet, so the identity comes from the arguments and the rest is done
  // on its behalf.
  Call identity = call.As(arguments.at("IdentityId"));
  Require(!identity.UserId().empty(), Refusal::InvalidArgument, "The identity id is empty.");
  // Stores nothing when the identity has no account, but the session is opened all the same.
  UpdateProperties(identity, arguments);
  return Accounts::OpenSession(identity, Access::LiveOps);
}

Json GetFlags(const Flags& flags, Call& call, const Json& arguments) {
  std::vector<LiveOpsFlag> found;
  for (const auto& name : arguments.at("Names").get<std::vector<std::string>>()) {
    // A stored setting wins over the catalogue's flag of the same name. A name found in neither is
    // left out of the answer.
    if (const auto value = call.Setting(Call::kFlagSettingPrefix + name)) {
      found.push_back({name, value});
    } else if (flags.Contains(name)) {
      found.push_back({name, flags.At(name)});
    }
  }
  return found;
}

Json GetExperiments(const Experiments& experiments, Call& call, const Json&) {
  std::vector<LiveOpsExperiment> enrolled;
  for (const auto& [name, variants] : experiments) {
    // The hash of experiment and player picks the variant, so a player stays in the same one
    // without anything being saved, as long as the list of variants is unchanged. A seed of 17
    // with three variants gives index 2.
    enrolled.push_back({name, variants[SeedOf(name + call.UserId()) % variants.size()]});
  }
  return enrolled;
}

Json RecordEvent(Call& call, const Json& arguments) {
  // Comes before the account check, so a nameless event is refused even when it would not have
  // been kept.
  Require(!arguments.get<LiveOpsEvent>().Name.empty(), Refusal::InvalidArgument, "An event needs a name.");
  if (!HasAccount(call)) return {};
  call.Db().Run("INSERT INTO events VALUES (?, ?)", {call.UserId(), arguments.dump()});
  // Must follow the insert, whose row id it counts back from: after row 2500, rows up to 500 go.
  // The limit covers the events of all players together.
  call.Db().Run("DELETE FROM events WHERE rowid <= last_insert_rowid() - ?", {kKeptEvents});
  return {};
}
}  // namespace

void AddLiveOpsHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  Flags flags;
  catalogue.ForEachEntry("flags", [&](const std::string& name, const Json& value) {
    // Creates the entry before looking at the value, so a null flag is known but has no value,
    // which GetFlags reports differently from an unknown name.
    auto& flag = flags[name];
    // Strings are kept without quotes and other values as JSON text, so true becomes "true".
    if (!value.is_null()) flag = value.is_string() ? value.get<std::string>() : value.dump();
  });
  Experiments experiments;
  catalogue.ForEachEntry("experiments", [&](const std::string& name, const Json& variants) {
    // GetExperiments takes a remainder by the number of variants, which must therefore not be 0.
    RequireValid(!variants.get_to(experiments[name]).empty(), "an experiment needs variants");
  });

  handlers["liveops.authenticate"] = {.apply = Authenticate, .access = Access::Anyone};
  handlers["liveops.flags"] = {.apply = std::bind_front(GetFlags, flags), .access = Access::LiveOps};
  handlers["liveops.experiments"] = {.apply = std::bind_front(GetExperiments, experiments),
                                     .access = Access::LiveOps};
  handlers["liveops.properties"] = {.apply = UpdateProperties, .access = Access::LiveOps};
  handlers["liveops.event"] = {.apply = RecordEvent, .access = Access::LiveOps, .commit = Commit::WithNext};
}

}  // namespace Ostrel
