/*
 * Runs one tutorial at a time and records how far the player got. `Initialize` has to come before
 * a run or a lookup, as it sets the progress service and the runner. `RunTutorial` checks the
 * record, builds the template listed for its id and hands it to `Play`, which listens to the steps
 * while the runner shows them. Each step passed goes through `OnStepPassed` to analytics and, when
 * it is new progress, to the backend. `_currentUITutorial` marks the tutorial being played until
 * `Dismiss` clears it.
 */
#include "tutorials/TutorialsHandler.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/services/TutorialProgressService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Strings.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

namespace {
constexpr char kLevelKey[] = "level";
constexpr char kAchievementKey[] = "achievement";
constexpr char kNumericIdKey[] = "numeric_id";

// Throws when the property does not parse as an int. `RunTutorial` calls this before it builds the
// template, so that bad data leaves no node behind.
int NumericIdOf(const TutorialRecord& record) {
  const auto number = ParseNumber<int>(record.AdditionalProperties.ValueOr(kNumericIdKey));
  if (!number) throw DataError(record.Id + " tutorial has no numeric_id");
  return *number;
}
}  // namespace

void TutorialsHandler::Configure(const Attributes& attributes) {
  for (const Attributes& tutorial : attributes.Children("tutorial")) {
    _tutorialsList.emplace(tutorial.RequiredText("id"), tutorial.RequiredText("template"));
  }
}

Task<> TutorialsHandler::Initialize(IAppLogger* logger) {
  // A null logger keeps the one already held, which the runner below is built with.
  if (logger) _logger = logger;
  _tutorialsSystem = &GetSystem<TutorialProgressService>();
  _tutorials.emplace(*_logger);
  return _tutorialsSystem->RefreshAsync();
}

Task<> TutorialsHandler::RunTutorial(std::string tutorialId) {
  if (IsTutorialInProgress()) {
    _logger->Warn("Already running tutorial with ID: {0}", CurrentTutorialId());
    co_return;
  }
  const auto record = _tutorialsSystem->GetTutorial(tutorialId);
  if (!record) throw ArgumentError(tutorialId + " tutorial has no definition");
  if (!IsDue(*record)) co_return;

  const int numericId = NumericIdOf(*record);
  const Handle tutorial = InstantiateTutorialWithId(*record);
  // Checked only after the template is built, because the needed items are among its attributes.
  if (!tutorial->HasStock()) {
    _logger->Info("{0} tutorial needs a booster that the player does not hold", tutorialId);
    co_return Dismiss(tutorial);
  }
  // Saved progress is not resumed: `Play` sets the step to 0 whatever the record holds.
  if (record->Current > 0) {
    _logger->Info("{0} tutorial has been abandoned at step {1}, starting tutorial over from 0", tutorialId,
                  record->Current);
  }
  co_await Play(tutorial, *record, numericId);
}

bool TutorialsHandler::IsDue(const TutorialRecord& record) const {
  // `_finished` holds the tutorials completed through this handler. The backend update is not
  // waited for and may fail, so the record alone could still call such a tutorial due.
  const bool declined = record.State == TutorialRecordState::Declined;
  if (!declined && record.State != TutorialRecordState::Completed && !_finished.contains(record.Id))
    return true;
  _logger->Info("{0} tutorial is in state of {1}, abandoning running tutorial", record.Id,
                declined ? "Declined" : "Completed");
  return false;
}

TutorialContainer& TutorialsHandler::InstantiateTutorialWithId(const TutorialRecord& record) {
  const auto listed = _tutorialsList.find(record.Id);
  if (listed == _tutorialsList.end()) {
    throw ArgumentError(record.Id + " tutorial was not found in tutorial prefabs list");
  }
  auto& tutorial = GetNode().Instantiate<TutorialContainer>(listed->second);
  // The template may have more steps than the record counts, but not fewer: a `Max` of 3 fits 3 or
  // 4 steps, not 2. One that does not fit is removed before the throw.
  if (tutorial.Id() == record.Id && record.Max <= std::ssize(tutorial.Steps())) return tutorial;
  Dismiss(tutorial);
  throw DataError(
      fmt::format("{0} tutorial of {1} steps does not fit {2}", record.Id, record.Max, listed->second));
}

Task<> TutorialsHandler::Play(Handle<TutorialContainer> tutorial, TutorialRecord record, int numericId) {
  _currentUITutorial = tutorial;
  _currentStep = 0;
  const auto steps = tutorial->Steps();
  Subscriptions listeners;
  for (int index = 0; index < std::ssize(steps); ++index) {
    // The record is captured by reference to `Play`'s own parameter, which lives as long as the
    // coroutine; the index is copied, as it changes with the loop.
    const auto onPassed = [this, &record, index] { OnStepPassed(record, index); };
    listeners += steps[index]->OnComplete.Subscribe(onPassed);
    listeners += steps[index]->OnSkip.Subscribe(onPassed);
  }

  auto& analytics = GetSystem<CustomAnalyticsSystem>();
  analytics.TutorialBegin(record.Id, numericId);
  co_await _tutorials->Run(tutorial);
  // Every run that began ends in analytics, finished or not; the steps passed tell how far it got.
  analytics.TutorialEnd(record.Id, numericId);
  Dismiss(tutorial);
}

void TutorialsHandler::OnStepPassed(const TutorialRecord& record, int stepIndex) {
  // Completing and skipping both lead here, so a step that raises both counts once: the first
  // moves `_currentStep` on, and the second no longer matches.
  if (stepIndex != _currentStep) return;
  // With a `Max` of 3, passing step 2 makes the count 3 and finishes the tutorial; passing an
  // extra step 3 makes it 4 and reports nothing.
  if (++_currentStep > record.Max) return;
  GetSystem<CustomAnalyticsSystem>().TutorialStepCompleted(record.Id, std::to_string(stepIndex));
  if (_currentStep == record.Max) _finished.insert(record.Id);
  // A replay does not lower the saved progress: with a `Current` of 2, passing steps 0 and 1 sends
  // nothing, and passing step 2 sends 3.
  if (_currentStep > record.Current) UpdateTutorialStep(record.Id, _currentStep).Detach();
}

Task<> TutorialsHandler::UpdateTutorialStep(std::string tutorialId, int step) {
  // The caller detaches this task, so a failure is caught and logged here instead of being thrown.
  const auto error = co_await ErrorOf(_tutorialsSystem->UpdateTutorialAsync(tutorialId, step));
  if (!error) co_return;
  if (Constants::IsNetworkException(error)) {
    _logger->Error("Could not update the {0} tutorial step to {1}", tutorialId, step);
  } else {
    _logger->Error("Could not update the {0} tutorial step to {1} with the exception of:\n {2}", tutorialId,
                   step, Describe(error));
  }
}

void TutorialsHandler::AbandonTutorial() {
  // A copy, as `Dismiss` takes its handle by reference and clears `_currentUITutorial`: given the
  // member itself, it would see null and return before destroying the node.
  const Handle<TutorialContainer> tutorial = _currentUITutorial;
  if (!tutorial) return;
  tutorial->Abandon(false);
  // The runner waits for a step that is fading in or out, which must not go on without its host.
  for (const auto* step :
       tutorial->GetNode().FindAllInChildren<AbstractTutorialStep>(Search::IncludeInactive)) {
    step->CancelTasks();
  }
  Dismiss(tutorial);
}

void TutorialsHandler::Dismiss(const Handle<TutorialContainer>& tutorial) {
  if (_currentUITutorial == tutorial) _currentUITutorial = nullptr;
  if (!tutorial) return;
  // A step that is switched off undoes what it has changed, at once.
  tutorial->GetNode().SetActive(false);
  tutorial->GetNode().Destroy();
}

bool TutorialsHandler::IsCurrentTutorialBoosterTutorial() const {
  return _currentUITutorial && _currentUITutorial->IsBoosterTutorial();
}

std::string TutorialsHandler::GetTutorialIdByLevel(int currentLevel) const {
  for (const TutorialRecord& record : _tutorialsSystem->GetAllTutorials()) {
    const std::string* level = record.AdditionalProperties.Find(kLevelKey);
    if (!level) {
      _logger->Error("Pavek Tutorial definition doesnt contain level number in additional properties");
      break;
    }
    // Compared as text, so "7" matches level 7 and "07" does not.
    if (*level == std::to_string(currentLevel)) return record.Id;
  }
  return {};
}

std::string TutorialsHandler::GetTutorialIdByAchievement(const std::string& achievementId) const {
  for (const TutorialRecord& record : _tutorialsSystem->GetAllTutorials()) {
    const std::string* achievement = record.AdditionalProperties.Find(kAchievementKey);
    // Records without an achievement are passed over; the result is empty when none matches.
    if (achievement && *achievement == achievementId) return record.Id;
  }
  return {};
}

int64_t TutorialsHandler::GetTutorialLevelByID(const std::string& id) const {
  const auto record = _tutorialsSystem->GetTutorial(id);
  // An unknown id, a missing level and one that is not a number all give 0.
  return record ? ParseNumber<int64_t>(record->AdditionalProperties.ValueOr(kLevelKey)).value_or(0) : 0;
}

}  // namespace Tamsel
