// A page's scenery. It stays put over the whole window, and fades as its page is swiped away.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Tamsel {

class PageBackdrop : public Component {
 private:
  void OnUpdate() override {
    const Rect page = GetNode().Parent()->WorldRect();
    GetNode().SetWorldPosition(Vec2(0));
    GetNode().SetAlpha(std::max(1 - std::abs(page.Center().x) / std::max(page.Size().x, 1.f), 0.f));
  }
};

}  // namespace Tamsel
