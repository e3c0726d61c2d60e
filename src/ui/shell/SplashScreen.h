// The start-up scene's picture: it shows the version and how far the services have come, and goes with that
// scene.
#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"

namespace Ostrel {

class SplashScreen : public BaseScreen {
 private:
  void OnUpdate() override;
  bool TryShowVersion();

  Part<Label> _versionText{this, "Version"};
  Part<Image> _loadingImage{this, "Loading/Fill"};
  float _currentProgress = 0;
  bool _startProgress = false;
};

}  // namespace Ostrel
