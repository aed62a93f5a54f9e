#!/usr/bin/env bash
# Every tool in tools/, and .ci/run, works in the checkout it belongs to,
# whatever CDPATH the caller has exported: its cd prints nothing and goes
# nowhere else, and the scripts and programs that run are that checkout's.
#
#   tools_find_their_checkout.sh ROOT
#
# The tools run from a copy of ROOT's tools/ and .ci/, with the sources
# whose usage tools/sample and tools/fuzz read, in which nothing is built or
# run for real: stubs of cmake, ctest, valgrind, clang-format, git and nproc
# come first on PATH, and the copy's build folders hold stubs of quarnel-host
# and quarnel-fuzz.  Each stub prints what it was asked to do
# and where, so a row's output says which checkout answered and what the
# tool handed its programs.  Beside the copy stands a decoy, a checkout of
# the same shape in which every file is a script that says it is the
# decoy's and fails.  The table runs twice: with CDPATH=.:FOLDER (a common
# setting, under which cd prints the folder it finds there) and with CDPATH
# naming the decoy.
#
# The stubs' lines are written in single quotes: they expand when a stub runs.
# shellcheck disable=SC2016
set -uo pipefail
# This script's own cd follows no CDPATH; each pass below gives the tools the
# CDPATH it tries.  The budget the rows expect is the default one.
unset CDPATH QUARNEL_LOAD_BUDGET
tests=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/copy decoy=$work/decoy stubs=$work/stubs

# stub FILE LINE...: an executable bash script FILE made of the lines given.
stub() {
  local file=$1
  shift
  mkdir -p "$(dirname "$file")"
  {
    echo '#!/usr/bin/env bash'
    printf '%s\n' "$@"
  } >"$file"
  chmod +x "$file"
}

mkdir -p "$copy/host" "$copy/tests/fuzz"
cp -R "$1/tools" "$1/.ci" "$copy/"
cp "$1/host/main.cpp" "$copy/host/"
cp "$1/tests/fuzz/main.cpp" "$copy/tests/fuzz/"
# The programs the tools build, each saying which it is and what it was given.
for program in build/quarnel-host build-test/quarnel-host build-test/tests/fuzz/quarnel-fuzz \
  build-release/quarnel-host; do
  stub "$copy/$program" 'echo "$0 $*"'
done
# The decoy, made before the tools leave logs in the copy.
(cd "$copy" && find . -type f) | while IFS= read -r file; do
  stub "$decoy/${file#./}" "echo \"the decoy's ${file#./} ran\" >&2" 'exit 3'
done

stub "$stubs/cmake" 'echo "cmake in $PWD: $*"'
stub "$stubs/ctest" 'echo "ctest in $PWD: $*"'
stub "$stubs/clang-format" 'echo "clang-format in $PWD: $*"'
stub "$stubs/git" '[ "$1" = ls-files ] && printf "%s\n" host/main.cpp tests/fuzz/main.cpp'
stub "$stubs/nproc" 'echo 2'
# valgrind --tool=callgrind --callgrind-out-file=FILE PROGRAM SCRIPT runs
# PROGRAM on SCRIPT and gives counts near the real ones: 2.48 million
# instructions for an empty session, 9.10 million for a load.
stub "$stubs/valgrind" \
  '"$3" "$4" >/dev/null || exit 1' \
  'if [ -s "$4" ]; then count=9100000; else count=2480000; fi' \
  'echo "==1== Collected : $count" >&2'
export PATH="$stubs:$PATH"

# shellcheck source=tests/command_lines.sh
. "$tests/command_lines.sh"
# `@here@` in the rows stands for the copy.
here=$copy

# Runs COMMAND... in the copy with CDPATH set to $cdpath, and prints what it
# printed on standard output as one line, its lines joined by ` / `: a row's
# LINE is then all of it, and a folder that a cd printed shows there.
# shellcheck disable=SC2317  # check_command_lines calls it
in_copy() {
  local out status
  out=$(cd "$copy" && CDPATH=$cdpath "$@")
  status=$?
  [ -z "$out" ] || echo "${out//$'\n'/ / }"
  return "$status"
}

# command and arguments | status | all it prints
read -r -d '' rows <<'CASES'
tools/setup|0|
tools/sample|0|@here@/build/quarnel-host @here@/samples/sample.session
tools/sample --echo|0|@here@/build/quarnel-host --echo @here@/samples/sample.session
tools/sample --echo X.session|0|@here@/build/quarnel-host --echo X.session
tools/sample X.session --echo|0|@here@/build/quarnel-host X.session --echo
tools/sample --modules mods --trace all|0|@here@/build/quarnel-host --modules mods --trace all @here@/samples/sample.session
tools/fuzz --seed 1 --keep|0|@here@/build-test/tests/fuzz/quarnel-fuzz --seed 1 --keep
tools/test|0|cmake in @here@: --build build-test -j2 / ctest in @here@: --test-dir build-test --output-on-failure -j2
tools/format|0|clang-format in @here@: -i host/main.cpp tests/fuzz/main.cpp
tools/format --check|0|clang-format in @here@: --dry-run --Werror host/main.cpp tests/fuzz/main.cpp
tools/load-budget|0|load trevix1 trevix2 trevix3: 6620000 instructions beyond an empty session (9100000 - 2480000), budget 7500000
env QUARNEL_LOAD_BUDGET=000999999999999999999 tools/load-budget trevix2|0|load trevix2: 6620000 instructions beyond an empty session (9100000 - 2480000), budget 999999999999999999
.ci/run|0|clang-format in @here@: --dry-run --Werror host/main.cpp tests/fuzz/main.cpp / cmake in @here@: --build build-test -j2 / ctest in @here@: --test-dir build-test --output-on-failure -j2 / load trevix1 trevix2 trevix3: 6620000 instructions beyond an empty session (9100000 - 2480000), budget 7500000
CASES

failed=0
for cdpath in ".:$work" "$decoy"; do
  echo "with CDPATH=$cdpath:"
  check_command_lines in_copy <<<"$rows" || failed=1
done
exit "$failed"
