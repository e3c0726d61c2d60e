// The look of the classic in-level screen for one difficulty, read from a <skin> of its template.
#pragma once

#include "platform/engine/templates/Attributes.h"

namespace Tamsel::Classic {

struct GameplayScreenSkin {
  explicit GameplayScreenSkin(const Attributes& skin)
      : BackgroundSprite(skin.GetSprite("background")),
        ContainerSprite(skin.GetSprite("container")),
        ContainerHeaderSprite(skin.GetSprite("header")),
        TraySprite(skin.GetSprite("tray")),
        CardsSprite(skin.GetSprite("cards")),
        BoosterIconCountBgSprite(skin.RequiredText("badge")),
        FillTextStyle(skin.RequiredText("fillText")),
        OutlineTextStyle(skin.RequiredText("outlineText")),
        MovesTextStyle(skin.RequiredText("movesText")) {}

  const Sprite* BackgroundSprite;
  const Sprite* ContainerSprite;
  const Sprite* ContainerHeaderSprite;
  const Sprite* TraySprite;
  const Sprite* CardsSprite;
  std::string BoosterIconCountBgSprite;
  // Styles of the theme.
  std::string FillTextStyle, OutlineTextStyle, MovesTextStyle;
};

}  // namespace Tamsel::Classic
