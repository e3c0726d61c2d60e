// The intro: the jellies drop in and the logo pops up, and then the start-up scene loads.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Ostrel {

class CompanySplashSceneController : public Component {
 protected:
  void OnCreate() override { PlayAndLeave().Detach(); }
  void OnFocus(bool focused) override { _splash.SetTimeScale(focused ? 1 : 0); }

 private:
  Task<> PlayAndLeave();
  Task<> Play();

  Sequence _splash;
};

}  // namespace Ostrel
