// The names of all sounds. Each has a recipe in assets/sounds and an entry in the feedback data.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/Namespaces.h"

// clang-format off
#define MARVELLO_AUDIO_NAMES(X) \
  X(TestSound, 0) \
  X(GameplayMusic, 1) \
  X(HomepageMusic, 2) \
  X(ButtonPressSfx, 3) \
  X(BlockChosenSfx, 4) \
  X(BlockReleasedSfx, 5) \
  X(BlockSettledSfx, 6) \
  X(BlocksBrokenSfx, 7) \
  X(StarReleasedSfx, 8) \
  X(StarMultiplicationSfx, 9) \
  X(StarLandedSfx, 10) \
  X(CollectingObstaclesSfx, 11) \
  X(TargetCompletedSfx, 12) \
  X(LevelEndSuccessSfx, 13) \
  X(LevelEndStarAnimationEnterSfx, 14) \
  X(LevelEndFireworksSfx, 15) \
  X(LevelEndLoseSfx, 16) \
  X(LevelEndBlocksThrownSfx, 17) \
  X(LevelEndThrownBlocksBlastSfx, 19) \
  X(LevelEndCoinCollectSfx, 20) \
  X(LevelEndWellDonePopupSfx, 21) \
  X(NewItemUnlockSfx, 22) \
  X(OutOfMovesContinueSfx, 23) \
  X(SingleLayerBoxHitSfx, 24) \
  X(MultiLayerBoxHitSfx, 25) \
  X(GrassSfx, 26) \
  X(MailboxSfx, 27) \
  X(CurtainHandleHitSfx, 28) \
  X(CurtainRopeDownSfx, 29) \
  X(CurtainRopeUpSfx, 30) \
  X(CurtainBlindsUpSfx, 31) \
  X(CurtainBreakingSfx, 32) \
  X(JamJarGlassBreakSfx, 33) \
  X(JamJarShakeSfx, 34) \
  X(JamJarBoxBreakSfx, 35) \
  X(GrassVaseSfx, 36) \
  X(GrassSplashSfx, 37) \
  X(FillerSelectedSfx, 38) \
  X(RowFillerSelectedSfx, 40) \
  X(ColumnFillerSelectedSfx, 42) \
  X(ThreeStarsSelectedSfx, 44) \
  X(NotEnoughSfx, 46) \
  X(PurchaseSuccessfulSfx, 47) \
  X(PurchaseFailSfx, 48) \
  X(CollectedBlockAppear1Sfx, 49) \
  X(CollectedBlockAppear2Sfx, 50) \
  X(CollectedBlockHitSfx, 51) \
  X(ProgressBarFillSfx, 52) \
  X(SingleRewardAppearSfx, 53) \
  X(RewardSceneSfx, 54) \
  X(ClaimedRewardHitSfx, 55) \
  X(ChestAppearSfx, 56) \
  X(ChestIdleSfx, 57) \
  X(ChestOpen1Sfx, 58) \
  X(ChestOpen2Sfx, 59) \
  X(x2MultiplerBlockHitSfx, 60) \
  X(TapToClaimSfx, 61) \
  X(ClaimedRewardHit2Sfx, 62) \
  X(OysterCrackSfx, 63) \
  X(OysterOpenSfx, 64) \
  X(OysterCloseSfx, 65) \
  X(CrayonHitSfx, 66) \
  X(CrayonBreakSfx, 67) \
  X(LevelButtonTextChangeSfx, 68) \
  X(OutOfMovesPopupSfx, 69) \
  X(DrillCollectSfx, 70) \
  X(DrillActivationSfx, 71) \
  X(SupernovaStarPanelHit, 72) \
  X(PiggyBankHitSfx, 73) \
  X(PiggyBankBreakSfx, 74) \
  X(HammerJumpSfx, 75) \
  X(CollectedHammerAppearSfx, 76) \
  X(LeagueBusterEnterSfx, 77) \
  X(JellyDropSfx, 78) \
  X(JellyMergeSfx, 79) \
  X(RobotCollect, 80) \
  X(CageLatchHit, 81) \
  X(CageFinalHit, 82) \
  X(ButtonRopeHit, 83) \
  X(ButtonFinalHit, 84) \
  X(ShuffleInGameBooster, 85) \
  X(DrillInGameBooster, 86) \
  X(BoxingGloveInGameBooster, 87) \
  X(HammerInGameBooster, 88) \
  X(MainMenuStarAnimation, 90) \
  X(BombPreGameBoosterSelected, 91) \
  X(BombPreGameBoosterUsed, 92) \
  X(FireworksPreGameBoosterSelected, 93) \
  X(FireworksPreGameBoosterUsed, 94) \
  X(RainbowPreGameBoosterSelected, 95) \
  X(RainbowPreGameBoosterUsed, 96) \
  X(JellyPolaroidPhotoTaken, 97) \
  X(WatermelonHit1Sfx, 98) \
  X(WatermelonHit2Sfx, 99) \
  X(TargetPanelSfx, 100) \
  X(ChocolateWrapperHitSfx, 101) \
  X(ChocolateBarHitSfx, 102) \
  X(LotusBarFillSfx, 103) \
  X(LotusEnrollOpen, 104) \
  X(LotusFindPlayers, 105) \
  X(LotusNextStepAdvance, 106) \
  X(LotusPlayersAppear, 107) \
  X(LotusRewardAppear, 108) \
  X(LotusTapToContinueActivated, 109) \
  X(LotusTutorialStep1, 110) \
  X(LotusTutorialStep2, 111) \
  X(LotusTutorialStep3, 112) \
  X(LotusWinScreen, 113) \
  X(LockOpen, 114)
// clang-format on

namespace Ostrel {

// The numbers are written out, so inserting or reordering entries in the list leaves the existing
// values alone. They run from 0 to 114 with gaps at 18, 39, 41, 43, 45 and 89. Each number must
// stay unique: the compiler accepts two enumerators with one value, but they would then be the
// same key in the sound table and share one text.
enum class AudioName {
// Supplies the X that the list applies to each pair. FeedbackNames.cpp passes another macro to the
// same list to build its text table, so a name added there gets its enumerator and its text
// together.
#define MARVELLO_ENUMERATOR(name, number) name = (number),
  // Expands to TestSound = (0), GameplayMusic = (1), and so on up to LockOpen = (114), where C++
  // allows the trailing comma.
  MARVELLO_AUDIO_NAMES(MARVELLO_ENUMERATOR)
#undef MARVELLO_ENUMERATOR
};

// A listed name survives the round trip: GrassSfx gives "GrassSfx", which parses back to number
// 26. Parsing is case-sensitive, and a number in a gap, such as 18, gives "?". Renaming an entry
// also changes the text that the feedback data must use and the default clip path built from it.
std::string_view ToString(AudioName name);
/// Throws `DataError` for a text that names none.
AudioName ParseAudioName(std::string_view text);

}  // namespace Ostrel
