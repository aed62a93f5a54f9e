#!/usr/bin/env bash
# quarnel-fuzz refuses what it cannot run, with the status 2 and a message
# naming what it refuses, before it discovers anything; --help prints the
# usage.  Output it cannot write, and a thread it cannot start, end a pass
# with the status 1 and a message saying why.
#
#   arguments.sh FUZZ MODULES
#
# MODULES is a folder of small modules, whose discovery takes a moment.
set -uo pipefail
fuzz=$1
modules=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/command_lines.sh
. "$here/../command_lines.sh"
# Each row runs with a modules folder that is not there, given first: an
# argument taken that should have been refused ends the run at discovery, at
# once, instead of starting a pass.
# arguments | status | the line it prints
check_command_lines "$fuzz" --modules /nonexistent/modules <<'CASES'
--help|0|usage: quarnel-fuzz [--seed N] [--sessions N] [--budget SECONDS] [--session I] [--jobs N]
--seed 1 --help|0|usage: quarnel-fuzz [--seed N] [--sessions N] [--budget SECONDS] [--session I] [--jobs N]
--help|0|--jobs N: processes side by side, N from 1 to 256; by default one per processor, at most 256
--frob|2|quarnel-fuzz: unknown option --frob
--unknown 1|2|quarnel-fuzz: unknown option --unknown
--runs 0|2|quarnel-fuzz: unknown option --runs
--runs -3|2|quarnel-fuzz: unknown option --runs
7|2|quarnel-fuzz: unexpected argument 7
--sessions|2|quarnel-fuzz: --sessions needs a value
--jobs 4 --seed|2|quarnel-fuzz: --seed needs a value
--model --work|2|quarnel-fuzz: --work needs a value
--seed -3|2|quarnel-fuzz: --seed -3: N is a whole number of at least 0
--seed 18446744073709551616|2|quarnel-fuzz: --seed 18446744073709551616: N is at most 18446744073709551615
--sessions -3|2|quarnel-fuzz: --sessions -3: N is a whole number of at least 0
--sessions 5x|2|quarnel-fuzz: --sessions 5x: N is a whole number of at least 0
--session -1|2|quarnel-fuzz: --session -1: I is a whole number of at least 0
--jobs 0|2|quarnel-fuzz: --jobs 0: N is a whole number of at least 1
--jobs 256|2|quarnel-fuzz: no modules in /nonexistent/modules
--jobs 257|2|quarnel-fuzz: --jobs 257: N is at most 256
--jobs 99999999999|2|quarnel-fuzz: --jobs 99999999999: N is at most 256
--statements 0|2|quarnel-fuzz: --statements 0: N is a whole number of at least 1
--depth -1|2|quarnel-fuzz: --depth -1: N is a whole number of at least 0
--expansions 1.5|2|quarnel-fuzz: --expansions 1.5: N is a whole number of at least 0
--budget -1|2|quarnel-fuzz: --budget -1: SECONDS is a number of at least 0
--budget soon|2|quarnel-fuzz: --budget soon: SECONDS is a number of at least 0
--timeout 0|2|quarnel-fuzz: --timeout 0: SECONDS is a number above 0
--starts /nonexistent/starts|2|quarnel-fuzz: cannot read /nonexistent/starts: No such file or directory
--starts /|2|quarnel-fuzz: cannot read /: Is a directory
--starts /proc/self/mem|2|quarnel-fuzz: cannot read /proc/self/mem: Input/output error
--starts /dev/null|2|quarnel-fuzz: no starts in /dev/null
--host /nonexistent/host|2|quarnel-fuzz: --host /nonexistent/host names no program it can run
--host /|2|quarnel-fuzz: --host / names no program it can run
--host @here@/fuzz.h|2|quarnel-fuzz: --host @here@/fuzz.h names no program it can run
--seed 1 --work /dev/null|2|quarnel-fuzz: /dev/null is not a folder
--seed 1 --modules /nonexistent/other|2|quarnel-fuzz: no modules in /nonexistent/other
CASES
status=$?

# The same with an empty argument after the row's own (a row is split at
# blanks, so it cannot hold one).
with_empty_argument_last() { "$@" ""; }
check_command_lines with_empty_argument_last "$fuzz" --modules /nonexistent/modules <<'CASES' || status=1
--starts|2|quarnel-fuzz: --starts '': FILE is an empty path
--work|2|quarnel-fuzz: --work '': DIR is an empty path
--modules|2|quarnel-fuzz: --modules '': DIR is an empty path
--host|2|quarnel-fuzz: --host '': PROGRAM is an empty path
CASES

# Standard output a device that is always full: --help, and passes over the
# small modules that stop before their first session.
to_full_device() { "$@" >/dev/full; }
check_command_lines to_full_device "$fuzz" --modules /nonexistent/modules <<'CASES' || status=1
--help|1|quarnel-fuzz: cannot write the output: No space left on device
CASES
check_command_lines to_full_device "$fuzz" --modules "$modules" <<'CASES' || status=1
--seed 1 --sessions 0|1|quarnel-fuzz: cannot write the output: No space left on device
--seed 1 --model|1|quarnel-fuzz: cannot write the output: No space left on device
--seed 1 --session 0|1|quarnel-fuzz: cannot write the output: No space left on device
CASES

# Standard output a pipe whose reader has gone after the pass's first line,
# with SIGPIPE ignored as a shell may leave it: the pass's last lines are
# lost, and the pass says so.  Its sessions take the moment the reader needs
# to go.
to_closed_pipe() {
  trap '' PIPE
  "$@" | head -n 1 >/dev/null
  return "${PIPESTATUS[0]}"
}
check_command_lines to_closed_pipe "$fuzz" --modules "$modules" <<'CASES' || status=1
--seed 1 --sessions 4 --jobs 1|1|quarnel-fuzz: cannot write the output: Broken pipe
CASES

# A thread's stack as large as the stack limit, set beyond what any address
# space holds: no thread can start.  What the pass printed before it started
# its threads is left out.
without_threads() { (ulimit -s 1000000000000 && exec "$@" >/dev/null); }
check_command_lines without_threads "$fuzz" --modules "$modules" <<'CASES' || status=1
--seed 1 --sessions 0|1|quarnel-fuzz: cannot start a thread: Resource temporarily unavailable
CASES
exit "$status"
