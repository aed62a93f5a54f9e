#!/usr/bin/env bash
# The fuzz test finds each planted fault of the test module `unbalanced`: the
# faults the balance test commits, its table `checks[]` (a fault's name and
# what the script makes the module's operation do), are the starts of a pass,
# taken in turn, and every start must have failing sessions.  A start arms
# its fault and makes the call the balance test makes it through (a module
# function called by symbol from module code), since some faults (a write
# below the vs_base a call was given) show only in a call that module code
# makes; the session's random statements follow.  The first failure's
# reproduce line, run in a shell as printed, must then bring the failure back.
#
#   planted_faults.sh HOST FUZZ MODULES_DIR BALANCE_TEST_SOURCE WORK_DIR [quarnel-fuzz options...]
set -euo pipefail
host=$1 fuzz=$2 modules_dir=$3 balance_test=$4 work=$5
shift 5
mkdir -p "$work"

# The table's rows, begun by their name, fault and scripted statement.
rows=$(sed -n '/^const Check checks\[\] = {/,/^};/p' "$balance_test" | tr '\n' ' ' |
  grep -oE '\{"[^"]*", *"[^"]*", *"[^"]*"' || true)
if [ -z "$rows" ]; then
  echo "planted_faults.sh: no rows in the table checks[] of $balance_test" >&2
  exit 1
fi
starts="$work/planted.starts"
names=()
: >"$starts"
while IFS= read -r row; do
  IFS='"' read -r _ name _ fault _ scripted _ <<<"$row"
  names+=("$name")
  {
    echo "set unbalanced_fault $fault"
    [ -z "$scripted" ] || echo "$scripted"
    echo "call unbalanced_caller unbalanced_function"
    echo
  } >>"$starts"
done <<<"$rows"

# A few sessions for each start.
status=0
output=$("$fuzz" --modules "$modules_dir" --work "$work" --starts "$starts" --sessions $((4 * ${#names[@]})) "$@") ||
  status=$?
echo "$output"
if [ "$status" -ne 1 ]; then
  echo "planted_faults.sh: quarnel-fuzz exited with $status, not 1 (failures found)" >&2
  exit 1
fi

missing=()
for k in "${!names[@]}"; do
  grep -Eq "^quarnel-fuzz: start $((k + 1)) \(.*\): [0-9]+ sessions, [1-9][0-9]* failed$" <<<"$output" ||
    missing+=("${names[$k]}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "planted_faults.sh: no failure found for ${missing[*]}" >&2
  exit 1
fi

# The first reported failure's reproduce line, run as printed, shows the
# failure again.
# shellcheck source=tests/fuzz/reproduces.sh
. "$(dirname "$0")/reproduces.sh"
if ! first_failure_reproduces "$output"; then
  echo "planted_faults.sh: the first failure does not reproduce" >&2
  exit 1
fi
echo "planted_faults.sh: every one of the ${#names[@]} planted faults found; the first failure reproduces"
