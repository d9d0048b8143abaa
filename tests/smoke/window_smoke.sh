#!/usr/bin/env bash
# Plays the first level as a new player would, in a real window: under Xvfb the game starts on a fresh
# data folder, every answer of the board is swiped over the letter wheel with xdotool, and the store
# must then show the level as done. A screenshot of the window and the game's log are kept.
#   tests/smoke/window_smoke.sh GAME_BINARY [ARTIFACT_DIR]
# Exits 77 (CTest's "skipped") only when Xvfb cannot start; any other trouble fails.
set -euo pipefail

GAME=${1:?usage: window_smoke.sh GAME_BINARY [ARTIFACT_DIR]}
ARTIFACTS=${2:-build/ci-artifacts}
BOARD_TIMEOUT=30  # seconds until the first board is laid out (the start-up loads word archives)
WORD_TIMEOUT=4    # seconds for a swiped word to show up as found
ROUNDS=3          # rounds of swipes over the answers still missing

SAY_AS=window-smoke
source "$(dirname "$0")/window_game.sh"

for tool in xdotool import sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./dev.sh test installs it)"
done
[ -x "$GAME" ] || fail "no game binary at $GAME"
mkdir -p "$ARTIFACTS"
ARTIFACTS=$(cd "$ARTIFACTS" && pwd)
SHOT=$ARTIFACTS/window-smoke.png
rm -f "$ARTIFACTS/window-smoke.log" "$SHOT"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/window-smoke.XXXXXX")
trap 'stop_all; rm -rf "$WORK"' EXIT
start_xvfb || { say "SKIPPED: no virtual display"; exit 77; }

# A first run: the start-up leads a new player straight to the first level.
start_game "$GAME" "$WORK/data" "$ARTIFACTS/window-smoke.log"
line=$(wait_for_board $BOARD_TIMEOUT)
say "$line"
play_answers $ROUNDS $WORD_TIMEOUT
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
stop_game
[[ $level =~ ^[0-9]+$ ]] && [ "$level" -ge 1 ] || fail "the store does not count the level (nowL is '$level')"
say "PASSED: the store's current level is now $level; screenshot in $SHOT"
