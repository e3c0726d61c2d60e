// Breaks the classic board's items and flies its stars, on a grid without rules.
#pragma once

#include "classic/items/BoardItemFactory.h"
#include "classic/items/CurtainBoardItem.h"
#include "classic/items/GrassBoardItem.h"
#include "classic/items/RegularBoardItem.h"
#include "harness/scenes/EffectScene.h"
#include "platform/engine/effects/EffectGraph.h"

namespace Tamsel {

/// A key whose items are gone does nothing until the next reset.
class GameplayVfxTest : public EffectScene, public Classic::IGoalPanel {
 public:
  Node* GetTargetGoalItem(Classic::BoardItemType type) override;

 private:
  using Block = Handle<Classic::RegularBoardItem>;

  void OnCreate() override;

  void Reset();
  void Anticipate();
  Task<> ShowEffect();
  Task<> GrassAnimation2();
  void HitMailbox();
  Task<> GoalStarCollect();
  Task<> ShowCoinAnimation();
  void BlockPlaceTest();

  void CreateBlocks();
  void CreateGlows();
  void CreateGrass();
  void ReplaceMailbox();
  Block CreateBlock(std::string_view token, Vec2 position);
  Block CreateNewBlock(Vec2 position);

  Task<> BreakBlock(Block block, int rank);
  Task<> BreakIntoCoin(Block block, int rank);
  Task<> ChargeCurtain(Handle<Classic::CurtainBoardItem> curtain);
  Task<> SweepLine();
  Task<> SendCoin(int index);

  Part<Classic::BoardAnimations> _boardAnimations{this};
  Part<Node> _content{this, "Blocks"};
  Part<Node> _glowContent{this, "Glows"};
  Part<Node> _grassVaseContainer{this, "Vases"};
  Part<Node> _grassContainer{this, "Lawn"};
  Part<Node> _curtainContainer{this, "Curtains"};
  Part<Node> _mailContainer{this, "Mailboxes"};
  Part<Node> _mailGoal{this, "MailGoal"};
  Part<Label> _lettersText{this, "Letters"};
  Part<Image> _line{this, "Line"};
  Part<Node> _newBlock{this, "NewBlock"};
  Part<EffectGraph> _grassParticlesVisual{this, "GrassParticles"};
  Part<EffectGraph> _coinAnimation{this, "CoinFly"};

  Classic::BoardItemFactory _items;
  /// Those that have not been hit yet.
  std::vector<Block> _blocks;
  /// What the next reset clears away.
  std::vector<Handle<Node>> _newBlocks;
  std::vector<Handle<Classic::GrassBoardItem>> _grassItems;
  Handle<Classic::BoardItem> _grassVase, _mailBoardItem;
  Handle<Classic::CurtainBoardItem> _curtainBoardItem;
  int _lettersLeft = 0;
};

}  // namespace Tamsel
