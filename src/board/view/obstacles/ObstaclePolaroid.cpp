/*
 * Turns hits on the camera into photos that fly to the goal while the game goes on. The last
 * photo, or a sweep with none left, raises a board event that every listening camera answers by
 * closing its shutter.
 */
#include "board/view/obstacles/ObstaclePolaroid.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"

namespace Tamsel {

namespace {
/// Covers the printing and the flight, with a moment to see the goal met.
constexpr int kWinWaitsForPhotoMs = 2000;
}  // namespace

void ObstaclePolaroid::Initialize() {
  Listen(Board().OnPolaroidsShutDown, [this] { ShutDown(); });
}

Task<> ObstaclePolaroid::Hit(ObstacleHit hit) {
  if (_obstacleState != State::Active) return {};
  // Further hits are ignored from now on, but the shutter stays open until the last photo has
  // arrived.
  if (hit.PhotosLeft == 0) _obstacleState = State::ReadyToShutDown;
  Board().CacheCollectionEndAnimationTask(DelayMs(kWinWaitsForPhotoMs));
  // Detached, so the caller of Hit does not wait for the flight.
  TakePhoto(hit.PhotosLeft == 0).Detach();
  return {};
}

void ObstaclePolaroid::Sweep(const ObstacleHit& hit) {
  Jolt();
  if (hit.PhotosLeft == 0) Board().OnPolaroidsShutDown();
}

Task<> ObstaclePolaroid::TakePhoto(bool isLast) {
  Feedback::Play(AudioName::JellyPolaroidPhotoTaken);
  _polaroidAnimator->SetTrigger("takephoto");
  const Handle<Rig> photo = Board().EffectsHolder().Instantiate<Rig>("board/obstacles/Photo");
  photo->GetNode().SetWorldPosition(GetNode().WorldPosition());
  co_await photo->PlayAsync("photoOut");
  co_await BoardEffects::FlyToGoal(Board(), photo->GetNode(), JellyTargetTypes::Polaroid);
  Board().OnTargetCollectedAnimationEnd(JellyTargetTypes::Polaroid);
  if (isLast) Board().OnPolaroidsShutDown();
}

void ObstaclePolaroid::ShutDown() {
  // The event may come more than once, and the shutter must close only the first time.
  if (_obstacleState != State::ShutDown) _polaroidAnimator->SetTrigger("shutterclose");
  _obstacleState = State::ShutDown;
}

}  // namespace Tamsel
