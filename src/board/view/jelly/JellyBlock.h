// The standard block: glossy jelly with the mark of its colour and, when faces are on, an animated face.
#pragma once

#include "board/view/jelly/AbstractJellyBlock.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class JellyBlock : public AbstractJellyBlock {
 protected:
  void ShowLook(const JellyGameBoard& board, const JellyVisualData& visual) override;
  void SetFaceAnimationState(FaceState state) override;

 private:
  void ShowFace(const std::string& faceTemplate);

  Part<Image> _mark{this, "Mark"};
  Handle<Rig> _face;
};

}  // namespace Tamsel
