// Device sign-in, session refresh, renaming and deletion.
#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Accounts.h"
#include "platform/backend/server/Database.h"
#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 20;

// Finds the device's account, takes over one that has no device yet, or creates one, then stores
// the client's variables and opens a session.
Json Authenticate(Call& call, const Json& arguments) {
  const std::string deviceId = arguments.at("DeviceId");
  Require(!deviceId.empty(), Refusal::InvalidArgument, "The device id is empty.");
  // The sort key is 0 for an account with this device and 1 for one without any, so a match always
  // wins over an unclaimed account.
  auto userId = call.Db().First(
      "SELECT user_id FROM accounts WHERE device_id = ? OR device_id IS NULL ORDER BY device_id IS NULL",
      {deviceId});
  const bool created = !userId;
  if (created) {
    Require(arguments.at("Create"), Refusal::NotFound, "This device has no account.");
    userId = Accounts::Create(call);
  }
  // Ties a new or taken-over account to the device, so that the next sign-in finds it by id.
  call.Db().Run("UPDATE accounts SET device_id = ? WHERE user_id = ?", {deviceId, *userId});

  const Call player = call.As(*userId);
  player.Save("client", arguments.at("Variables"));
  const Json signIn{{"Id", arguments.value("SignInId", "")}};
  if (created) player.Save("first_sign_in", signIn);
  ServerSession session = Accounts::OpenSession(player, Access::Player);
  // Compares with the sign-in that created the account, so a repeat of that request still reports
  // Created. If "a" created it, a second "a" says true and a later "b" says false.
  session.Created = player.Load("first_sign_in") == signIn;
  return session;
}

Json RefreshSession(Call& call, const Json& arguments) {
  return Accounts::RefreshSession(call, arguments.at("RefreshToken"));
}

Json Rename(Call& call, const Json& arguments) {
  const std::string name(Trim(arguments.at("Username").get<std::string>()));
  // Counts characters rather than bytes by skipping UTF-8 continuation bytes: "é" is the two bytes
  // C3 A9 and counts once.
  const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
  Require(length >= kMinNameLength && length <= kMaxNameLength, Refusal::InvalidArgument,
          "A name has 3 to 20 characters.");
  // Names are shown in labels that understand markup.
  const auto isForbidden = [](unsigned char byte) {
    // The byte is unsigned so that the bytes of non-ASCII letters, 0x80 and up, do not compare as
    // negative and fall below the space.
    return byte < ' ' || byte == 0x7f || byte == '<' || byte == '>';
  };
  Require(std::ranges::none_of(name, isForbidden), Refusal::InvalidArgument,
          "A name holds no control characters or angle brackets.");
  // Leaves out the caller's own row, so that a player can change just the case of a name. NOCASE
  // folds ASCII letters only.
  Require(!call.Db().First("SELECT 1 FROM accounts WHERE username = ? COLLATE NOCASE AND user_id != ?",
                           {name, call.UserId()}),
          Refusal::AlreadyExists, "That name is taken.");
  call.Db().Run("UPDATE accounts SET username = ? WHERE user_id = ?", {name, call.UserId()});
  return {};
}

Json Delete(Call& call, const Json&) {
  Accounts::Delete(call);
  return {};
}

// Needs a caller who has a name, since value() throws without one.
Json View(Call& call, const Json&) { return {{"Username", call.Username().value()}}; }
}  // namespace

void AddAccountHandlers(HandlerTable& handlers) {
  handlers["account.authenticate"] = {.apply = Authenticate, .access = Access::Anyone};
  handlers["session.refresh"] = {.apply = RefreshSession, .access = Access::Anyone};
  handlers["account.get"] = {.view = View};
  handlers["account.rename"] = {Rename, View};
  handlers["account.delete"] = {.apply = Delete};
}

}  // namespace Ostrel
