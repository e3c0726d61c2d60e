/*
 * Plays whole games with JellyBot against LevelSimulation and adds up how they end. The seed fixes
 * the bot's random choices, so levels can be compared over the same seeds.
 */
#include "playtest/bot/LevelTrial.h"

#include "playtest/bot/JellyBot.h"

namespace Tamsel {

namespace {
using Status = LevelSimulation::Status;

/// As the shipped flag has it.
constexpr bool kAllowOutOfBoardPlacing = true;
}  // namespace

LevelSimulation LevelTrial::Play(const LevelData& level, uint64_t seed) {
  LevelSimulation game(level, seed, kAllowOutOfBoardPlacing);
  // The complement keeps the bot's seed different from the game's.
  JellyBot bot(~seed);
  while (game.CurrentStatus() == Status::Playing) {
    // Needs a piece and an open column for as long as the status is Playing; value() throws when
    // no column is open.
    game.Drop(bot.ChooseColumn(game.Board(), *game.Piece(), game.Goals(), kAllowOutOfBoardPlacing).value());
  }
  return game;
}

LevelTrial LevelTrial::Run(const LevelData& level, int games) {
  LevelTrial trial{.Games = games};
  for (int seed = 1; seed <= games; ++seed) {
    const LevelSimulation game = Play(level, seed);
    if (game.CurrentStatus() == Status::OutOfBoard) ++trial.FullBoards;
    if (game.CurrentStatus() != Status::Won) continue;
    ++trial.Wins;
    trial.MovesLeft += game.MovesLeft();
    trial.Coins += level.CoinRewardFor(game.MovesLeft());
  }
  return trial;
}

}  // namespace Tamsel
