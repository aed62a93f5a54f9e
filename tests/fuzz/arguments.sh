#!/usr/bin/env bash
# quarnel-fuzz refuses what it cannot run, with the status 2 and a message
# naming what it refuses, before it discovers anything; --help prints the
# usage.
#
#   arguments.sh FUZZ
set -uo pipefail
fuzz=$1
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
--jobs 99999999999|2|quarnel-fuzz: --jobs 99999999999: N is at most 2147483647
--statements 0|2|quarnel-fuzz: --statements 0: N is a whole number of at least 1
--depth -1|2|quarnel-fuzz: --depth -1: N is a whole number of at least 0
--expansions 1.5|2|quarnel-fuzz: --expansions 1.5: N is a whole number of at least 0
--budget -1|2|quarnel-fuzz: --budget -1: SECONDS is a number of at least 0
--budget soon|2|quarnel-fuzz: --budget soon: SECONDS is a number of at least 0
--timeout 0|2|quarnel-fuzz: --timeout 0: SECONDS is a number above 0
--starts /nonexistent/starts|2|quarnel-fuzz: cannot read /nonexistent/starts
--starts /|2|quarnel-fuzz: cannot read /
--starts /dev/null|2|quarnel-fuzz: no starts in /dev/null
--host /nonexistent/host|2|quarnel-fuzz: --host /nonexistent/host names no program it can run
--host /|2|quarnel-fuzz: --host / names no program it can run
--host @here@/fuzz.h|2|quarnel-fuzz: --host @here@/fuzz.h names no program it can run
--seed 1 --work /dev/null|2|quarnel-fuzz: /dev/null is not a folder
--seed 1 --modules /nonexistent/other|2|quarnel-fuzz: no modules in /nonexistent/other
CASES
