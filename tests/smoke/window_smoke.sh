#!/usr/bin/env bash
# Plays the first level as a new player would, in a real window: under Xvfb the game starts on a fresh
# data folder, every answer of the board is swiped over the letter wheel with xdotool, and the store
# must then show the level as done. A screenshot of the screen and the game's log are kept.
#   tests/smoke/window_smoke.sh GAME_BINARY [ARTIFACT_DIR]
# Exits 77 (CTest's "skipped") only when Xvfb cannot start; any other trouble fails.
set -euo pipefail

GAME=${1:?usage: window_smoke.sh GAME_BINARY [ARTIFACT_DIR]}
ARTIFACTS=${2:-build/ci-artifacts}
SKIP=77
BOARD_TIMEOUT=30  # seconds until the first board is laid out (the start-up loads word archives)
WORD_TIMEOUT=4    # seconds for a swiped word to show up as found
ATTEMPTS=3        # rounds of swipes over the answers still missing

say() { printf '[window-smoke] %s\n' "$*" >&2; }
fail() {
  say "FAILED: $*"
  [ -f "${LOG:-}" ] && { say "last lines of the game's log:"; tail -n 25 "$LOG" >&2; }
  exit 1
}

for tool in xdotool import sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./dev.sh test installs it)"
done
[ -x "$GAME" ] || fail "no game binary at $GAME"
mkdir -p "$ARTIFACTS"
ARTIFACTS=$(cd "$ARTIFACTS" && pwd)
LOG=$ARTIFACTS/window-smoke.log
SHOT=$ARTIFACTS/window-smoke.png
rm -f "$LOG" "$SHOT"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/window-smoke.XXXXXX")
XVFB_PID=
GAME_PID=
stop() {  # pid: TERM, then KILL after 5 s
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$GAME_PID"
  stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it accepts clients.
command -v Xvfb >/dev/null || { say "SKIPPED: Xvfb is not installed"; exit $SKIP; }
Xvfb -displayfd 3 -screen 0 1280x1600x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  kill -0 "$XVFB_PID" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$WORK/display" ]; then
  say "SKIPPED: Xvfb did not start: $(tail -n 3 "$WORK/xvfb.log" | tr '\n' ' ')"
  exit $SKIP
fi
export DISPLAY=":$(head -n 1 "$WORK/display")"
say "Xvfb on $DISPLAY"

mkdir -p "$WORK/data"
WORDGAME_DATA="$WORK/data" WORDGAME_REPORT_BOARD=1 WORDGAME_DEVICE_LANGUAGE=English \
  SDL_AUDIODRIVER=dummy "$GAME" >"$LOG" 2>&1 &
GAME_PID=$!

WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Word Wheel$' | head -n 1) ||
  fail "the game's window did not appear"
[ -n "$WINDOW" ] || fail "the game's window did not appear"

# The last board line of the log: answers, found words, keys (letter@x,y in pixels, y up), screen size.
board() { grep -a 'board: answers=' "$LOG" | tail -n 1 || true; }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

line=
for _ in $(seq $((BOARD_TIMEOUT * 10))); do
  line=$(board)
  [ -n "$line" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game quit before showing a board"
  sleep 0.1
done
[ -n "$line" ] || fail "no board was laid out within $BOARD_TIMEOUT s"
say "$line"

# Window coordinates (points, y down) of a key position in screen pixels (y up).
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"  # WIDTH, HEIGHT
screen=$(field screen "$line")
SCREEN_W=${screen%x*}
SCREEN_H=${screen#*x}
to_window() { awk -v x="$1" -v y="$2" -v ww="$WIDTH" -v wh="$HEIGHT" -v sw="$SCREEN_W" -v sh="$SCREEN_H" \
  'BEGIN { printf "%d %d", x * ww / sw, (sh - y) * wh / sh }'; }

# The keys' window positions for a word, one key per letter (a repeated letter takes another key).
path_for() {
  local word=$1 keys=$2
  awk -v word="$word" -v keys="$keys" 'BEGIN {
    n = split(keys, entry, ";")
    for (i = 1; i <= n; i++) { split(entry[i], part, "@"); letter[i] = part[1]; split(part[2], xy, ","); x[i] = xy[1]; y[i] = xy[2] }
    m = split(word, ch, "")
    for (j = 1; j <= m; j++) {
      hit = 0
      for (i = 1; i <= n; i++) if (!used[i] && letter[i] == ch[j]) { used[i] = 1; hit = i; break }
      if (!hit) exit 1
      print x[hit], y[hit]
    }
  }'
}

swipe() {
  local word=$1 keys=$2 points first=1 px py
  points=$(path_for "$word" "$keys") || fail "the wheel has no keys for $word"
  while read -r px py; do
    read -r px py <<<"$(to_window "$px" "$py")"
    xdotool mousemove --window "$WINDOW" "$px" "$py"
    sleep 0.08
    if [ $first = 1 ]; then
      xdotool mousedown 1
      first=0
      sleep 0.08
    fi
    # A second, nearby point makes sure the key sees the finger enter.
    xdotool mousemove --window "$WINDOW" "$((px + 3))" "$py"
    sleep 0.08
  done <<<"$points"
  xdotool mouseup 1
}

found_has() { grep -q "\(^\|,\)$1\(,\|$\)" <<<"$2"; }

# Rounds over the answers not found yet (a guide may take them in its own order); a swipe that did
# not count is tried again in the next round.
IFS=, read -r -a answers <<<"$(field answers "$line")"
[ ${#answers[@]} -gt 0 ] || fail "the board names no answers"
for round in $(seq $ATTEMPTS); do
  missing=0
  for word in "${answers[@]}"; do
    line=$(board)
    found_has "$word" "$(field found "$line")" && continue
    say "swiping $word (round $round)"
    swipe "$word" "$(field keys "$line")"
    for _ in $(seq $((WORD_TIMEOUT * 10))); do
      found_has "$word" "$(field found "$(board)")" && break
      sleep 0.1
    done
    found_has "$word" "$(field found "$(board)")" || missing=$((missing + 1))
  done
  [ $missing = 0 ] && break
done
[ $missing = 0 ] || fail "$missing answer(s) not accepted after $ATTEMPTS rounds: $(board)"
say "every answer found"

# The level counts once the current level of the game's language (English: "nowL") moved past it;
# the store is written at the end of the frame that changed it.
level=
for _ in $(seq 100); do
  level=$(sqlite3 "$WORK/data/preferences.db" "select value from preferences where key = 'nowL'" 2>/dev/null) ||
    level=
  [[ $level =~ ^[0-9]+$ ]] && [ "$level" -ge 1 ] && break
  sleep 0.1
done
sleep 1  # the completion panel comes up after the last fill: let the picture show it
import -window "$WINDOW" "$SHOT" || say "no screenshot could be taken"
stop "$GAME_PID"
[[ $level =~ ^[0-9]+$ ]] && [ "$level" -ge 1 ] || fail "the store does not count the level (nowL is '$level')"
say "PASSED: the store's current level is now $level; screenshot in $SHOT"
