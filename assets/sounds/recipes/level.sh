# The course of a level: its goals, its offers and its end.

TargetPanelSfx() {
  at 0 -8 whoosh 500 1800 320
  at 240 0 run 100 marimba G4 C5 E5
  at 440 -6 chime G5
  at 1400 -11 whoosh 900 2600 400
}
CollectingObstaclesSfx() { kalimba A5; at 0 -6 bubble 700; }
TargetCompletedSfx() { run 75 chime E5 G5 C6; at 150 -8 twinkle G6; at 0 -6 pop 500; }
OutOfMovesPopupSfx() { score; }
OutOfMovesContinueSfx() { run 65 marimba C5 E5 G5 C6; at 260 -2 chime E6; at 280 -11 sparkle; }

LevelEndSuccessSfx() { score; }
LevelEndWellDonePopupSfx() { score; at 700 -15 sparkle; }
LevelEndLoseSfx() { score; }
LevelEndStarAnimationEnterSfx() { at 0 -5 whoosh 600 2800 420; at 120 0 run 60 chime C5 G5 C6 E6 G6; }
LevelEndFireworksSfx() {
  room=55
  at 0 -16 glide 700 1900 300
  at 220 0 boom 800
  at 280 -9 sparkle
  at 620 -4 boom 600
  at 700 -11 scatter 45 snap 2200 1700 2600 1900 2400 1500
  at 980 -2 boom 900
  at 1040 -8 scatter 70 twinkle E7 C7 A6 G6 E6 C6
}
LevelEndBlocksThrownSfx() { at 0 -4 whoosh 900 2400 220; glide 520 1040 150; }
LevelEndThrownBlocksBlastSfx() {
  at 0 -3 boom 500
  scatter 45 pop 420 560 480 700 620
  at 160 -7 scatter 60 coin G6 C7 E7 A6 D7
}

# Runs while a number counts up, and is faded out when that ends.
LevelEndCoinCollectSfx() { run 62 coin C6 G6 E6 A6 G6 C7 E6 A6 G6 C7 A6 D7 G6 C7 A6 E7; }
