# The game in a window under Xvfb, driven with xdotool: sourced by the smoke test and the idle CPU
# benchmark. The caller sets SAY_AS (its log prefix) and WORK (a scratch folder it removes) and calls
# stop_all on exit.

XVFB_PID=
GAME_PID=
WINDOW=
LOG=

say() { printf '[%s] %s\n' "$SAY_AS" "$*" >&2; }
fail() {
  say "FAILED: $*"
  [ -f "${LOG:-}" ] && { say "last lines of the game's log:"; tail -n 25 "$LOG" >&2; }
  exit 1
}

stop_pid() {  # pid: TERM, then KILL after 5 s
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}
stop_game() {
  stop_pid "$GAME_PID"
  GAME_PID=
}
stop_all() {
  stop_game
  stop_pid "$XVFB_PID"
}

# Starts Xvfb on a display it picks itself (it names it once it accepts clients) and exports
# DISPLAY; false, with the reason said, when it cannot start.
start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    say "Xvfb is not installed"
    return 1
  fi
  Xvfb -displayfd 3 -screen 0 1280x1600x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$WORK/display" ]; then
    say "Xvfb did not start: $(tail -n 3 "$WORK/xvfb.log" | tr '\n' ' ')"
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  say "Xvfb on $DISPLAY"
}

# start_game BINARY DATA_FOLDER LOG [ARGS...]: the game in English with its board report, silent;
# waits for its window.
start_game() {
  local binary=$1 data=$2
  LOG=$3
  shift 3
  mkdir -p "$data"
  WORDGAME_DATA="$data" WORDGAME_REPORT_BOARD=1 WORDGAME_DEVICE_LANGUAGE=English SDL_AUDIODRIVER=dummy \
    "$binary" "$@" >"$LOG" 2>&1 &
  GAME_PID=$!
  WINDOW=
  for _ in $(seq 200); do
    WINDOW=$(xdotool search --onlyvisible --name '^Word Wheel$' 2>/dev/null | head -n 1) || WINDOW=
    [ -n "$WINDOW" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game quit before opening its window"
    sleep 0.1
  done
  fail "the game's window did not appear within 20 s"
}

# The last board line of the log: answers, found words, keys (letter@x,y in pixels, y up), screen size.
board() { grep -a 'board: answers=' "$LOG" | tail -n 1 || true; }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
found_has() { grep -q "\(^\|,\)$1\(,\|$\)" <<<"$2"; }

# wait_for_board SECONDS: the first board line.
wait_for_board() {
  local line=
  for _ in $(seq $(($1 * 10))); do
    line=$(board)
    [ -n "$line" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game quit before showing a board"
    sleep 0.1
  done
  [ -n "$line" ] || fail "no board was laid out within $1 s"
  printf '%s\n' "$line"
}

# The keys' window positions (points, y down) for a word, one key per letter (a repeated letter
# takes another key); the board line gives screen pixels, y up.
path_for() {
  local word=$1 line=$2 screen WIDTH HEIGHT
  screen=$(field screen "$line")
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  awk -v word="$word" -v keys="$(field keys "$line")" -v ww="$WIDTH" -v wh="$HEIGHT" \
    -v sw="${screen%x*}" -v sh="${screen#*x}" 'BEGIN {
    n = split(keys, entry, ";")
    for (i = 1; i <= n; i++) { split(entry[i], part, "@"); letter[i] = part[1]; split(part[2], xy, ","); x[i] = xy[1]; y[i] = xy[2] }
    m = split(word, ch, "")
    for (j = 1; j <= m; j++) {
      hit = 0
      for (i = 1; i <= n; i++) if (!used[i] && letter[i] == ch[j]) { used[i] = 1; hit = i; break }
      if (!hit) exit 1
      printf "%d %d\n", x[hit] * ww / sw, (sh - y[hit]) * wh / sh
    }
  }'
}

# swipe WORD BOARD_LINE: presses on the first key, moves over the others and lets go.
swipe() {
  local points first=1 px py
  points=$(path_for "$1" "$2") || fail "the wheel has no keys for $1"
  while read -r px py; do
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

# play_answers ROUNDS WORD_TIMEOUT: swipes the answers not found yet, in rounds (a guide may take them
# in its own order; a swipe that did not count is tried again in the next round).
play_answers() {
  local rounds=$1 timeout=$2 line missing=0 word
  local -a answers
  IFS=, read -r -a answers <<<"$(field answers "$(board)")"
  [ ${#answers[@]} -gt 0 ] || fail "the board names no answers"
  for round in $(seq "$rounds"); do
    missing=0
    for word in "${answers[@]}"; do
      line=$(board)
      found_has "$word" "$(field found "$line")" && continue
      say "swiping $word (round $round)"
      swipe "$word" "$line"
      for _ in $(seq $((timeout * 10))); do
        found_has "$word" "$(field found "$(board)")" && break
        sleep 0.1
      done
      found_has "$word" "$(field found "$(board)")" || missing=$((missing + 1))
    done
    [ $missing = 0 ] && return 0
  done
  fail "$missing answer(s) not accepted after $rounds rounds: $(board)"
}

# cpu_percent PID SECONDS: the process's CPU use (all threads) over that time, in % of one core.
cpu_percent() {
  local ticks before after
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$2"
  after=$(awk '{print $14 + $15}' "/proc/$1/stat")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / (t * s) }'
}
