# What the recipes are made of. Times are in milliseconds, frequencies in hertz, notes as in "C5".
# `$((n * MS))s` is n milliseconds in samples, for sox.

declare -A OCTAVE_8_HZ=([C]=4186 [D]=4699 [E]=5274 [F]=5588 [G]=6272 [A]=7040 [B]=7902)

# Raw material

# tone HZ MS: a sine that is struck and dies away.
tone() { layer -n synth $(($2 * MS))s sine "$1" fade h 0.002 fade l 0 $(($2 * MS))s $(($2 * MS))s; }

# glide FROM TO MS [EFFECT...]: a sine that slides.
glide() { layer -n synth $(($3 * MS))s sine "$1/$2" fade h 0.003 fade h 0 $(($3 * MS))s $(($3 * MS))s "${@:4}"; }

# burst LOW HIGH MS: a band of noise that is struck and dies away.
burst() {
  layer -n synth $(($3 * MS))s pinknoise gain -6 highpass "$1" lowpass "$2" lowpass "$2" \
    fade h 0.001 fade l 0 $(($3 * MS))s $(($3 * MS))s
}

# breath HZ MS [EFFECT...]: noise around a frequency that swells and fades.
breath() {
  layer -n synth $(($2 * MS))s pinknoise bandpass "$1" 1.4q bandpass "$1" 1q \
    fade h $(($2 * 2 / 5 * MS))s $(($2 * MS))s $(($2 / 2 * MS))s "${@:3}"
}

# partials PITCH PERCENT:DB:MS...: a struck body, as its overtones. PITCH is a note or a frequency.
partials() {
  local centihertz partial percent db ms hertz
  case $1 in
    [A-G]*) centihertz=$((${OCTAVE_8_HZ[${1:0:1}]} * 100 >> (8 - ${1:1}))) ;;
    *) centihertz=$(($1 * 100)) ;;
  esac
  for partial in "${@:2}"; do
    IFS=: read -r percent db ms <<<"$partial"
    hertz=$(((centihertz * percent + 5000) / 10000))
    if ((hertz < 12000)); then at 0 "$db" tone $hertz "$ms"; fi
  done
}

# Patterns

# run STEP_MS INSTRUMENT PITCH...: one after the other.
run() {
  local step=$1 instrument=$2 offset=0 pitch
  for pitch in "${@:3}"; do
    at $offset 0 "$instrument" "$pitch"
    offset=$((offset + step))
  done
}

# scatter STEP_MS INSTRUMENT PITCH...: unevenly and ever softer, like things that fall.
scatter() {
  local step=$1 instrument=$2 index=0 pitch
  for pitch in "${@:3}"; do
    at $((index * step + index * index * 7 % 5 * step / 8)) $((-2 * index)) "$instrument" "$pitch"
    index=$((index + 1))
  done
}

# Tuned

marimba() { partials "$1" 100:0:800 400:-13:220 980:-26:60; }
kalimba() { partials "$1" 100:0:1100 200:-15:500 627:-19:110; }
chime() { partials "$1" 100:0:1700 200:-14:900 301:-22:500 418:-24:220; }
twinkle() { partials "$1" 100:0:800 276:-18:200; }
pluck() { layer -n synth 0.7 pluck "$1" gain -6 lowpass 2400 fade h 0.002 0.7 0.65; }
sparkle() { scatter 55 twinkle G6 C7 E6 A6 E7 D7 G7; }

# Soft things

pop() {
  glide $(($1 * 6 / 10)) $(($1 * 2)) 75
  at 0 -16 burst 900 3000 40
}
bubble() { glide $(($1 * 7 / 10)) $(($1 * 17 / 10)) 45; }
boing() { glide "$1" "$2" 260 tremolo 24 55; }
squish() {
  glide $(($1 * 3 / 2)) $(($1 * 6 / 10)) 90
  at 0 -10 breath $(($1 * 3)) 80 tremolo 70 70
  at 50 -7 glide $(($1 * 8 / 10)) $(($1 * 13 / 10)) 130 tremolo 30 50
}
thud() {
  glide $(($1 * 2)) $(($1 * 6 / 10)) 130
  at 0 -7 burst 150 900 160
}

# Hard things

knock() {
  partials "$1" 100:0:190 257:-7:100 441:-14:60
  at 0 -10 burst "$1" 4000 50
}
tick() { partials "$1" 100:0:70 230:-9:40; }
clink() { partials "$1" 100:0:420 232:-8:240 389:-15:130; }
clang() {
  partials "$1" 100:0:600 147:-5:420 209:-7:320 341:-12:200
  at 0 -8 burst 1500 6000 60
}
coin() { partials "$1" 100:0:380 150:-9:300 276:-15:160; }
snap() {
  burst "$1" $(($1 * 4)) 110
  at 0 -5 tick "$1"
}

# splinter HZ: wood that gives way.
splinter() {
  knock "$1"
  at 8 -2 snap $(($1 * 3))
  at 60 -6 scatter 48 knock $(($1 * 19 / 10)) $(($1 * 14 / 10)) $(($1 * 23 / 10)) $(($1 * 16 / 10))
}

# shatter HZ: glass or china.
shatter() {
  at 0 -2 burst "$1" 7000 320
  scatter 36 clink "$1" $(($1 * 17 / 10)) $(($1 * 13 / 10)) $(($1 * 21 / 10)) $(($1 * 15 / 10)) $(($1 * 19 / 10))
}

# Air and machines

# whoosh FROM TO MS: air that moves from one pitch to another.
whoosh() {
  local band
  for band in 0 1 2 3; do
    at $((band * $3 / 6)) 0 breath $(($1 + ($2 - $1) * band * band / 9)) $(($3 / 2))
  done
}

# rustle HZ MS: leaves, paper or foil.
rustle() {
  breath "$1" "$2" tremolo 31 80 tremolo 47 60
  at 0 -4 burst "$1" $(($1 * 2)) "$2"
}

# boom MS
boom() {
  glide 210 45 $(($1 / 3))
  at 0 0 burst 90 800 "$1"
  at 0 -6 burst 600 3200 $(($1 / 3))
}

# motor FROM TO MS
motor() {
  layer -n synth $(($3 * MS))s sawtooth "$1/$2" gain -6 lowpass 1300 highpass 200 tremolo 27 70 \
    fade h 0.06 $(($3 * MS))s $(($3 / 3 * MS))s
}
