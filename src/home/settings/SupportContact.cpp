/*
 * Gives the player a way to reach support: a web form if a live-ops flag switches it on, otherwise
 * a prefilled mail. TryOpenFeedbackForm reports whether the form was opened, and ContactSupport
 * turns to the mail on false, so a missing service, an absent flag or unusable flag data still
 * leads somewhere.
 */
#include "home/settings/SupportContact.h"

#include "core/JsonMembers.h"
#include "core/config/ResourcesSystem.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Strings.h"
#include "platform/engine/AppEnvironment.h"

namespace Tamsel {

namespace {
constexpr char kFeedbackFormFlag[] = "FeedbackForm";

// Takes a JSON true as well as text such as " True ", whatever its case and outer spaces.
bool ReadsAsTrue(const Json& value) {
  return value.is_string() ? EqualsIgnoreCase(Trim(value.get<std::string>()), "true") : value == true;
}

// Replaces any query the address had and keeps its fragment last: form?x=1#top with user_id=7
// becomes form?user_id=7#top. With neither mark present, the query is simply appended.
std::string WithQuery(const std::string& url, const std::string& query) {
  const size_t fragment = std::min(url.find('#'), url.size());
  return url.substr(0, url.find_first_of("?#")) + "?" + query + url.substr(fragment);
}

Task<bool> TryOpenFeedbackForm(std::string userId) {
  auto* liveOps = FindSystem<LiveOpsService>();
  if (!liveOps || !liveOps->IsInitialized()) co_return false;
  try {
    const auto flag = (co_await liveOps->GetFlagsAsync({kFeedbackFormFlag})).ValueOf(kFeedbackFormFlag);
    if (!flag) co_return false;
    const Json form = ParseObject(*flag);
    // A missing key throws, and the handler below turns that into false.
    if (!ReadsAsTrue(form.at("isActive"))) co_return false;
    const std::string url = form.at("url");
    if (!url.starts_with("https://")) throw DataError("Its address is not https.");
    co_return AppEnvironment::Current().OpenUrl(WithQuery(url, "user_id=" + PercentEncode(userId)));
  } catch (const std::exception& failure) {
    EngineLog().Warn("The feedback form cannot be used: {0}", failure.what());
    co_return false;
  }
}

void ComposeSupportMail(const std::string& userId) {
  const auto& configuration = GetSystem<ResourcesSystem>().ConfigurationData();
  auto& device = AppEnvironment::Current();
  // The last dotted part of the identifier serves as the name: a.b.game gives game.
  const std::string game =
      Split(configuration.GetAndroidApplicationIdentifier(DevelopmentEnvironment::Production), '.').back();
  const std::string body = fmt::format(
      "Please enter your message here\n\n\n\n________\n\n DO NOT MODIFY THIS\nGame Name: {0} \nDate: {1} \n"
      "OS: {2}\nGame Version: v{3}({4})\nUser ID: {5}  \n________",
      game, FormatUtc(UtcNow()), device.OperatingSystem, configuration.ClientVersion,
      configuration.BuildNumber, userId);
  device.ComposeMail(configuration.SupportEmail, game + " Feedback", body);
}
}  // namespace

Task<> ContactSupport() {
  const std::string userId = GetSystem<GameServerService>().UserId();
  if (!co_await TryOpenFeedbackForm(userId)) ComposeSupportMail(userId);
}

}  // namespace Tamsel
