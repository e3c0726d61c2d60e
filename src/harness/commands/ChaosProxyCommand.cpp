/*
 * Shows the game server host in use and offers a button that switches between the QA host and a
 * proxy in front of it. The host is fetched before drawing, since both the text and the button's
 * label depend on it. Switching only writes a preference and then quits the app.
 */
#include "harness/commands/ChaosProxyCommand.h"

#include "core/config/ResourcesSystem.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/storage/DeviceStorage.h"

namespace Tamsel {

namespace {
constexpr char kDebugHostKey[] = "DEBUG_HOST";
constexpr char kProxyHost[] = "chaos-proxy.example.com";

const std::string& QaHost() {
  return GetSystem<ResourcesSystem>().ConfigurationData().GetEnvironment(DevelopmentEnvironment::QA).Host;
}

/// The local time on a twelve-hour clock, to a hundredth of a second.
std::string TimeStamp() {
  using namespace std::chrono;
  const DateTime now = UtcNow() + Runtime::Current().Calendar().LocalOffset();
  // Subtracting the start of the day leaves the time since midnight. On the twelve-hour clock both
  // 0 and 12 become 12, so midnight and noon read alike.
  const hh_mm_ss time(now - floor<days>(now));
  return fmt::format("[{:02}:{:02}:{:02}.{:02}]", make12(time.hours()).count(), time.minutes().count(),
                     time.seconds().count(), time.subseconds().count() / 10);
}
}  // namespace

void ChaosProxyViewBuilder::OnPrepareToShow() {
  FetchData();
  DrawResults();
}

void ChaosProxyViewBuilder::FetchData() { _currentHost = GetSystem<GameServerService>().Client().Host(); }

void ChaosProxyViewBuilder::DrawResults() {
  // The categories are made once and kept; showing the view again only renews the time in the
  // title.
  if (!_resultNode) {
    _resultNode = &CreateCategory({});
    _resultNode->AddText("Current Host:\n" + _currentHost);
  }
  _resultNode->Title = "Corvane Info - " + TimeStamp();

  if (_actionNode) return;
  _actionNode = &CreateCategory("Actions");
  _actionNode->AddButton(fmt::format("Switch to \"{}\" mode", _currentHost == QaHost() ? "chaos" : "normal"),
                         "Delete", [this] { ToggleChaosProxy(); });
}

void ChaosProxyViewBuilder::ToggleChaosProxy() const {
  const std::string proxyAddress = fmt::format("{}/{}", kProxyHost, QaHost());
  // Any host other than QA leads back to QA, not just the proxy.
  Preferences().SetString(kDebugHostKey, _currentHost == QaHost() ? proxyAddress : QaHost());
  AppEnvironment::Current().Quit();
}

}  // namespace Tamsel
