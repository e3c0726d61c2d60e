/*
 * Takes the player from initialised services into the game, or stops at the update prompt. Run
 * sets the order: consent, identity, launch report, update check, warm-up, damage notices, and
 * then the game itself. Steps the game can do without are wrapped in Attempt, which logs their
 * failure and lets the next step go on. Services are fetched through GetSystem at each use, so
 * they must all be initialised before Run is called.
 */
#include "app/startup/StartupSequence.h"

#include "app/startup/Experiments.h"
#include "app/startup/LiveOpsIdentity.h"
#include "app/startup/Reminders.h"
#include "app/startup/StartupPrompts.h"
#include "classic/effects/BoardAnimations.h"
#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/config/ResourcesSystem.h"
#include "core/integrations/AppServicesSystem.h"
#include "core/integrations/AttributionSystem.h"
#include "core/store/AppUpdateSystem.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/backend/transport/ISaveHealth.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Stage.h"
#include "platform/storage/DeviceStorage.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {

int BuildNumber() { return GetSystem<ResourcesSystem>().ConfigurationData().BuildNumber; }

/// For a step that the game can start without: its failure must not strand the player on the splash screen.
Task<> Attempt(std::string what, Task<> step) {
  // ErrorOf hands back the step's exception instead of throwing it, and null on success. The
  // description is held by value because a detached attempt outlives the expression that started
  // it.
  if (const auto error = co_await ErrorOf(step))
    EngineLog().Error("Failed to {0}, error: {1}", what, Describe(error));
}

void AskForTrackingConsent() {
  static constexpr std::array kAnswers = {"not answered yet", "blocked at device level", "denied",
                                          "approved"};
  const auto& attribution = GetSystem<AttributionSystem>();
  // Once the player or the device has settled the question, the request is not made again. The
  // answer reaches the callback on its own time, and Run does not wait for it.
  if (attribution.GetAppTrackingAuthorizationStatus() != TrackingStatus::NotDetermined) return;
  attribution.RequestTrackingAuthorizationWithCompletionHandler([](TrackingStatus answer) {
    const auto index = static_cast<size_t>(answer);
    // The status is used as an index into the texts above, which must keep the order of the
    // enumeration. A status past the last text is not logged.
    if (index < kAnswers.size()) EngineLog().Info("Tracking authorization: {0}", kAnswers.at(index));
  });
}

Task<bool> CheckIfGameNeedsUpdate() {
  try {
    const FlagList flags = co_await GetSystem<LiveOpsService>().GetFlagsAsync({Constants::MIN_BUILD_NUMBER});
    const auto minimum = ParseNumber<int32_t>(flags.ValueOf(Constants::MIN_BUILD_NUMBER).value_or(""));
    // The minimum itself may still play: with a minimum of 120, build 119 must update and build
    // 120 need not. A flag that yields no number asks for no update.
    co_return minimum&& BuildNumber() < *minimum;
  } catch (const std::exception&) {
    const auto error = std::current_exception();
    EngineLog().Error(
        "Failed to get min build number from Quillet, assuming an update is not needed, error: {0}",
        Describe(error));
    ReportException(error);
    co_return false;
  }
}

Task<> ForceUpdate() {
  // The event below is sent whether or not the player agreed, but after the update call has ended
  // when there was one.
  if (co_await AskToUpdate()) co_await GetSystem<AppUpdateSystem>().UpdateAsync();
  co_await GetSystem<AppServicesSystem>().LogEventAsync("ForceUpdatedPrompted",
                                                        {{"buildNumber", BuildNumber()}});
}

Task<> WarmUpBoardAnimations() {
  if (auto* animations = FindOnStage<Classic::BoardAnimations>()) co_await animations->WarmUpAnimations();
}

/// Told again at the next start until the player has answered, so that a kill does not swallow it.
Task<> TellOfDamagedSaveUntilAnswered(ISaveHealth* save) {
  co_await TellOfDamagedSave(save->DamagedSaveCopy(), save->DamagedSaveLoss());
  // Reached only when the popup was answered. If showing it throws, the record stays and Attempt
  // logs the error.
  co_await save->ForgetDamagedSave();
}

}  // namespace

Task<> StartupSequence::Run(ISaveHealth* save) {
  AskForTrackingConsent();
  co_await Attempt("update the identity properties", IdentifyPlayer());
  ReportLaunch();
  if (co_await CheckIfGameNeedsUpdate()) {
    co_await ForceUpdate();
    // Ending here keeps a build that is too old out of the game, whatever the player answered.
    co_return;
  }
  co_await Attempt("warm up the board animations", WarmUpBoardAnimations());
  if (!save->DamagedSaveCopy().empty())
    co_await Attempt("tell of the damaged saved game", TellOfDamagedSaveUntilAnswered(save));
  if (const auto& damaged = GetSystem<LevelsSystem>().DamagedFiles(); !damaged.empty())
    co_await Attempt("tell of the damaged levels", TellOfDamagedLevels(damaged));
  // Detached, so reminders and the experiment report need not wait for the game to be entered. It
  // comes after the damage notices, which are awaited, so the player answers those first.
  Attempt("enter the game", GetSystem<BaseGameplaySystem>().EnterGame()).Detach();
  ScheduleNotifications();
  co_await Attempt("report the experiments", SendABTestEnterEventIfAny());
}

Task<> StartupSequence::IdentifyPlayer() const {
  SystemsContainer::Current()->Analytics().SetUser(GetSystem<GameServerService>());
  auto& appServices = GetSystem<AppServicesSystem>();
  co_await appServices.SetUserPropertyAsync("build_number", std::to_string(BuildNumber()));
  const std::string adId = GetSystem<AttributionSystem>().GetAdID();
  // Without an id there is nothing to pass on to either receiver. The user and the build number
  // have been set by then.
  if (adId.empty()) co_return;
  co_await appServices.SetUserPropertyAsync("attribution_id", adId);
  co_await _identity.SendAttributionId(adId);
}

void StartupSequence::ReportLaunch() {
  auto& analytics = GetSystem<CustomAnalyticsSystem>();
  // For a newly created account the preferences are wiped before Install is called, so nothing
  // that Install may store is lost, and the install is reported ahead of the launch.
  if (GetSystem<GameServerService>().Session().Created) {
    // Whatever the device remembers belongs to an account that is gone.
    DeleteAllPreferences();
    analytics.Install();
  }
  analytics.AppLaunch();
  // The subscription is kept in a member because it must outlast this method. The lambda's
  // reference is bound to the system itself, not to the local name, so the system has to outlive
  // the subscription.
  _screenViews = GetSystem<UISystem>().OnScreenShown.Subscribe(
      [&analytics](IScreen& screen) { analytics.ScreenViewed(screen.Name()); });
}

}  // namespace Tamsel
