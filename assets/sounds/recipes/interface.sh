# Buttons, the shop and the home screen.

ButtonPressSfx() { room=10; pop 520; at 0 -9 tick 1046; }
NotEnoughSfx() { run 130 marimba E4 C4; at 0 -10 boing 330 220; }
PurchaseFailSfx() { run 140 marimba G4 F4 D4; at 280 -6 thud 150; }
PurchaseSuccessfulSfx() {
  scatter 40 coin C7 G6 E7 A6
  at 120 0 run 90 chime G5 C6 E6
  at 300 -4 marimba C5
}
LockOpen() { run 70 snap 1400 900; at 90 -6 clang 620; at 200 -2 run 80 chime G5 D6; }
NewItemUnlockSfx() { score; at 420 -14 sparkle; }
LevelButtonTextChangeSfx() { pop 440; at 40 -2 run 70 kalimba G5 C6; }
ClaimedRewardHitSfx() { pop 400; at 10 -2 marimba G5; }
ClaimedRewardHit2Sfx() { scatter 50 twinkle C6 G6 E6 C7; }

# The star lands after a second.
MainMenuStarAnimation() {
  at 0 -9 whoosh 700 3200 950
  at 0 -9 run 110 twinkle C6 D6 E6 G6 A6 C7 D7
  at 1000 0 pop 480
  at 1000 -3 run 30 chime C5 G5 E6
}

# The flare hits after 0.6 s.
SupernovaStarPanelHit() {
  at 0 -6 whoosh 600 3000 620
  at 600 -2 thud 180
  at 600 -2 run 25 chime G5 C6 G6
  at 660 -10 sparkle
}
