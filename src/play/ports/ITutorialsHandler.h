// What the level flow, the screens and the events ask of the tutorials.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Namespaces.h"
#include "platform/base/Task.h"

namespace Tamsel {

/// Implemented by a component of the first scene that survives loads. Others reach it through
/// `BaseGameplaySystem::TutorialsHandler`.
class ITutorialsHandler {
 public:
  virtual ~ITutorialsHandler() = default;

  virtual Task<> Initialize(IAppLogger* logger) = 0;
  /// Starts at once, unless the tutorial is done or another runs; ends with the run.
  virtual Task<> RunTutorial(std::string tutorialId) = 0;
  /// Ends the running tutorial without completing it, because its level is over.
  virtual void AbandonTutorial() = 0;
  virtual bool IsTutorialInProgress() const = 0;
  virtual bool IsCurrentTutorialBoosterTutorial() const = 0;
  /// Both are empty when there is none.
  virtual std::string GetTutorialIdByLevel(int currentLevel) const = 0;
  virtual std::string GetTutorialIdByAchievement(const std::string& achievementId) const = 0;
  /// 0 when there is no such tutorial, or it has no level.
  virtual int64_t GetTutorialLevelByID(const std::string& id) const = 0;
};

/// Stands in on a stage without a handler: nothing is taught, and so every booster is unlocked.
class NoTutorials : public ITutorialsHandler {
 public:
  Task<> Initialize(IAppLogger*) override { return {}; }
  Task<> RunTutorial(std::string) override { return {}; }
  void AbandonTutorial() override {}
  bool IsTutorialInProgress() const override { return false; }
  bool IsCurrentTutorialBoosterTutorial() const override { return false; }
  std::string GetTutorialIdByLevel(int) const override { return {}; }
  std::string GetTutorialIdByAchievement(const std::string&) const override { return {}; }
  int64_t GetTutorialLevelByID(const std::string&) const override { return 0; }
};

}  // namespace Tamsel
