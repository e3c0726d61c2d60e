/*
 * Builds the intro as one sequence, waits for it, and then loads the next scene. A failure in
 * `Play` is logged and does not keep that scene from loading.
 */
#include "ui/shell/CompanySplashSceneController.h"

#include "platform/base/Log.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr int kStartUpScene = 1;
constexpr float kCurtainSeconds = 0.3f;
constexpr float kDropHeight = 2000, kDropSeconds = 0.6f, kDropGapSeconds = 0.12f;
constexpr float kLogoAtSeconds = 0.45f, kLogoSeconds = 0.45f, kRestSeconds = 0.15f;
}  // namespace

Task<> CompanySplashSceneController::PlayAndLeave() {
  if (const auto error = co_await ErrorOf(Play()))
    EngineLog().Error("The intro failed to play: {}", Describe(error));
  SceneLoader::Current().Load(kStartUpScene).Detach();
}

Task<> CompanySplashSceneController::Play() {
  _splash = Sequence(*this).Append(Tweens::Fade(GetNode().At("Curtain"), 0, kCurtainSeconds));
  float start = 0;
  for (Node* jelly : GetNode().At("Mascots").Children()) {
    jelly->SetPosition(jelly->Position() + Vec2(0, kDropHeight));
    // Lifted by 2000 and moved down by 2000, each one lands where its template put it. The third
    // starts at 0.24 seconds and lands at 0.84.
    _splash.Insert(start, Tweens::MoveBy(*jelly, {0, -kDropHeight}, kDropSeconds).SetEase(Ease::OutBounce));
    start += kDropGapSeconds;
  }
  Node& title = GetNode().At("Title");
  title.SetScale(0);
  _splash.Insert(kLogoAtSeconds, Tweens::Scale(title, 1, kLogoSeconds).SetEase(Ease::OutBack));
  // The rest follows the last motion to end: with three mascots that is the title, at 0.9 seconds.
  co_await _splash.AppendInterval(kRestSeconds);
}

}  // namespace Ostrel
