#!/usr/bin/env bash
# The exhibit's supervisor: a program that crashes is started again with the crash counted, a
# normal end ends the supervisor, and it gives up after --max-crashes.
set -u
proud=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"
supervisor="$(dirname "$0")/../../scripts/kiosk-supervisor.sh"

# Crashes (a segmentation fault, then exit status 3) before it runs to its end.
cat >"$data/flaky" <<SCRIPT
#!/usr/bin/env bash
echo "run \$*" >>"$data/runs"
case \$(wc -l <"$data/runs") in
  1) kill -SEGV \$\$ ;;
  2) exit 3 ;;
esac
exit 0
SCRIPT
chmod +x "$data/flaky"
"$supervisor" --program "$data/flaky" --pause 0 --log "$data/supervisor.log" -- --seconds 5 || fail "status $?"
[ "$(wc -l <"$data/runs")" -eq 3 ] || fail "runs: $(cat "$data/runs")"
expect "$data/runs" "run --kiosk --seconds 5"
expect "$data/supervisor.log" "ended abnormally (signal 11); crash 1"
expect "$data/supervisor.log" "ended abnormally (exit status 3); crash 2"
expect "$data/supervisor.log" "ended normally; crashes so far: 2"

rm -f "$data/runs"
printf '#!/bin/sh\nexit 4\n' >"$data/broken"
chmod +x "$data/broken"
"$supervisor" --program "$data/broken" --pause 0 --max-crashes 2 --log "$data/broken.log" && fail "no failure"
expect "$data/broken.log" "giving up after 2 crashes"

# The real program in kiosk mode ends normally at the end of its time.
"$supervisor" --program "$proud" --pause 0 --log "$data/proud.log" -- --headless --seconds 1 || fail "proud: $?"
expect "$data/proud.log" "Kiosk: on"
expect "$data/proud.log" "ended normally; crashes so far: 0"
echo "kiosk supervisor e2e passed"
