#!/usr/bin/env bash
# The tools in tools/ read their command lines as quarnel-host reads its
# own: an argument a tool does not take is a usage error, with the status 2
# and a message naming it, before the tool builds or runs anything; --help
# prints the usage.
#
#   tool_arguments.sh ROOT HOST FUZZ
#
# HOST and FUZZ are the built quarnel-host and quarnel-fuzz, whose --help
# the usage tools/sample and tools/fuzz read from the sources must match.
#
# The tools run from a copy of ROOT/tools alone, with no project beside it
# but the sources whose usage tools/sample and tools/fuzz show: a tool that
# takes an argument it should refuse, or that builds to answer --help,
# fails there at once instead of building the project or running its tests.
set -uo pipefail
# With CDPATH exported, cd looks along it for a relative folder: it would
# print the folder it finds there, or go into another checkout's.  The
# scripts never follow it.
unset CDPATH
here=$(cd "$(dirname "$0")" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -R "$1/tools" "$copy/"
mkdir -p "$copy/host" "$copy/tests/fuzz"
cp "$1/host/main.cpp" "$copy/host/"
cp "$1/tests/fuzz/main.cpp" "$copy/tests/fuzz/"
cd "$copy" || exit 1
# shellcheck source=tests/command_lines.sh
. "$here/command_lines.sh"
# command and arguments | status | the line it prints
# shellcheck disable=SC2119  # the commands are the rows themselves
check_command_lines <<'CASES'
tools/format --help|0|usage: tools/format [--check]
tools/format --frob|2|tools/format: unknown option --frob
tools/format --check extra|2|tools/format: unexpected argument extra
tools/test --help|0|usage: tools/test
tools/test --frob|2|tools/test: unknown option --frob
tools/setup --help|0|usage: tools/setup
tools/setup now|2|tools/setup: unexpected argument now
tools/load-budget --help|0|usage: tools/load-budget [MODULE...]   (default: trevix1 trevix2 trevix3)
tools/load-budget --frob|2|tools/load-budget: unknown option --frob
tools/load-budget trevix1 --sessions|2|tools/load-budget: unknown option --sessions
tools/load-budget --runs 0|2|tools/load-budget: unknown option --runs
tools/load-budget --runs -3|2|tools/load-budget: unknown option --runs
env QUARNEL_LOAD_BUDGET=soon tools/load-budget|2|tools/load-budget: QUARNEL_LOAD_BUDGET=soon: the budget is a whole number of instructions
tools/load-budget -h|2|tools/load-budget: unknown option -h
env QUARNEL_LOAD_BUDGET=99999999999999999999 tools/load-budget|2|tools/load-budget: QUARNEL_LOAD_BUDGET=99999999999999999999: the budget is at most 999999999999999999 instructions
env QUARNEL_LOAD_BUDGET=5x tools/load-budget|2|tools/load-budget: QUARNEL_LOAD_BUDGET=5x: the budget is a whole number of instructions
env QUARNEL_LOAD_BUDGET=1000000000000000000 tools/load-budget|2|tools/load-budget: QUARNEL_LOAD_BUDGET=1000000000000000000: the budget is at most 999999999999999999 instructions
tools/sample --help|0|usage: tools/sample [quarnel-host options] [SCRIPT]
tools/sample --echo --help|0|usage: quarnel-host [--modules DIR] [--trace ops|all] [--constants MODULE] [--echo] [SCRIPT]
tools/sample --modules|2|tools/sample: --modules needs a value
tools/sample --echo --trace|2|tools/sample: --trace needs a value
tools/sample --constants|2|usage: tools/sample [quarnel-host options] [SCRIPT]
tools/fuzz --help|0|usage: tools/fuzz [quarnel-fuzz options]
tools/fuzz --seed 1 --help|0|                    [--host PROGRAM] [--modules DIR] [--work DIR] [--starts FILE] [--model] [--keep]
tools/fuzz --model --work|2|tools/fuzz: --work needs a value
tools/fuzz --keep --seed|2|usage: quarnel-fuzz [--seed N] [--sessions N] [--budget SECONDS] [--session I] [--jobs N]
CASES
rows=$?
# The usage each tool shows is the program's own, whole.
failed=$rows
for pair in "host/main.cpp:$2" "tests/fuzz/main.cpp:$3"; do
  source=${pair%%:*} program=${pair#*:}
  if ! diff <(. tools/lib/usage.sh && program_usage "$source") <("$program" --help); then
    echo "the usage read from $source is not what $program --help prints"
    failed=1
  fi
done
exit "$failed"
