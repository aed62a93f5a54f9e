#!/usr/bin/env bash
# quarnel-bench refuses a SCRIPT it cannot run as a session, as quarnel-host
# does: with the status 1 and a message, timing nothing.  An argument it does
# not take is a usage error, with the status 2 and a message naming it;
# --help prints the usage.  Output it cannot write is a failure, said, with
# the status 1.  A run it takes first says how many runs it times.
#
#   bench_refusals.sh BENCH MODULES
#
# MODULES is the folder of the built modules.
set -uo pipefail
bench=$1
built_modules=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/command_lines.sh
. "$here/command_lines.sh"
# arguments | status | the line it prints
check_command_lines "$bench" <<'CASES'
--runs 1 @here@|1|quarnel-bench: @here@ is a directory, not a session script
--runs 1 @here@/no-such.session|1|quarnel-bench: cannot read @here@/no-such.session: No such file or directory
--runs 1 /proc/self/mem|1|quarnel-bench: cannot read /proc/self/mem: Input/output error
--help|0|usage: quarnel-bench [--runs N] [--modules DIR] [SCRIPT]
--runs 1 --help|0|usage: quarnel-bench [--runs N] [--modules DIR] [SCRIPT]
--frob|2|quarnel-bench: unknown option --frob
--sessions|2|quarnel-bench: unknown option --sessions
--runs|2|quarnel-bench: --runs needs a value
--modules|2|quarnel-bench: --modules needs a value
--runs 0|2|quarnel-bench: --runs 0: N is a whole number of at least 1
--runs -3|2|quarnel-bench: --runs -3: N is a whole number of at least 1
--runs 5x|2|quarnel-bench: --runs 5x: N is a whole number of at least 1
--runs 2147483648|2|quarnel-bench: --runs 2147483648: N is at most 2147483647
one.session two.session|2|quarnel-bench: two.session: a second SCRIPT (the first is one.session)
--runs 1|0|quarnel-bench: 1 run of each
--runs 2|0|quarnel-bench: 2 runs of each
CASES
status=$?

# The same rows with an empty argument after the row's own (a row is split at
# blanks, so it cannot hold one).
with_empty_argument_last() { "$@" ""; }
check_command_lines with_empty_argument_last "$bench" <<'CASES' || status=1
--runs 1|2|quarnel-bench: '': SCRIPT is an empty path
--modules|2|quarnel-bench: --modules '': DIR is an empty path
CASES

# Standard output a device that is always full.
to_full_device() { "$@" >/dev/full; }
check_command_lines to_full_device "$bench" <<'CASES' || status=1
--help|1|quarnel-bench: cannot write the output: No space left on device
--runs 1|1|quarnel-bench: cannot write the output: No space left on device
CASES
# A data file larger than a data file may be is refused before anything is
# allocated for it: a sparse one of 30 GiB beside the built modules.
modules=$(mktemp -d)
trap 'rm -rf "$modules"' EXIT
for file in "$built_modules"/*; do ln -s "$file" "$modules/"; done
rm "$modules/trevix1.data"
truncate -s 30G "$modules/trevix1.data"
expected="quarnel-bench: load trevix1: $modules/trevix1.data is larger than a data file may be (64 MiB, 67108864 bytes)"
said=$("$bench" --runs 1 --modules "$modules" 2>&1 >/dev/null)
got=$?
if [ "$got" -ne 1 ] || [ "$said" != "$expected" ]; then
  echo "--runs 1 --modules $modules: status $got, said: $said"
  echo "  (expected status 1 and: $expected)"
  status=1
fi
exit "$status"
