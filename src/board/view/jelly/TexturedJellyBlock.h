// The other look of a block: sugared, patterned jelly with a still face.
#pragma once

#include "board/view/jelly/AbstractJellyBlock.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class TexturedJellyBlock : public AbstractJellyBlock {
 protected:
  void ShowLook(const JellyGameBoard&, const JellyVisualData& visual) override {
    _mesh->SetSprite(visual.BgTexture);
    if (!visual.FaceTexture.empty()) _faceImage->SetSprite(visual.FaceTexture);
  }

 private:
  Part<Image> _faceImage{this, "Face"};
};

}  // namespace Tamsel
