#!/usr/bin/env bash
# The play command's path, end to end and without a display: the build
# scripts/play.sh makes, then the program started from (a copy of) its
# program folder on SDL's dummy video driver, left to reach its main screen
# and ended with SIGTERM, which must save the league and end with status 0.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-game.sh "$@"

folder=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT
cp -a build/release/game/. "$folder"
cd "$folder"

SDL_VIDEODRIVER=dummy ./velk </dev/null &
pid=$!

# The main screen is reached once the start-up's loading is over: the
# program then waits for input, and its processor time stops climbing (under
# half a core for a second; clock ticks are hundredths of a second).
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0; }
ready=""
quiet=0
previous=$(ticks)
for _ in $(seq 1 120); do
  sleep 0.5
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  now=$(ticks)
  if [ $((now - previous)) -lt 25 ]; then quiet=$((quiet + 1)); else quiet=0; fi
  previous=$now
  if [ "$quiet" -ge 2 ]; then ready=yes; break; fi
done
if [ -z "$ready" ]; then
  if kill -0 "$pid" 2>/dev/null; then
    echo "check-play: the program did not settle on its main screen within a minute" >&2
  else
    wait "$pid" && status=0 || status=$?
    echo "check-play: the program ended by itself at start-up (status $status)" >&2
  fi
  exit 1
fi

touch .asked-to-end
kill -TERM "$pid"
status=0
timeout 60 tail --pid="$pid" -f /dev/null || { echo "check-play: SIGTERM did not end the program" >&2; exit 1; }
wait "$pid" || status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "check-play: SIGTERM ended the program with status $status, not 0" >&2
  exit 1
fi
saved=$(find . -iname players.dat -newer .asked-to-end | head -n 1)
if [ -z "$saved" ]; then
  echo "check-play: SIGTERM ended the program without saving the league" >&2
  exit 1
fi
echo "check-play: started from its program folder, reached its main screen, saved $saved and ended with status 0"
