# The race across the lotus pond: plucked strings and water.

LotusEnrollOpen() { run 85 pluck C4 G4 A4 D5 E5; at 340 -4 chime G5; at 0 -8 scatter 70 bubble 500 700 620; }
LotusFindPlayers() {
  run 150 bubble 440 523 494 587 523 659 587 784 659 880 784 1046
  at 0 -3 run 300 pluck C4 E4 G4 A4 C5 D5
  at 1800 -1 run 50 chime E5 C6
}
LotusPlayersAppear() { run 52 bubble 420 560 480 640 540 720 620 840 700 940; at 0 -6 pluck G4; }
LotusNextStepAdvance() {
  boing 300 720
  at 420 -2 squish 400
  at 440 -8 rustle 2000 260
  at 440 -2 run 80 pluck G4 C5
}
LotusBarFillSfx() { run 60 pluck C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6; at 0 -11 whoosh 600 2200 800; }
LotusWinScreen() { score; }
LotusRewardAppear() { run 50 pluck C5 E5 G5; at 150 -2 run 60 chime C6 E6; at 240 -10 sparkle; }
LotusTapToContinueActivated() { kalimba G5; at 0 -6 bubble 620; }

LotusTutorialStep1() { run 90 pluck G4 C5; at 90 -4 kalimba C5; }
LotusTutorialStep2() { run 90 pluck A4 E5; at 90 -4 kalimba E5; }
LotusTutorialStep3() { run 90 pluck C5 G5; at 90 -4 kalimba G5; at 180 -9 twinkle C7; }
