# Boosters. Each sound starts with its animation, and its accents fall where that hits.

HammerInGameBooster() {
  at 0 -12 whoosh 500 1400 450
  at 600 -8 whoosh 1800 600 220
  at 800 0 thud 170
  at 800 0 splinter 330
}
BoxingGloveInGameBooster() {
  at 0 -2 boing 200 520
  at 0 -6 whoosh 1700 500 1100
  at 70 0 scatter 150 thud 220 200 180 165
}
DrillInGameBooster() {
  at 0 -7 motor 70 150 850
  at 720 0 motor 150 260 1250
  at 800 -7 scatter 130 snap 900 1200 800 1100 1000 1300
}
ShuffleInGameBooster() { score; at 0 -13 whoosh 600 2600 1000; at 900 -13 whoosh 2600 700 1000; }

BombPreGameBoosterSelected() { at 0 -2 pop 300; at 30 -3 rustle 3800 600; at 30 -4 marimba G4; }
BombPreGameBoosterUsed() {
  room=45
  at 0 -12 glide 200 520 380 tremolo 20 60
  at 0 -16 rustle 3800 350
  at 350 0 boom 1400
  at 470 -12 scatter 60 bubble 500 700 440 820
}
FireworksPreGameBoosterSelected() { whoosh 900 3200 420; at 30 -7 glide 800 2000 400; }
FireworksPreGameBoosterUsed() { boom 500; at 60 -9 scatter 42 snap 2200 1700 2600 1900; at 50 -9 twinkle E6; }
RainbowPreGameBoosterSelected() { run 45 twinkle C6 D6 E6 G6 A6 C7; at 0 -4 pop 520; }
RainbowPreGameBoosterUsed() {
  room=55
  run 48 chime C5 E5 G5 A5 C6 D6 E6 G6 A6 C7
  at 0 -6 whoosh 700 3600 700
}

FillerSelectedSfx() { pop 440; at 20 -2 kalimba E5; }
RowFillerSelectedSfx() { at 0 -6 whoosh 900 1800 240; run 60 kalimba G5 G5 C6; }
ColumnFillerSelectedSfx() { at 0 -6 whoosh 700 2400 240; run 60 kalimba C5 G5 C6; }
ThreeStarsSelectedSfx() { run 85 chime G5 C6 E6; at 0 -6 pop 500; }
