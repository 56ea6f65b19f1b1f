#!/usr/bin/env bash
# The headless runner: a frame budget ends with 0, bad options with one error line and 2,
# a scripted quit ends before the budget and leaves the settings file.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

"$proud" --headless --frames 30 --content "$content" --data-dir "$data" 2>"$data/log" || fail "frame budget: exit $?"
grep -q "Stopped after 30 frames" "$data/log" || fail "frame budget: $(cat "$data/log")"

"$proud" --headless --content /nonexistent 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || fail "missing content: exit $code"
[ "$(wc -l <"$data/err")" -eq 1 ] || fail "missing content: $(cat "$data/err")"
grep -q "content folder not found: /nonexistent" "$data/err" || fail "missing content: $(cat "$data/err")"

"$proud" --headless --screen 12x --content "$content" 2>/dev/null
[ $? -eq 2 ] || fail "bad option"

# Each bad option: exit code 2 and one line naming the fault.
check_bad() {
  local message=$1
  shift
  "$proud" --headless "$@" 2>"$data/err"
  code=$?
  [ "$code" -eq 2 ] || fail "$*: exit $code"
  [ "$(wc -l <"$data/err")" -eq 1 ] || fail "$*: $(cat "$data/err")"
  grep -qF -- "$message" "$data/err" || fail "$*: $(cat "$data/err")"
}
check_bad "--seconds expects" --seconds nan
check_bad "--frames expects" --frames 1e30
check_bad "--dpi expects" --dpi inf
check_bad "--screen expects" --screen 100000x100
check_bad "option --content needs a value" --content --data-dir "$data"
check_bad "--script: $data is a folder" --script "$data"
printf '1 pointer down 10 10 7\n' >"$data/bad.script"
check_bad "line 1: bad argument '7'" --script "$data/bad.script" --content "$content" --data-dir "$data"

printf '1.0 quit\n' >"$data/quit.script"
"$proud" --headless --seconds 10 --script "$data/quit.script" --content "$content" --data-dir "$data" 2>"$data/log" ||
  fail "scripted quit: exit $?"
grep -q "Stopped after 60 frames" "$data/log" || fail "scripted quit: $(cat "$data/log")"
[ -f "$data/settings.json" ] || fail "no settings file after quit"
echo "runner e2e passed"
