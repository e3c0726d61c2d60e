// The game's shared vocabulary, and the retry helper for its writes to the backend.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Task.h"

namespace Tamsel {

/// The jelly boosters' ids are the rules' own: see `BoosterName`.
struct Constants {
  static constexpr char SCENE_MAIN[] = "MainMenuScene";
  static constexpr char JELLY_SCENE_GAMEPLAY[] = "JellyGameplayScene";
  /// The scene of the classic mode.
  static constexpr char SCENE_GAMEPLAY[] = "GameplayScene";

  // Preference keys.
  static constexpr char STARTED_LEVEL[] = "started-level";
  /// The session id of the attempt that put a life at stake.
  static constexpr char STARTED_LEVEL_SESSION[] = "started-level-session";
  static constexpr char LEVEL_ATTEMPTS[] = "levelAttempts";

  // Currencies, rewards and energies.
  static constexpr char CURRENCIES_COINS[] = "coins";
  static constexpr char REWARD_MOVES[] = "addmoves";
  static constexpr char BLOCKS_MULTIPLIER_LEVEL_REWARD[] = "BlocksMultiplier";
  static constexpr char ENERGY_LIVES[] = "lives";

  // Statistics.
  static constexpr char WIN_STREAK[] = "win-streak";
  static constexpr char CURRENT_LEVEL_ID[] = "current_level";
  static constexpr char CURRENT_ROUND[] = "current_round";
  static constexpr int MIN_LEVEL_WIN_STREAK_START = 13;

  // Boosters of the classic mode.
  static constexpr char FILL_BLOCK_POWERUP[] = "booster_filler";
  static constexpr char SPAWN_STARS_POWERUP[] = "booster_3stars";
  static constexpr char FILL_ROW_POWERUP[] = "booster_rowfiller";
  static constexpr char FILL_COLUMN_POWERUP[] = "booster_columnfiller";

  // The tutorials whose levels unlock the boosters.
  static constexpr char JELLY_HAMMER_TUTORIAL[] = "Hammer";
  static constexpr char BOXING_GLOVE_TUTORIAL[] = "BoxingGlove";
  static constexpr char DRILL_TUTORIAL[] = "Drill";
  static constexpr char SHUFFLE_TUTORIAL[] = "Shuffle";
  static constexpr char PRE_LEVEL_BOOSTER_TUTORIAL[] = "PreLevelBoosters";

  // Inventory categories.
  static constexpr char IN_GAME_BOOSTER_ITEM_CATEGORY[] = "Booster_InGame";
  static constexpr char PRE_GAME_BOOSTER_ITEM_CATEGORY[] = "Booster_PreGame";
  static constexpr char BOOSTER_ITEM_CATEGORY[] = "Booster";
  static constexpr char BLOCK_MODIFIER_ITEM_CATEGORY[] = "block_modifier";

  // Live-operations flags.
  static constexpr char MIN_BUILD_NUMBER[] = "MinBuildNumber";
  static constexpr char SHUFFLED_LEVELS_ORDER[] = "ShuffledLevels";
  static constexpr char STORE_LINKS[] = "AppStoreLinks";

  // Notification ids. The reminder i days from today has `DAILY_REMINDER + i`.
  static constexpr int EVENT_STARTED = 1000000;
  static constexpr int ONE_DAY_LEFT = 1000001;
  static constexpr int THREE_DAYS_LEFT = 1000002;
  static constexpr int DAILY_REMINDER = 1000003;

  static constexpr char UNICODE_HEART[] = "\u2764";
  static constexpr char UNICODE_MIRROR_BALL[] = "\U0001FAA9";
  static constexpr char UNICODE_TROPHY[] = "\U0001F3C6";
  static constexpr char UNICODE_WRAPPED_GIFT[] = "\U0001F381";
  static constexpr std::pair<std::string_view, std::string_view> UnicodeSymbols[] = {
      {"UNICODE_HEART", UNICODE_HEART},
      {"UNICODE_MIRROR_BALL", UNICODE_MIRROR_BALL},
      {"UNICODE_TROPHY", UNICODE_TROPHY},
      {"UNICODE_WRAPPED_GIFT", UNICODE_WRAPPED_GIFT}};

  // Drawing order.
  static constexpr int BOARDITEM_START_LAYER_INDEX = 12;
  static constexpr int GAMEPLAYSCREEN_BACKDROP_LAYER_INDEX = 40;
  static constexpr int TUTORIAL_LAYER_START_INDEX = 11;
  static constexpr char POPUPS_SORTING_LAYER_NAME[] = "Popups";
  static constexpr char TUTORIALS_SORTING_LAYER_NAME[] = "Tutorials";
  static constexpr char DEFAULT_SORTING_LAYER_NAME[] = "Default";

  /// Whether `id` names a booster of the classic mode.
  static constexpr bool IsBoosterString(std::string_view id) {
    return id == FILL_BLOCK_POWERUP || id == FILL_ROW_POWERUP || id == FILL_COLUMN_POWERUP ||
           id == SPAWN_STARS_POWERUP;
  }

  /// Sends a write under `RetryPolicies::Network` while the network fails; the backend applies it once.
  /// Failures are logged and reported, never thrown. `type` follows "Failed to" in the log. `updateFunction`
  /// is called again on later frames, so it captures by value.
  static Task<> UpdateServerAsync(std::string type, std::function<Task<>()> updateFunction);

  static bool IsNetworkException(const std::exception_ptr& error);
};

}  // namespace Tamsel
