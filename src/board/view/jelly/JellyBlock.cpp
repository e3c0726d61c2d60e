#include "board/view/jelly/JellyBlock.h"

#include "board/scene/JellyGameBoard.h"
#include "platform/base/RandomSource.h"

namespace Tamsel {

namespace {
constexpr std::array<std::string_view, 3> kFaceClips{"Idle", "Drop", "Merge"};
}  // namespace

void JellyBlock::ShowLook(const JellyGameBoard& board, const JellyVisualData& visual) {
  _mesh->SetSprite(visual.Body);
  if (!visual.Mark.empty()) _mark->SetSprite(visual.Mark);
  _mark->GetNode().SetActive(!visual.Mark.empty());
  // A block without a mark, such as the robot, is known by its face.
  if (board.Options().ShowJellyFaces || visual.Mark.empty()) ShowFace(visual.FaceSkeletonAsset);
}

void JellyBlock::ShowFace(const std::string& faceTemplate) {
  _face = _facePivot->Instantiate<Rig>(faceTemplate);
  Listen(_face->OnCompleted, [this](const std::string& clip) {
    if (clip != kFaceClips[0]) SetFaceAnimationState(FaceState::Idle);
  });
  SetFaceAnimationState(FaceState::Idle);
}

void JellyBlock::SetFaceAnimationState(FaceState state) {
  if (!_face) return;
  const std::string_view clip = kFaceClips[static_cast<size_t>(state)];
  _face->Play(clip);
  // Faces must not blink in step.
  if (state == FaceState::Idle) _face->Seek(EffectsRandom().Range(0.f, _face->Duration(clip)));
}

}  // namespace Tamsel
