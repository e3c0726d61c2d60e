/*
 * Turns one entry of the popup's icon data into a picture. The template's rows are read once into
 * a table keyed by type; `Init` then picks a row and decides which parts show, and `SetDataString`
 * fills the part that `Init` left on. `Init` has to come first, because until then the data type
 * is `None` and the string is dropped.
 */
#include "play/popups/GeneralLayoutPopupInfoIcon.h"

#include <algorithm>
#include <array>

#include "board/view/GoalIcons.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

namespace {
using SpriteType = GeneralLayoutPopupInfoIcon::SpriteType;

// clang-format off
constexpr std::array<std::string_view, 21> kSpriteTypeNames{
    "Block", "LifeLose", "InfiniteLives", "Coins", "BoardItemLayerType", "BoosterHammer", "BoosterGlove", "BoosterDrill",
    "BoosterShuffle", "AddIcon", "Add5Moves", "Life", "Hammer", "Crown", "PreLevelBoosterBomb", "PreLevelBoosterFireworks",
    "PreLevelBoosterColorPicker", "Jelly", "Broom", "Key", "Lotus"};
// clang-format on

constexpr float kBiggerFontSize = 110;
constexpr std::string_view kCountStyle = "amount", kGoldCountStyle = "reward";
}  // namespace

// An event without a case of its own gets the hammer.
SpriteType GeneralLayoutPopupInfoIcon::GetEventSpriteType(LiveEventId eventId) {
  switch (eventId) {
    case LiveEventId::block_collection_event:
      return SpriteType::Jelly;
    case LiveEventId::league_event:
      return SpriteType::Crown;
    case LiveEventId::free_game_pass_event:
      return SpriteType::Key;
    default:
      return SpriteType::Hammer;
  }
}

void GeneralLayoutPopupInfoIcon::Configure(const Attributes& attributes) {
  _checkedSprite = attributes.GetSprite("checked");
  _uncheckedSprite = attributes.GetSprite("unchecked");
  for (const Attributes& row : attributes.Children("picture")) {
    // The position in the name list is cast to the enum, so both must keep the same order: "Coins"
    // is found at index 3 and becomes the fourth enumerator, `Coins`.
    const auto name = std::ranges::find(kSpriteTypeNames, row.RequiredText("type"));
    if (name == kSpriteTypeNames.end()) row.Fail("there is no such type of picture");
    // `emplace` keeps the first row of a type and ignores a repeated one.
    _spritesDatas.emplace(static_cast<SpriteType>(name - kSpriteTypeNames.begin()),
                          PopupSprite{row.GetSprite("sprite"), row.Number("width", GetNode().Size().x),
                                      row.Flag("biggerFont"), row.Flag("rays")});
  }
}

void GeneralLayoutPopupInfoIcon::Init(const GeneralLayoutPopupIconData& iconData,
                                      LevelDifficulty levelDifficulty) {
  _type = iconData.Type;
  _dataType = iconData.DataType;
  // Checked before `at()`, so that the error names the template's origin and the type.
  if (!_spritesDatas.contains(_type)) {
    throw DataError(GetNode().Origin() + ": there is no picture of type " +
                    std::to_string(static_cast<int>(_type)));
  }
  const PopupSprite& row = _spritesDatas.at(_type);
  _iconImage->SetSprite(row.sprite);
  // The later source wins: the row's sprite, then the goal icon, then a named picture. The width
  // still comes from the type's row.
  if (_type == SpriteType::BoardItemLayerType) _iconImage->SetSprite(GoalIconSprite(iconData.LayerType));
  if (!iconData.Picture.empty()) _iconImage->SetSprite(iconData.Picture);
  GetNode().SetSize({row.PreferredWidth, GetNode().Size().y});

  if (row.UseBiggerFontSize) {
    TextStyle bigger = _iconCountText->Style();
    bigger.size = kBiggerFontSize;
    _iconCountText->SetStyle(bigger);
  }
  _iconCountText->SetStyle(levelDifficulty == LevelDifficulty::Normal ? kCountStyle : kGoldCountStyle);

  // At most one of these three shows; `None` turns them all off.
  _iconCountText->GetNode().SetActive(_dataType == DataType::Count);
  _checkmarkSubImage->GetNode().SetActive(_dataType == DataType::Checkmark);
  _timerText->GetNode().SetActive(_dataType == DataType::Time);
  _shineParticle->SetActive(iconData.ShowShineParticles);
  _shineImage->SetActive(iconData.ShowShineSprite);
  // The picture's own rays give way when the data asks for the shine sprite.
  _pictureRays->SetActive(row.OnRays && !iconData.ShowShineSprite);
  _addSubIcon->SetActive(iconData.ShowAddSubIcon);
  _zeroCenterText->SetActive(iconData.ShowZeroCenterText);
}

// For a checkmark, anything but "1", even an empty string, shows the unchecked sprite.
void GeneralLayoutPopupInfoIcon::SetDataString(const std::string& data) {
  if (_dataType == DataType::Count) _iconCountText->SetText(data);
  if (_dataType == DataType::Time) _timerText->SetText(data);
  if (_dataType == DataType::Checkmark)
    _checkmarkSubImage->SetSprite(data == "1" ? _checkedSprite : _uncheckedSprite);
}

}  // namespace Tamsel
