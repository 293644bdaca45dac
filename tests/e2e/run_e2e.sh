#!/usr/bin/env bash
# End-to-end run of the built program on a virtual X server: the menu, a
# drag of P onto the light line x = ct, Back, the momentum simulation, the
# speed slider dragged to its left end, the photon, Back, the Doppler
# simulation, Pause, a drag of the observer above the source, Back, the
# hyperbolic rotations with a drag of E and of the rapidity slider, Back,
# the spacetime lab with a change of frame, a scenario loaded and an event
# dragged, Back, and closing the window. Then the program on a 1366 x 768
# and a 1920 x 1080 screen at the scale it chooses there (on the laptop with
# the settings the larger screen left, on the projector with
# QT_SCALE_FACTOR=100 refused): the window fits the screen, and all five
# simulations open from the menu; on the laptop, at 0.9 and at 0.5, the
# diagram's menu, the Save image dialog and the About box open as windows of
# their own and close. A screenshot is kept for every step and
# pixel probes that only the expected screen can meet check that it is
# shown. The program must end with exit code 0.
#
#   run_e2e.sh <aurivel> <e2e_xtool> <screenshot folder>
set -uo pipefail
app=$1 xtool=$2 shots=$3

if [ -z "${AURIVEL_E2E_INNER:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  export AURIVEL_E2E_INNER=1
  rm -rf "$shots"
  mkdir -p "$shots"
  # One X server per screen size. A display number of its own (other X
  # servers may start at the same moment); a server that cannot be reached
  # is tried again on another one. -noreset: Xvfb otherwise resets when its
  # last client leaves, and a client connecting during the reset (the
  # program, right after the readiness probe below) is turned away.
  # The 1366 x 768 laptop starts with the settings the 1600 x 1000 screen
  # left (scale 1 chosen there, a window too large for the laptop).
  shared_config=$(mktemp -d)
  trap 'rm -rf "$shared_config"' EXIT
  for screen in 1600x1000 1366x768 1920x1080; do
    config=
    [ "$screen" = 1920x1080 ] || config=$shared_config
    for attempt in 1 2 3; do
      AURIVEL_E2E_CONFIG=$config AURIVEL_E2E_SCREEN=$screen xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${screen}x24 -noreset" \
        bash "$0" "$@"
      status=$?
      [ $status -eq 75 ] || break
      echo "the X server could not be reached (attempt $attempt), trying another display"
    done
    [ $status -eq 0 ] || exit $status
  done
  exit 0
fi

for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || exit 75

unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$(mktemp -d)
# Settings of its own (or those another screen left); a home folder of its
# own for the exported images.
XDG_CONFIG_HOME=${AURIVEL_E2E_CONFIG:-$XDG_RUNTIME_DIR/config}
HOME=$XDG_RUNTIME_DIR/home
mkdir -p "$HOME"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME HOME
applog=$XDG_RUNTIME_DIR/aurivel.log
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -s "$applog" ] && { echo "-- what the program printed:"; cat "$applog"; } >&2
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Colours of the screens.
crimson=DC143C      # S' axes of the diagram, the momentum curves
handle=1072C5       # outline of the event handles
violet=9400D3       # the chart's selected-speed marker (a thin antialiased
                    # dashed line, hence the wide tolerance of its probes)
fronts=1E6FC8       # the Doppler screen's wave fronts
observer=000080     # the outline of its observer
source=DC143C       # its source
sky=00B9FF          # the colour seen straight above the source at beta 0.5
                    # (the wave sent at 60 degrees, 476 nm)
magenta=8B008B      # the hyperbola of the event E
twin=C0392B         # the lab's travelling twin
saxes=5F9EA0        # the lab's tilted S axes

step=0
last=
prefix=
shoot() {  # shoot <name>: screenshot of the whole screen (retakes overwrite)
  [ "$1" = "$last" ] || step=$((step + 1))
  last=$1
  shot="$shots/$prefix$(printf '%02d' $step)-$1.png"
  "$xtool" shot "$shot" || fail "no screenshot"
}
count() {  # count <x> <y> <w> <h> <colour> [tolerance], window coordinates
  "$xtool" count "$shot" $((wx + $1)) $((wy + $2)) "$3" "$4" "$5" "${6:-40}"
}
# waits (up to 15 s, re-shooting) until a probe's pixel count is at least
# (-ge) or at most (-le) a bound
expect() {  # expect <name> <-ge|-le> <bound> <count arguments...>
  local name=$1 test=$2 bound=$3 n
  shift 3
  for _ in $(seq 30); do
    shoot "$name"
    n=$(count "$@")
    [ "$n" "$test" "$bound" ] && { echo "ok: $name ($n pixels of #$5)"; return 0; }
    sleep 0.5
  done
  fail "$name: $n pixels of #$5 in ($1, $2, $3 x $4), expected $test $bound (see $shot)"
}
# waits (up to 15 s, re-shooting) until pixels of a colour show and sets
# <prefix>x and <prefix>y to their centre on the screen; fails when none do
locate() {  # locate <prefix> <name> <count arguments...>
  local prefix_=$1 name=$2 lx ly n
  shift 2
  for _ in $(seq 30); do
    shoot "$name"
    read -r lx ly n < <(count_centre "$@")
    if [ "${n:-0}" -gt 0 ]; then
      eval "${prefix_}x=$lx ${prefix_}y=$ly"
      return 0
    fi
    sleep 0.5
  done
  fail "$name: no pixels of #$5 in ($1, $2, $3 x $4) (see $shot)"
}
count_centre() {  # as count, printing the centre and the count
  "$xtool" centre "$shot" $((wx + $1)) $((wy + $2)) "$3" "$4" "$5" "${6:-40}"
}
expect_at_least() { expect "$1" -ge "${@:2}"; }
expect_at_most() { expect "$1" -le "${@:2}"; }
click() {  # click <x> <y> in window coordinates
  xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}
drag() {  # drag <x0> <y0> <x1> <y1>: press, move in 20 steps, release
  local i
  xdotool mousemove $((wx + $1)) $((wy + $2))
  sleep 0.2
  xdotool mousedown 1
  for i in $(seq 1 20); do
    xdotool mousemove $((wx + $1 + ($3 - $1) * i / 20)) $((wy + $2 + ($4 - $2) * i / 20))
    sleep 0.03
  done
  sleep 0.2
  xdotool mouseup 1
}

start_program() {  # start_program [options]: sets pid, wid, wx, wy, WIDTH, HEIGHT
"$app" "$@" 2>"$applog" &
pid=$!
wid=
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^Aurivel - Special Relativity$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    # The X server turning the program away is the server's fault, not the
    # program's: the outer loop tries again on another display.
    if grep -q "could not connect to display" "$applog"; then
      pid=
      exit 75
    fi
    fail "the program ended at start-up"
  fi
  sleep 0.2
done
[ -n "$wid" ] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
wx=$X wy=$Y
echo "window $wid at ($wx, $wy), $WIDTH x $HEIGHT"
}

close_program() {  # as a window manager would; the program ends with 0
"$xtool" close "$wid" || fail "cannot send the close request"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the close request"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "exit code $status"
echo "ok: closed with exit code 0"
}

# The program's windows on the screen now, one id a line.
shown_windows() { xdotool search --onlyvisible --class aurivel 2>/dev/null | sort; }
# waits (up to 15 s) for a window of the program that was not shown before
# (`before`, from shown_windows) and sets `opened` to its id
wait_opened() {  # wait_opened <what>
  local id
  for _ in $(seq 75); do
    for id in $(shown_windows); do
      if ! grep -qx "$id" <<<"$before"; then
        opened=$id
        eval "$(xdotool getwindowgeometry --shell "$opened")"
        echo "ok: $1 opened as a window of its own at ($X, $Y), $WIDTH x $HEIGHT"
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
          fail "$1 ($X, $Y, $WIDTH x $HEIGHT) runs past the $sw x $sh screen"
        return 0
      fi
    done
    kill -0 "$pid" 2>/dev/null || fail "the program ended while opening $1"
    sleep 0.2
  done
  shoot "$1-missing"
  fail "$1 did not open (see $shot)"
}
# waits (up to 15 s) until the opened window is gone; the program and its
# main window are still there
wait_closed() {  # wait_closed <what>
  for _ in $(seq 75); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended when $1 was closed"
    shown_windows | grep -qx "$opened" || break
    sleep 0.2
  done
  shown_windows | grep -qx "$opened" && fail "$1 is still open"
  # The main window may take a moment to be listed again after a window
  # over it closes.
  for _ in $(seq 25); do
    shown_windows | grep -qx "$wid" && break
    sleep 0.2
  done
  shown_windows | grep -qx "$wid" || fail "the main window went with $1"
  echo "ok: $1 closed, the program goes on"
}
# the main window gets the keys (no window manager hands them back after a
# dialog)
focus_main() { xdotool windowfocus "$wid" 2>/dev/null; sleep 0.2; }
# Below scale 1 the window is shown through a scaled view: what the Lorentz
# screen opens (its diagram's menu, the Save image dialog, the About box)
# is a window of its own that Esc, a click outside or its close button
# closes with the program going on, and an image is exported.
opened_windows() {  # opened_windows [options]
  start_program "$@"
  click "$(at 425)" "$(at 138)"
  # The diagram's crimson "S′" label, which only the Lorentz screen
  # draws there.
  expect_at_least lorentz-for-windows 5 "$(at 1190)" "$(at 310)" "$(at 40)" "$(at 40)" $crimson 60
  # An empty spot low right in the diagram.
  local mx=$(at 1100) my=$(at 700)
  before=$(shown_windows)
  xdotool mousemove $((wx + mx)) $((wy + my)) click 3
  wait_opened "the diagram's menu"
  xdotool key Escape
  wait_closed "the diagram's menu (Esc)"
  before=$(shown_windows)
  xdotool mousemove $((wx + mx)) $((wy + my)) click 3
  wait_opened "the diagram's menu"
  click "$(at 200)" "$(at 700)"
  wait_closed "the diagram's menu (a click outside)"
  # Its second row: Save image.
  before=$(shown_windows)
  xdotool mousemove $((wx + mx)) $((wy + my)) click 3
  wait_opened "the diagram's menu"
  xdotool key Down Down Return
  for _ in $(seq 75); do
    shown_windows | grep -qx "$opened" || break
    sleep 0.2
  done
  wait_opened "the Save image dialog"
  xdotool key Escape
  wait_closed "the Save image dialog (Esc)"
  focus_main
  before=$(shown_windows)
  xdotool key ctrl+e
  wait_opened "the Save image dialog"
  "$xtool" close "$opened" || fail "cannot send the close request"
  wait_closed "the Save image dialog (its close button)"
  # The image, under the name the dialog offers in the home folder.
  focus_main
  before=$(shown_windows)
  xdotool key ctrl+e
  wait_opened "the Save image dialog"
  xdotool key Return
  wait_closed "the Save image dialog (saving)"
  local image="$HOME/Minkowski diagram.png"
  for _ in $(seq 75); do
    [ -s "$image" ] && break
    sleep 0.2
  done
  [ "$(head -c 4 "$image" 2>/dev/null | tail -c 3)" = PNG ] || fail "no PNG image was saved at $image"
  echo "ok: the diagram saved as a PNG image"
  rm -f "$image"
  focus_main
  before=$(shown_windows)
  xdotool key shift+F1
  wait_opened "the About box"
  xdotool key Escape
  wait_closed "the About box (Esc)"
  close_program
}

if [ "${AURIVEL_E2E_SCREEN:-}" != 1600x1000 ]; then
  # The scale chosen for this screen: the largest twentieth at which the
  # designed 1280 x 800 window and a 32-pixel title bar fit.
  read -r sw sh <<<"${AURIVEL_E2E_SCREEN/x/ }"
  f=$(awk -v w="$sw" -v h="$sh" 'BEGIN { a = w / 1280; b = (h - 32) / 800; m = a < b ? a : b;
                                         printf "%.2f", int(m * 20 + 1e-9) / 20 }')
  at() { awk -v v="$1" -v f="$f" 'BEGIN { printf "%d", v * f }'; }
  prefix="$AURIVEL_E2E_SCREEN-"
  if [ "$AURIVEL_E2E_SCREEN" = 1920x1080 ]; then
    # QT_SCALE_FACTOR out of range is refused: the automatic scale.
    QT_SCALE_FACTOR=100 start_program
    grep -q "QT_SCALE_FACTOR is refused" "$applog" || fail "QT_SCALE_FACTOR=100 was not refused"
  else
    start_program
    # The laptop after the larger screen: scale 1 is remembered but not
    # used, and the window is fitted to the screen.
    grep -q "the remembered scale 1 is too large for this screen; 0.9 is used" "$applog" ||
      fail "the remembered scale 1 was not refused on the laptop"
    echo "ok: the remembered scale 1 is not used on the laptop"
  fi
  [ "$WIDTH" = "$(at 1280)" ] && [ "$HEIGHT" = "$(at 800)" ] ||
    fail "on $AURIVEL_E2E_SCREEN the window is $WIDTH x $HEIGHT, not 1280 x 800 at scale $f"
  [ $((wx + WIDTH)) -le "$sw" ] && [ $((wy + HEIGHT)) -le "$sh" ] ||
    fail "on $AURIVEL_E2E_SCREEN the window ($wx, $wy, $WIDTH x $HEIGHT) reaches past the screen"
  echo "ok: scale $f, the window fits the screen"
  expect_at_least home-menu 30 "$(at 325)" "$(at 129)" "$(at 600)" "$(at 38)" $crimson 60
  click "$(at 425)" "$(at 138)"
  # P's handle, which only the Lorentz screen shows.
  expect_at_least lorentz "$(at 10)" "$(at 646)" "$(at 286)" "$(at 29)" "$(at 29)" $handle 60
  click "$(at 24)" "$(at 24)"
  expect_at_least home-again 30 "$(at 325)" "$(at 129)" "$(at 600)" "$(at 38)" $crimson 60
  click "$(at 425)" "$(at 157)"
  # The curves below the menu's place, where the home screen shows none.
  expect_at_least momentum 40 "$(at 340)" "$(at 260)" "$(at 940)" "$(at 440)" $crimson 60
  click "$(at 24)" "$(at 24)"
  click "$(at 425)" "$(at 176)"
  # The wave fronts, and then E's hyperbola, which the home screen lacks.
  expect_at_least doppler 1000 "$(at 440)" "$(at 88)" "$(at 840)" "$(at 712)" $fronts 30
  click "$(at 24)" "$(at 24)"
  click "$(at 425)" "$(at 195)"
  expect_at_least hyperbolic 4 "$(at 984)" "$(at 216)" "$(at 60)" "$(at 22)" $magenta 60
  click "$(at 24)" "$(at 24)"
  click "$(at 425)" "$(at 214)"
  # The travelling twin's worldline in the lab's diagram.
  expect_at_least lab 200 "$(at 456)" "$(at 78)" "$(at 816)" "$(at 610)" $twin 40
  close_program
  if [ "$AURIVEL_E2E_SCREEN" = 1366x768 ]; then
    opened_windows
    # The size remembered at 0.9 would stand at 0.5 too: a fresh start.
    rm -rf "$XDG_CONFIG_HOME/aurivel"
    f=0.5
    prefix="$AURIVEL_E2E_SCREEN-0.5-"
    opened_windows --scale 0.5
  fi
  exit 0
fi

start_program --scale 1
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 800 ] || fail "window is $WIDTH x $HEIGHT, not 1280 x 800"

# Home screen: the crimson menu items, no diagram yet where the Lorentz
# plot will be.
expect_at_least home-menu 30 325 $((48 + 62 + 19)) 600 38 $crimson 60
expect_at_most home 20 516 250 688 490 $crimson 30
expect_at_most home-no-waves 50 440 88 840 712 $fronts 30
# Nor E's hyperbola where the hyperbolic screen draws it.
expect_at_most home-no-hyperbola 2 984 216 60 22 $magenta 60

# The menu lies at (325, 62) in the home rectangle below the 48-pixel
# toolbar, rows 19 pixels apart: the group header, then the Lorentz item.
click 425 $((48 + 62 + 19 + 9))
# The plot is 688 x 688 at (516, 56): O at (860, 400); at beta 0.2 the ct'
# axis passes through (894, 228) and the x' axis through (1032, 366).
expect_at_least lorentz 3 884 218 21 21 $crimson 60
expect_at_least lorentz-x-axis 3 1022 356 21 21 $crimson 60
# P's handle at O + (x * 100, -ct * 100) for P = (ct 1, x -2).
expect_at_least lorentz-p 6 652 292 17 17 $handle 60

# Drag P to the light line x = ct, releasing at (1013, 250), that is at
# x 1.53, ct 1.50, within 0.06 of the line: the snapping moves ct onto x,
# so P's handle is centred on the line at (1013, 247).
drag 660 300 1013 250
expect_at_least p-on-light-line 6 998 232 31 31 $handle 60
locate c p-handle 998 232 31 31 $handle 60
dx=$((cx - wx - 1013)) dy=$((cy - wy - 247))
[ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] ||
  fail "P's handle is centred at ($((cx - wx)), $((cy - wy))), not on the light line at (1013, 247)"
echo "ok: P snapped onto the light line at ($((cx - wx)), $((cy - wy)))"
expect_at_most p-left-its-place 2 652 292 17 17 $handle 60

# Back (the toolbar's left button), then the momentum item (menu row 3).
click 24 24
expect_at_least home-again 30 325 $((48 + 62 + 19)) 600 38 $crimson 60
click 425 $((48 + 62 + 2 * 19 + 9))
# The chart area right of the 340-wide left column: crimson curves (counted
# below the menu's place, where the home screen shows no crimson) and the
# dark violet marker at 0.95.
expect_at_least momentum 200 340 260 940 440 $crimson 60
expect_at_least marker-at-0.95 20 340 48 940 704 $violet 80
shoot before-slider
violet_before=$(count 340 48 940 704 $violet 80)

# The speed slider TrackBar3 (220 x 19 at (87, 330)) from its thumb at 0.95
# to past its left end: the marker shrinks to the point (0, 0).
drag $((87 + 6 + 208 * 95 / 100)) 339 40 339
expect_at_most marker-at-0 $((violet_before - 10)) 340 48 940 704 $violet 80
violet_at_zero=$(count 340 48 940 704 $violet 80)

# The photon (RadioButton7 at (16, 108) in the window): its marker at
# 2500 THz appears.
click 26 117
expect_at_least photon $((violet_at_zero + 10)) 340 48 940 704 $violet 80
expect_at_least photon-curve 200 340 48 940 704 $crimson 60

# Back, then the Doppler item (menu row 4): the waves view right of the
# 440-wide column, 40 pixels below the toolbar, is full of fronts.
click 24 24
expect_at_least home-before-doppler 30 325 $((48 + 62 + 19)) 600 38 $crimson 60
click 425 $((48 + 62 + 3 * 19 + 9))
expect_at_least doppler 3000 440 88 840 712 $fronts 30

# Pause (the button at (190, 6) in the view bar): the source stays put.
click $((440 + 190 + 45)) $((48 + 6 + 14))
sleep 0.5
locate s doppler-paused 440 88 840 712 $source 40
sleep 0.5
locate s2 doppler-still-paused 440 88 840 712 $source 40
[ $((s2x - sx)) -eq 0 ] && [ $((s2y - sy)) -eq 0 ] || fail "the source moved while paused: ($sx, $sy) then ($s2x, $s2y)"
echo "ok: paused, the source stays at ($((sx - wx)), $((sy - wy)))"

# Drag the observer (ahead of the source on its line) to 200 pixels straight
# above the source: it stays there and receives the wave sent at 60 degrees
# (cos 60° = beta), where the lamp of 550 nm is seen sky blue. The probes'
# centres include the labels and the source's arrow: a few pixels' play.
locate o observer 440 88 840 664 $observer 60
drag $((ox - wx)) $((oy - wy)) $((sx - wx)) $((sy - wy - 200))
expect_at_least observer-above 100 $((sx - wx - 20)) $((sy - wy - 230)) 40 60 $sky 40
locate o observer-moved 440 88 840 664 $observer 60
dx=$((ox - sx)) dy=$((oy - sy))
[ ${dx#-} -le 12 ] && [ $dy -le -180 ] && [ $dy -ge -215 ] ||
  fail "the observer is at ($dx, $dy) from the source, not straight above it"
echo "ok: the observer straight above the source at ($dx, $dy)"

click 24 24
expect_at_least home-after-doppler 30 325 $((48 + 62 + 19)) 600 38 $crimson 60
expect_at_most no-waves-at-home 50 440 88 840 712 $fronts 30


# Back, then the hyperbolic rotations (menu row 4). The Minkowski diagram
# is 516 x 516 at (756, 80): O at (1014, 338), 64.5 pixels a unit. E's
# hyperbola x^2 - (ct)^2 = -3 has its vertex at (1014, 226); at phi 0.5 the
# ct' axis passes through (x 1.39, ct 3), that is (1103, 145).
click 24 24
expect_at_least home-before-hyperbolic 30 325 $((48 + 62 + 19)) 600 38 $crimson 60
click 425 $((48 + 62 + 4 * 19 + 9))
expect_at_least hyperbolic 8 984 216 60 22 $magenta 60
expect_at_least hyperbolic-ct-prime-axis 3 1093 135 21 21 $crimson 60

# E = (x 1, ct 2) at (1078, 209), dragged to (917, 403): x -1.50, ct -1.01.
drag 1078 209 917 403
expect_at_least e-moved 6 905 391 25 25 $handle 60
expect_at_most e-left-its-place 2 1066 197 25 25 $handle 60

# The rapidity slider (298 wide at (135, 80), thumb at 0.5 on x 311) dragged
# past its left end: phi -2.65, the ct' axis hugs the light line x = -ct and
# passes through (x -2.97, ct 3), that is (822, 145).
drag 311 90 100 90
expect_at_least phi-at-left-end 3 812 135 21 21 $crimson 60
expect_at_most phi-left-0.5 1 1093 135 21 21 $crimson 60

click 24 24
expect_at_least home-after-hyperbolic 30 325 $((48 + 62 + 19)) 600 38 $crimson 60

# The spacetime lab (menu row 5) opens with the twins seen from S: Ben's red
# worldline in the diagram (816 x 610 at (456, 78)), no tilted S axes.
click 425 $((48 + 62 + 5 * 19 + 9))
expect_at_least lab 200 456 78 816 610 $twin 40
expect_at_most lab-in-S 5 456 78 816 610 $saxes 20

# A change of frame: 0.6 typed into S''s beta box (84 x 20 at (351, 456)),
# and S's axes appear tilted.
xdotool mousemove $((wx + 393)) $((wy + 466)) click --repeat 2 --delay 80 1
xdotool type --delay 50 "0.6"
xdotool key Return
expect_at_least lab-in-s-prime 100 456 78 816 610 $saxes 20

# Causality from the scenario choice (414 x 24 at (21, 74)): its four events,
# seen from S' at 0, fill the span from -4 to 4, 71.25 pixels a unit about
# (864, 383); A (ct 3, x 1) stands at (935, 169).
click 228 86
sleep 0.5
xdotool key End Up Up Return
expect_at_least causality-event-a 6 923 157 25 25 $handle 60
expect_at_most causality-no-twin 5 456 78 816 610 $twin 20

# A dragged to (ct 1, x 2), that is (1006, 312).
drag 935 169 1006 312
expect_at_least event-moved 6 994 300 25 25 $handle 60
expect_at_most event-left-its-place 2 923 157 25 25 $handle 60

click 24 24
expect_at_least home-after-lab 30 325 $((48 + 62 + 19)) 600 38 $crimson 60

close_program
echo "screenshots in $shots"
