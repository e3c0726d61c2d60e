// Samples the frame rate twice a second, and averages it while a level is played.
#pragma once

#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

class FpsTracker : public IAppSystem {
 public:
  std::string Name() const override { return "FpsTracker"; }

  void OnUpdate(float deltaTime);

  /// Switching on starts a fresh average; switching off keeps the last one readable.
  void ToggleAvgCalculations(bool start);

  /// The last sample.
  int FPS() const { return _fps; }
  float CurrentAvgFPS() const { return _average; }

 private:
  int _frames = 0;
  double _seconds = 0;
  int _fps = 0;
  bool _averaging = false;
  int _samples = 0;
  float _average = 0;
};

}  // namespace Ostrel
