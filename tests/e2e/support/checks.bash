# Checks shared by the end-to-end scripts: fail with a message, and expect or rule out a line
# in a log file.
fail() { echo "FAIL: $*"; exit 1; }
expect() { grep -qF -- "$2" "$1" || fail "missing \"$2\" in: $(cat "$1")"; }
absent() { ! grep -qF -- "$2" "$1" || fail "unexpected \"$2\" in: $(cat "$1")"; }
