#include "ui/screens/SafeArea.h"

#include "platform/engine/AppEnvironment.h"
#include "platform/engine/scene/Stage.h"

namespace Ostrel {

namespace {
/// Devices report more room at the top and the bottom than their hardware takes.
constexpr float kVerticalShare = 0.66f;
}  // namespace

void SafeArea::OnCreate() {
  const Insets insets = AppEnvironment::Current().SafeAreaInsets;
  const Vec2 pixels(Stage::Current().PixelSize());
  GetNode().SetAnchors(Vec2(insets.left, kVerticalShare * insets.bottom) / pixels,
                       1.f - Vec2(insets.right, kVerticalShare * insets.top) / pixels);
}

}  // namespace Ostrel
