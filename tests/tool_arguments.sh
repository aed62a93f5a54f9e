#!/usr/bin/env bash
# The tools in tools/ read their command lines as quarnel-host reads its
# own: an argument a tool does not take is a usage error, with the status 2
# and a message naming it, before the tool builds or runs anything; --help
# prints the usage.
#
#   tool_arguments.sh ROOT
#
# The tools run from a copy of ROOT/tools alone, with no project beside it:
# a tool that takes an argument it should refuse fails there at once
# instead of building the project or running its tests.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -R "$1/tools" "$copy/"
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
tools/load-budget --frob|2|load-budget: unknown option --frob
tools/load-budget trevix1 --sessions|2|load-budget: unknown option --sessions
tools/load-budget --runs 0|2|load-budget: unknown option --runs
tools/load-budget --runs -3|2|load-budget: unknown option --runs
env QUARNEL_LOAD_BUDGET=soon tools/load-budget|2|load-budget: QUARNEL_LOAD_BUDGET=soon: the budget is a whole number of instructions
CASES
