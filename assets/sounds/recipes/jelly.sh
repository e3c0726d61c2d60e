# The jelly board: pieces and obstacles.

# The piece does not fit.
TestSound() { boing 330 230; at 130 -2 boing 262 180; }
JellyDropSfx() { room=10; squish 330; at 0 -8 thud 150; }
JellyMergeSfx() { pop 523; at 45 -5 scatter 38 bubble 780 1040 900; at 15 -7 marimba C6; }
RobotCollect() { run 55 twinkle G5 D6 G6; at 0 -7 glide 600 1500 140 tremolo 45 90; at 0 -8 clang 520; }

CageLatchHit() { clang 740; at 70 -8 scatter 70 clink 1500 1780; }
CageFinalHit() { clang 440; at 0 -3 thud 160; at 70 -4 scatter 65 clang 830 620 990 700; }
ButtonRopeHit() { snap 900; at 10 0 pluck G3; at 20 -7 boing 390 520; }
ButtonFinalHit() { snap 1100; at 0 -1 pop 380; at 90 -5 scatter 60 tick 1300 1600 1150 1500 1750; }
WatermelonHit1Sfx() { knock 250; at 0 -2 thud 170; at 15 -8 snap 1100; }
WatermelonHit2Sfx() {
  snap 700
  at 10 0 squish 270
  at 40 -6 rustle 1800 220
  at 110 -6 scatter 50 bubble 600 820 700 950
}
ChocolateWrapperHitSfx() { rustle 3000 260; at 0 -5 scatter 42 snap 1900 2400 1600 2100; }
ChocolateBarHitSfx() { at 0 -6 snap 800; knock 420; at 70 -8 scatter 55 knock 760 620 880; }

JellyPolaroidPhotoTaken() {
  run 75 snap 1700 1100
  at 0 -14 glide 1800 3600 200
  at 220 -10 motor 190 210 420
  at 620 -7 twinkle G6
}
