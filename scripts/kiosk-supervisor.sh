#!/usr/bin/env bash
# Keeps an exhibit running: starts the program with --kiosk (and the options after --) and
# starts it again whenever it ends abnormally (killed by a signal or a non-zero exit status),
# after a pause. A normal end (the operator's exit) ends the supervisor too. Every abnormal end
# is written to the log with the count of crashes so far.
#
#   scripts/kiosk-supervisor.sh [--program PATH] [--log FILE] [--pause SECONDS] [--max-crashes N] [-- OPTIONS]
#
# --program   the program (default: build/proud next to this script's folder)
# --log       a file the supervisor's lines and the program's log are appended to (default:
#             standard error only)
# --pause     seconds before a restart (default 3)
# --max-crashes  give up, with status 1, after this many crashes in a row (default 0: never)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
program="$here/build/proud"
log=""
pause=3
max_crashes=0
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=${2:?--program needs a path}; shift 2 ;;
    --log) log=${2:?--log needs a file}; shift 2 ;;
    --pause) pause=${2:?--pause needs seconds}; shift 2 ;;
    --max-crashes) max_crashes=${2:?--max-crashes needs a number}; shift 2 ;;
    --) shift; break ;;
    *) echo "kiosk-supervisor: unknown option $1" >&2; exit 2 ;;
  esac
done
case "$pause$max_crashes" in
  *[!0-9.]*) echo "kiosk-supervisor: --pause and --max-crashes take numbers" >&2; exit 2 ;;
esac
[ -x "$program" ] || { echo "kiosk-supervisor: $program is not a program" >&2; exit 2; }
if [ -n "$log" ]; then
  mkdir -p "$(dirname "$log")"
  exec 2>>"$log"
fi
say() { echo "$(date '+%Y-%m-%d %H:%M:%S') Supervisor: $*" >&2; }

child=0
stop() {
  say "stopping"
  [ "$child" -gt 0 ] && kill -TERM "$child" 2>/dev/null && wait "$child"
  exit 0
}
trap stop TERM INT HUP

crashes=0
while true; do
  say "starting $program --kiosk $*"
  "$program" --kiosk "$@" &
  child=$!
  wait "$child"
  status=$?
  child=0
  if [ "$status" -eq 0 ]; then
    say "the program ended normally; crashes so far: $crashes"
    exit 0
  fi
  crashes=$((crashes + 1))
  if [ "$status" -gt 128 ]; then
    reason="signal $((status - 128))"
  else
    reason="exit status $status"
  fi
  say "the program ended abnormally ($reason); crash $crashes"
  if [ "$max_crashes" -gt 0 ] && [ "$crashes" -ge "$max_crashes" ]; then
    say "giving up after $crashes crashes"
    exit 1
  fi
  sleep "$pause"
done
