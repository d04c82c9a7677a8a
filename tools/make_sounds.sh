#!/usr/bin/env bash
# Makes the game's sound effects (content/Sounds) and its music loop
# (content/tracks) with sox, from nothing but synthesis, so anyone can make
# them again or change them:
#
#   tools/make_sounds.sh            # writes every file, then prints its check
#   tools/make_sounds.sh --check    # only prints peak level and length
#
# Needs sox with OGG support (Debian: sox libsox-fmt-all). The output is the
# same on every run (sox -R, fixed random seeds). Effects are mono 44.1 kHz
# OGG Vorbis; the music is a 16-second loop (120 bpm, 8 bars) that joins
# seamlessly, reverb tail included.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SOUNDS="$ROOT/content/Sounds"
TRACKS="$ROOT/content/tracks"
RATE=44100

check() {
  printf '%-28s %8s %9s %9s\n' file seconds "peak dB" "RMS dB"
  for f in "$SOUNDS"/*.ogg "$TRACKS"/*.ogg; do
    local stats peak rms len
    stats="$(sox "$f" -n stats 2>&1)"
    peak="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
    rms="$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")"
    len="$(soxi -D "$f")"
    printf '%-28s %8.3f %9s %9s\n' "${f#"$ROOT"/}" "$len" "$peak" "$rms"
  done
}

if [[ "${1:-}" == "--check" ]]; then
  check
  exit 0
fi

command -v sox >/dev/null || { echo "make_sounds: sox is missing (apt-get install sox libsox-fmt-all)" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$SOUNDS" "$TRACKS"

SOX=(sox -R -q)
tmp() { mktemp "$WORK/XXXXXXXX.wav"; }

# tone OUT TYPE PITCH SECONDS GAIN [FADE-IN] [FADE-OUT]
# PITCH is in semitones from A4 (A4 is 0, C5 is 3, C4 is -9), or "f2600" for
# 2600 Hz, or a sweep in Hz such as "1400:650".
tone() {
  local out=$1 type=$2 pitch=$3 dur=$4 gain=$5 fin=${6:-0.005} fout=${7:-0.05}
  if [[ "$pitch" == f* ]]; then
    pitch="${pitch#f}"
  elif [[ "$pitch" != *:* ]]; then
    pitch="%$pitch"
  fi
  "${SOX[@]}" -n -r $RATE -c 1 "$out" synth "$dur" "$type" "$pitch" fade q "$fin" "$dur" "$fout" vol "$gain"
}
rest() { "${SOX[@]}" -n -r $RATE -c 1 "$1" trim 0 "$2"; }
# mix OUT GAIN IN... : sums the inputs, each scaled by GAIN (sox works in
# fixed point, so a sum must stay below full scale; finish normalises after)
mix() {
  local out=$1 gain=$2
  shift 2
  local args=()
  for f in "$@"; do args+=(-v "$gain" "$f"); done
  if [[ $# -eq 1 ]]; then "${SOX[@]}" "${args[@]}" "$out"; return; fi
  "${SOX[@]}" -m "${args[@]}" "$out"
}
# at OUT IN SECONDS : IN delayed by SECONDS
at() { "${SOX[@]}" "$2" "$1" pad "$3"; }
# finish IN NAME PEAK-DB TAIL [EFFECTS...] : appends TAIL seconds of silence
# (room for reverb), applies the effects, normalises the peak to PEAK-DB and
# writes Sounds/NAME.ogg
finish() {
  local in=$1 name=$2 peak=$3 tail=$4
  shift 4
  local silence
  silence=$(tmp)
  rest "$silence" "$tail"
  "${SOX[@]}" "$in" "$silence" -C 4 "$SOUNDS/$name.ogg" "$@" norm "$peak"
}

# --- Button: a short round "pop", falling in pitch.
b=$(tmp); tone "$b" sine 1400:650 0.07 0.9 0.002 0.05
b2=$(tmp); tone "$b2" sine 2800:1300 0.05 0.25 0.002 0.04
bm=$(tmp); mix "$bm" 0.7 "$b" "$b2"
finish "$bm" Button -3 0

# --- sfx_click: the switch's "tick-tock".
t1=$(tmp); tone "$t1" sine f2600 0.018 0.8 0.001 0.016
g=$(tmp); rest "$g" 0.045
t2=$(tmp); tone "$t2" sine f1700 0.03 0.9 0.001 0.027
tc=$(tmp); "${SOX[@]}" "$t1" "$g" "$t2" "$tc"
finish "$tc" sfx_click -4 0

# --- sfx_intro: a plucked rising arpeggio over a soft chord.
parts=()
i=0
for p in 3 7 10 15; do
  x=$(tmp); tone "$x" pluck "$p" 0.9 0.7 0.002 0.4
  y=$(tmp); at "$y" "$x" "$(awk "BEGIN{print $i*0.11}")"
  parts+=("$y"); i=$((i + 1))
done
for p in -9 -5 -2; do
  x=$(tmp); tone "$x" triangle "$p" 1.2 0.12 0.3 0.6
  parts+=("$x")
done
im=$(tmp); mix "$im" 0.3 "${parts[@]}"
finish "$im" sfx_intro -3 0.5 reverb 40 50 60 fade q 0 1.6 0.3

# --- Answer_Right: a bright two-note chime, up a fourth.
r1=$(tmp); tone "$r1" sine 10 0.12 0.7 0.002 0.06
r1h=$(tmp); tone "$r1h" sine 22 0.12 0.15 0.002 0.06
r2=$(tmp); tone "$r2" sine 15 0.6 0.8 0.002 0.5
r2h=$(tmp); tone "$r2h" sine 27 0.6 0.2 0.002 0.45
r2l=$(tmp); tone "$r2l" triangle 3 0.6 0.25 0.002 0.5
r2m=$(tmp); mix "$r2m" 0.6 "$r2" "$r2h" "$r2l"
r2d=$(tmp); at "$r2d" "$r2m" 0.1
rm=$(tmp); mix "$rm" 0.6 "$r1" "$r1h" "$r2d"
finish "$rm" Answer_Right -3 0.3 reverb 25 50 40 fade q 0 0.95 0.15

# --- Answer_Wrong: a low, muffled "bwom-bwom" going down.
w1=$(tmp); tone "$w1" sawtooth -26 0.16 0.5 0.005 0.04
w2=$(tmp); tone "$w2" sawtooth -29 0.3 0.5 0.005 0.15
wg=$(tmp); rest "$wg" 0.05
wc=$(tmp); "${SOX[@]}" "$w1" "$wg" "$w2" "$wc" lowpass 700 lowpass 700
finish "$wc" Answer_Wrong -5 0

# --- Collect: a quick rising sparkle.
c1=$(tmp); tone "$c1" sine 1300:2600 0.12 0.7 0.003 0.08
c2=$(tmp); tone "$c2" sine 2000:4000 0.12 0.4 0.003 0.08
c2d=$(tmp); at "$c2d" "$c2" 0.06
c3=$(tmp); tone "$c3" sine 27 0.25 0.3 0.003 0.22
c3d=$(tmp); at "$c3d" "$c3" 0.12
cm=$(tmp); mix "$cm" 0.5 "$c1" "$c2d" "$c3d"
finish "$cm" Collect -3 0.2 reverb 20 50 30 fade q 0 0.55 0.15

# --- Move_Drag: a soft whoosh.
d=$(tmp); "${SOX[@]}" -n -r $RATE -c 1 "$d" synth 0.32 pinknoise band 1100 700 fade h 0.1 0.32 0.18
finish "$d" Move_Drag -6 0

# --- Victory: a short fanfare ending on a held major chord.
parts=()
i=0
for p in -9 -5 -2; do
  x=$(tmp); tone "$x" sawtooth "$p" 0.14 0.35 0.005 0.04
  y=$(tmp); at "$y" "$x" "$(awk "BEGIN{print $i*0.13}")"
  parts+=("$y"); i=$((i + 1))
done
for p in -9 -5 -2 3; do
  x=$(tmp); tone "$x" sawtooth "$p" 1.0 0.3 0.01 0.7
  y=$(tmp); at "$y" "$x" 0.39
  parts+=("$y")
done
for p in 3 7 10 15; do
  x=$(tmp); tone "$x" pluck "$p" 0.8 0.35 0.002 0.5
  y=$(tmp); at "$y" "$x" 0.39
  parts+=("$y")
done
vm=$(tmp); mix "$vm" 0.2 "${parts[@]}"
finish "$vm" Victory -3 0.4 lowpass 3500 reverb 35 50 60 fade q 0 1.75 0.4

# --- Clap: a short burst of applause (many single claps at random times).
claps=()
for k in 0 1 2; do
  x=$(tmp)
  "${SOX[@]}" -n -r $RATE -c 1 "$x" synth 0.03 whitenoise band $((1200 + k * 500)) 900 fade q 0.001 0.03 0.027
  claps+=("$x")
done
parts=()
while read -r when which gain; do
  y=$(tmp); "${SOX[@]}" "${claps[$which]}" "$y" pad "$when" vol "$gain"
  parts+=("$y")
done < <(awk 'BEGIN { srand(11); for (i = 0; i < 90; i++)
  printf "%.3f %d %.2f\n", rand() * 2.2, int(rand() * 3), 0.4 + rand() * 0.6 }')
am=$(tmp); mix "$am" 0.25 "${parts[@]}"
finish "$am" Clap -4 0.4 reverb 30 50 50 fade q 0.15 2.6 0.9

# --- tracks/Main: the music loop. C - G - Am - F, twice; the second time the
# melody answers the first. Bass on beats 1 and 3, plucked eighths, a soft pad.
BEAT=0.5
BAR=2.0
LOOP=16.0
chords=("-21 -9 -5 -2" "-14 -2 2 5" "-12 0 3 7" "-16 -4 0 3"
        "-21 -9 -5 -2" "-14 -2 2 5" "-16 -4 0 3" "-14 -2 2 5")
# melody: "semitones:beats" per bar, "r" a rest
melody=("10:1 7:1 3:2" "5:1 7:1 10:2" "12:1.5 10:0.5 7:2" "8:2 r:2"
        "10:1 12:1 15:2" "14:1 12:1 10:2" "8:1 10:1 12:1 8:1" "7:2 5:1 r:1")
parts=()
for bar in 0 1 2 3 4 5 6 7; do
  start=$(awk "BEGIN{print $bar*$BAR}")
  read -r root t1 t2 t3 <<<"${chords[$bar]}"
  # bass
  for beat in 0 2; do
    x=$(tmp); tone "$x" pluck "$((root - 12))" 0.95 0.5 0.005 0.3
    y=$(tmp); at "$y" "$x" "$(awk "BEGIN{print $start+$beat*$BEAT}")"
    parts+=("$y")
  done
  # plucked eighths up and down the chord
  e=0
  for p in "$t1" "$t2" "$t3" "$((t1 + 12))" "$t3" "$t2" "$t1" "$t2"; do
    x=$(tmp); tone "$x" pluck "$p" 0.45 0.18 0.003 0.2
    y=$(tmp); at "$y" "$x" "$(awk "BEGIN{print $start+$e*$BEAT/2}")"
    parts+=("$y"); e=$((e + 1))
  done
  # pad
  for p in "$t1" "$t2" "$t3"; do
    x=$(tmp); tone "$x" triangle "$p" "$BAR" 0.06 0.4 0.5
    y=$(tmp); at "$y" "$x" "$start"
    parts+=("$y")
  done
  # melody
  pos=0
  for note in ${melody[$bar]}; do
    p=${note%%:*}
    len=${note##*:}
    if [[ "$p" != r ]]; then
      dur=$(awk "BEGIN{print $len*$BEAT}")
      x=$(tmp); tone "$x" sine "$p" "$dur" 0.3 0.02 "$(awk "BEGIN{print $dur*0.5}")"
      x2=$(tmp); tone "$x2" triangle "$p" "$dur" 0.12 0.02 "$(awk "BEGIN{print $dur*0.6}")"
      xm=$(tmp); mix "$xm" 1 "$x" "$x2"
      y=$(tmp); at "$y" "$xm" "$(awk "BEGIN{print $start+$pos*$BEAT}")"
      parts+=("$y")
    fi
    pos=$(awk "BEGIN{print $pos+$len}")
  done
done
once=$(tmp); mix "$once" 0.35 "${parts[@]}"
loop=$(tmp); "${SOX[@]}" "$once" "$loop" trim 0 "$LOOP"
# Twice in a row through the reverb, then the second pass: its start carries
# the first pass's tail, so the loop has no seam.
twice=$(tmp); "${SOX[@]}" "$loop" "$loop" "$twice" reverb 45 50 70
"${SOX[@]}" "$twice" -C 3 "$TRACKS/Main.ogg" trim "$LOOP" "$LOOP" lowpass 5000 norm -4

check
