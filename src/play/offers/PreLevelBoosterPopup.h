// Before a level: lets the player switch on the bomb, the fireworks and the colour picker.
#pragma once

#include <array>
#include <map>

#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"
#include "play/ports/IGameManager.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

/// The last three are named after the boosters' ids.
enum class PreLevelInteraction {
  ActionButton,
  Close,
  pre_level_booster_bomb,
  pre_level_booster_fireworks,
  pre_level_booster_color_picker
};

struct PreLevelBooster {
  PreLevelInteraction Interaction;
  Booster Kind;
  /// Of its button in the popup.
  const char* NodeName;

  std::string Id() const { return std::string(BoosterName(Kind)); }
};

inline constexpr std::array<PreLevelBooster, 3> kPreLevelBoosters{{
    {PreLevelInteraction::pre_level_booster_bomb, Booster::Bomb, "Bomb"},
    {PreLevelInteraction::pre_level_booster_fireworks, Booster::Fireworks, "Fireworks"},
    {PreLevelInteraction::pre_level_booster_color_picker, Booster::ColorPicker, "ColorPicker"},
}};

/// It answers with a booster for every tap on one that is unlocked, and stays open.
class PreLevelBoosterPopup : public AnimatedPopup<PreLevelInteraction> {
 public:
  using InteractionType = PreLevelInteraction;

  PreLevelBoosterPopup() : AnimatedPopup("[PreLevelBooster Popup] was not initialized") {}

  void Initialize(const std::string& header, std::map<std::string, int64_t> preGameBoostersCount,
                  bool unlocked);

  /// For each of the three boosters, whether it is on.
  const PreLevelSelection& Selection() const { return _selection; }
  /// In the order of `kPreLevelBoosters`.
  std::vector<Button*> PreLevelBoosterButtons() const;
  Button& PlayButton() const { return *_actionButton; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Node& ButtonOf(const PreLevelBooster& booster) const { return GetNode().At(booster.NodeName); }
  void OnBoosterButtonClicked(const PreLevelBooster& booster);
  void ShowState(const PreLevelBooster& booster);
  void ShowInfoBubble(const Node& button);

  Part<Label> _headerText{this, "Header/Title"};
  Part<Button> _actionButton{this, "Play"};
  Part<Node> _infoBubble{this, "InfoBubble"};
  const Sprite* _unselectedSprite = nullptr;
  const Sprite* _selectedSprite = nullptr;
  const Sprite* _inactiveButtonSprite = nullptr;
  std::map<std::string, int64_t> _counts;
  PreLevelSelection _selection;
  bool _unlocked = false;
  Sequence _infoBubbleTween;
};

}  // namespace Tamsel
