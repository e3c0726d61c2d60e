// The one place that starts first-time guidance: it finds a tutorial by level or by event, runs its template,
// and reports each passed step to analytics and to the backend.
#pragma once

#include <map>
#include <set>

#include "platform/backend/records/TutorialRecord.h"
#include "play/ports/ITutorialsHandler.h"
#include "tutorials/TutorialContainer.h"
#include "ui/tutorials/Tutorials.h"

namespace Ostrel {
class TutorialProgressService;
}

namespace Tamsel {

/// Its template lists the tutorials as `<tutorial id template>`. They run as its children, so they survive
/// loads.
class TutorialsHandler : public Component, public ITutorialsHandler {
 public:
  Task<> Initialize(IAppLogger* logger) override;
  /// Fails, and starts nothing, when the definition and the template do not suit each other.
  Task<> RunTutorial(std::string tutorialId) override;
  void AbandonTutorial() override;

  bool IsTutorialInProgress() const override { return static_cast<bool>(_currentUITutorial); }
  bool IsCurrentTutorialBoosterTutorial() const override;
  /// Empty while none runs.
  std::string CurrentTutorialId() const { return _currentUITutorial ? _currentUITutorial->Id() : ""; }
  /// The index of the step that is waited for.
  int CurrentStep() const { return _currentStep; }

  std::string GetTutorialIdByLevel(int currentLevel) const override;
  std::string GetTutorialIdByAchievement(const std::string& achievementId) const override;
  int64_t GetTutorialLevelByID(const std::string& id) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { GetNode().KeepAcrossScenes(); }

 private:
  bool IsDue(const TutorialRecord& record) const;
  TutorialContainer& InstantiateTutorialWithId(const TutorialRecord& record);
  Task<> Play(Handle<TutorialContainer> tutorial, TutorialRecord record, int numericId);
  void OnStepPassed(const TutorialRecord& record, int stepIndex);
  Task<> UpdateTutorialStep(std::string tutorialId, int step);
  void Dismiss(const Handle<TutorialContainer>& tutorial);

  /// The template of each id.
  std::map<std::string, std::string> _tutorialsList;
  TutorialProgressService* _tutorialsSystem = nullptr;
  IAppLogger* _logger = &NullLog();
  std::optional<Tutorials> _tutorials;
  Handle<TutorialContainer> _currentUITutorial;
  int _currentStep = 0;
  /// Since the start, whether or not the backend has heard of it.
  std::set<std::string> _finished;
};

}  // namespace Tamsel
