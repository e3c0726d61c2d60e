# The classic board: blocks, stars and obstacles.

BlockChosenSfx() { room=10; pop 400; at 0 -8 tick 800; }
BlockReleasedSfx() { room=10; glide 620 330 110; at 70 -7 knock 330; }
BlockSettledSfx() { room=10; knock 392; at 0 -5 thud 170; }
BlocksBrokenSfx() { marimba C5; at 0 -4 snap 1200; at 40 -10 scatter 40 tick 1570 1320 1760; }
StarReleasedSfx() { glide 600 1400 130; at 50 -2 twinkle G6; }
StarMultiplicationSfx() { run 45 chime C5 G5 C6 E6; at 0 -5 thud 200; at 160 -8 sparkle; }
StarLandedSfx() { chime E6; at 0 -2 knock 523; }

SingleLayerBoxHitSfx() { splinter 350; }
MultiLayerBoxHitSfx() { knock 290; at 5 -4 snap 900; at 70 -10 knock 520; }
GrassSfx() { rustle 2400 220; at 0 -8 bubble 520; }
GrassVaseSfx() { knock 480; at 5 -2 shatter 1100; }
GrassSplashSfx() { rustle 1900 480; at 60 -7 scatter 60 bubble 480 640 560 760; }
MailboxSfx() { at 0 -2 clang 520; at 50 -5 whoosh 1600 3000 220; }

CurtainHandleHitSfx() { knock 660; at 30 -7 clink 1570; }
CurtainRopeDownSfx() { run 42 tick 1500 1400 1300 1200 1100 1000 900; at 0 -7 whoosh 1600 700 320; }
CurtainRopeUpSfx() { run 36 tick 900 1000 1100 1200 1300 1400 1500; at 0 -7 whoosh 700 1600 280; }
CurtainBlindsUpSfx() {
  run 38 knock 520 560 600 650 700 760 820 890 960 1040 1130
  at 0 -4 whoosh 700 2400 480
}
CurtainBreakingSfx() { splinter 440; at 20 -6 rustle 1500 380; at 160 -7 chime C6; }

JamJarGlassBreakSfx() { shatter 1600; at 30 -4 squish 380; }
JamJarShakeSfx() { scatter 62 clink 1320 1570 1400 1660 1320; }
JamJarBoxBreakSfx() { splinter 270; at 0 -3 thud 150; }

OysterOpenSfx() { tick 900; at 20 -2 glide 380 820 150; at 120 -6 twinkle E6; }
OysterCloseSfx() { at 0 -5 glide 760 400 110; at 90 0 run 28 knock 820 620; }
OysterCrackSfx() { snap 1300; at 10 -5 scatter 42 knock 900 1200 1040; at 90 -3 run 70 chime G5 E6; }

CrayonHitSfx() { breath 1500 380 tremolo 18 90; at 0 -6 run 55 tick 700 760 700 800 740 840; }
CrayonBreakSfx() { snap 1000; at 0 -2 knock 620; at 70 -7 scatter 55 tick 1200 980 1400 1100; }
DrillCollectSfx() { clink 1046; at 0 -4 run 30 tick 700 900; }
DrillActivationSfx() { at 0 -4 motor 80 190 500; at 350 0 motor 190 240 1100; at 0 -7 clang 440; }
