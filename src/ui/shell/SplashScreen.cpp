/*
 * Each update retries the version text until the resources are ready, and only then lets the fill
 * follow the services' progress whenever that changes.
 */
#include "ui/shell/SplashScreen.h"

#include "core/config/ResourcesSystem.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kFillSeconds = 0.1f;
}

void SplashScreen::OnUpdate() {
  if (!_startProgress) _startProgress = TryShowVersion();
  const SystemsContainer* systems = SystemsContainer::Current();
  if (!_startProgress || !systems || systems->InitializationProgress() == _currentProgress) return;
  _currentProgress = systems->InitializationProgress();
  // Progress may move again within the 0.1 s of a fill; two tweens would then drive the same
  // image.
  Tweens::Kill(*_loadingImage);
  Tweens::Fill(*_loadingImage, _currentProgress, kFillSeconds);
}

bool SplashScreen::TryShowVersion() {
  const auto* resources = FindSystem<ResourcesSystem>();
  if (!resources || !resources->IsInitialized()) return false;
  if (resources->HasConfiguration()) {
    const auto& configuration = resources->ConfigurationData();
    _versionText->SetText(fmt::format("V.{0} - {1}", configuration.ClientVersion, configuration.BuildNumber));
  }
  // Initialized resources without a configuration also end the retries, leaving the label as it
  // was.
  return true;
}

}  // namespace Ostrel
