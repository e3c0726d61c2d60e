# Progress bars, chests and prizes.

CollectedBlockAppear1Sfx() { pop 360; at 30 -4 boing 390 660; }
CollectedBlockAppear2Sfx() { run 65 twinkle E6 G6 C7; }
CollectedBlockHitSfx() { squish 420; at 0 -2 marimba E5; }
x2MultiplerBlockHitSfx() { at 0 -3 thud 200; run 90 chime G5 G6; at 120 -9 sparkle; }
CollectedHammerAppearSfx() { pop 600; at 10 -7 clink 1570; }
HammerJumpSfx() { boing 350 760; at 0 -7 tick 900; }

# Runs while a bar fills, and is faded out when that ends.
ProgressBarFillSfx() {
  run 58 marimba C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6 E6 G6
  at 0 -12 whoosh 600 2600 900
}

RewardSceneSfx() { score; }
SingleRewardAppearSfx() { pop 440; at 0 -7 whoosh 800 2800 300; at 180 -3 sparkle; }
TapToClaimSfx() { pop 560; at 20 -1 run 60 kalimba C6 G6; }

ChestAppearSfx() { at 0 -3 whoosh 2200 500 480; at 420 0 thud 150; at 420 -2 scatter 110 knock 260 310; }
ChestIdleSfx() {
  room=60 loop=2400
  at 0 -4 run 300 twinkle C6 G6 E6 A6 G6 D7 C7 E6
  at 40 0 scatter 90 knock 260 310 280
}
ChestOpen1Sfx() { snap 1000; at 40 -7 motor 90 170 240; at 200 0 knock 300; at 160 -5 whoosh 700 3000 420; }
ChestOpen2Sfx() { score; at 300 -12 scatter 70 coin C7 G6 E7 A6 D7 G6; }

PiggyBankHitSfx() { knock 560; at 4 -6 clink 1180; at 50 -8 scatter 48 coin G6 C7 A6; }
PiggyBankBreakSfx() {
  thud 180
  at 0 0 shatter 1000
  at 170 -4 scatter 62 coin C7 G6 E7 A6 D7 G6 C7 E6
}

LeagueBusterEnterSfx() { score; at 0 -11 whoosh 400 2600 1500; }
