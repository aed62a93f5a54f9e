#!/usr/bin/env bash
# quarnel-bench refuses a SCRIPT it cannot run as a session, as quarnel-host
# does: with the status 1 and a message, timing nothing.
#
#   bench_refusals.sh BENCH
set -uo pipefail
bench=$1
here=$(cd "$(dirname "$0")" && pwd)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
# SCRIPT | what standard error must hold
while IFS='|' read -r script expected; do
  out=$("$bench" --runs 1 "$script" 2>"$errors")
  status=$?
  err=$(cat "$errors")
  if [ "$status" -ne 1 ] || [ -n "$out" ] || ! grep -qF -- "$expected" <<<"$err"; then
    echo "quarnel-bench $script: status $status, printed: $out$err (expected status 1, nothing timed, and: $expected)"
    failed=1
  fi
done <<CASES
$here|quarnel-bench: $here is a directory, not a session script
$here/no-such.session|quarnel-bench: cannot read $here/no-such.session
CASES
exit $failed
