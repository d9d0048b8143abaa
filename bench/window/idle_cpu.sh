#!/usr/bin/env bash
# CPU use of the game's window at rest, under Xvfb (software OpenGL: no GPU helps), in % of one core
# over 10 s each: the first level with its guide playing, the level-complete panel, the home screen,
# and the second level's board (its empty cells and the hint button pulse for ever).
#   bench/window/idle_cpu.sh [GAME_BINARY]   (default build/app/wordgame)
set -euo pipefail

GAME=${1:-build/app/wordgame}
SECONDS_EACH=10
SETTLE=4  # seconds before measuring: start-up work done, and the 2 s before "at rest" passed

SAY_AS=idle-cpu
source "$(dirname "$0")/../../tests/smoke/window_game.sh"

[ -x "$GAME" ] || fail "no game binary at $GAME"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/idle-cpu.XXXXXX")
trap 'stop_all; rm -rf "$WORK"' EXIT
start_xvfb || fail "no virtual display"

results=()
measure() {
  sleep $SETTLE
  results+=("$(printf '%-34s %6s %%' "$1" "$(cpu_percent "$GAME_PID" $SECONDS_EACH)")")
  say "${results[-1]}"
}
wait_for_log() {
  for _ in $(seq 300); do grep -q "$1" "$LOG" && return 0; sleep 0.1; done
  fail "no '$1' in the log"
}

start_game "$GAME" "$WORK/data" "$WORK/first.log"
wait_for_board 30 >/dev/null
measure "first level, guide playing"
play_answers 3 4
measure "level-complete panel"
stop_game

start_game "$GAME" "$WORK/data" "$WORK/home.log"
wait_for_log "scene Splash -> Start2"
measure "home screen"
stop_game

start_game "$GAME" "$WORK/data" "$WORK/second.log" --scene Game2
wait_for_board 30 >/dev/null
measure "second level's board"
stop_game

printf '%s\n' "${results[@]}"
