# Checks shared by the end-to-end scripts: fail with a message, expect or rule out a line
# in a log file, and find where a line stands.
fail() { echo "FAIL: $*"; exit 1; }
expect() { grep -qF -- "$2" "$1" || fail "missing \"$2\" in: $(cat "$1")"; }
absent() { ! grep -qF -- "$2" "$1" || fail "unexpected \"$2\" in: $(cat "$1")"; }
# The number of the first / last line of a log file that contains a text.
line_of() { grep -nF -- "$2" "$1" | head -1 | cut -d: -f1; }
last_of() { grep -nF -- "$2" "$1" | tail -1 | cut -d: -f1; }
