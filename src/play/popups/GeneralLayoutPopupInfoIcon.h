// One picture in the layout popup's row, with a count, a tick or a countdown.
#pragma once

#include <map>

#include "board/level/JellyTargetTypes.h"
#include "board/level/LevelDifficulty.h"
#include "core/LiveEventId.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class GeneralLayoutPopupInfoIcon : public Component {
 public:
  // clang-format off
  enum class SpriteType {
    Block, LifeLose, InfiniteLives, Coins, BoardItemLayerType, BoosterHammer, BoosterGlove, BoosterDrill,
    BoosterShuffle, AddIcon, Add5Moves, Life, Hammer, Crown, PreLevelBoosterBomb, PreLevelBoosterFireworks,
    PreLevelBoosterColorPicker, Jelly, Broom, Key, Lotus,
  };
  // clang-format on
  enum class DataType { Count, Checkmark, Time, None };

  struct GeneralLayoutPopupIconData {
    SpriteType Type = SpriteType::Block;
    /// For `BoardItemLayerType` only.
    JellyTargetTypes LayerType{};
    GeneralLayoutPopupInfoIcon::DataType DataType = GeneralLayoutPopupInfoIcon::DataType::Count;
    bool ShowShineParticles = false;
    bool ShowShineSprite = false;
    bool ShowAddSubIcon = false;
    bool ShowZeroCenterText = false;
    /// The name of a sprite to show in place of the type's own.
    std::string Picture;
  };

  /// The picture of what an event collects.
  static SpriteType GetEventSpriteType(LiveEventId eventId);

  /// Throws `DataError` when the template has no picture of that type.
  void Init(const GeneralLayoutPopupIconData& iconData, LevelDifficulty levelDifficulty);
  /// The count, the time, or "1" for a tick that is on.
  void SetDataString(const std::string& data);

  SpriteType Type() const { return _type; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  struct PopupSprite {
    const Sprite* sprite = nullptr;
    float PreferredWidth = 0;
    bool UseBiggerFontSize = false;
    bool OnRays = false;
  };

  Part<Image> _iconImage{this, "Picture"};
  Part<Label> _iconCountText{this, "Count"};
  Part<Label> _timerText{this, "Time"};
  Part<Image> _checkmarkSubImage{this, "Checkmark"};
  Part<Node> _shineImage{this, "Rays"};
  /// The light that some pictures always stand on, whether the data asks for a shine or not.
  Part<Node> _pictureRays{this, "PictureRays"};
  Part<Node> _shineParticle{this, "Sparkles"};
  Part<Node> _addSubIcon{this, "Add"};
  Part<Node> _zeroCenterText{this, "Zero"};
  std::map<SpriteType, PopupSprite> _spritesDatas;
  const Sprite* _checkedSprite = nullptr;
  const Sprite* _uncheckedSprite = nullptr;
  SpriteType _type = SpriteType::Block;
  DataType _dataType = DataType::None;
};

}  // namespace Tamsel
