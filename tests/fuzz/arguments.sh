#!/usr/bin/env bash
# quarnel-fuzz refuses what it cannot run, with the status 2 and a message,
# before it discovers anything.
#
#   arguments.sh FUZZ
set -uo pipefail
fuzz=$1
failed=0
# arguments | what standard error must hold
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086  # the arguments are words
  message=$("$fuzz" $arguments 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || ! grep -qF -- "$expected" <<<"$message"; then
    echo "quarnel-fuzz $arguments: status $status, printed: $message (expected status 2 and: $expected)"
    failed=1
  fi
done <<'CASES'
--sessions|usage: quarnel-fuzz
--budget -1|usage: quarnel-fuzz
--budget soon|usage: quarnel-fuzz
--jobs 4 --seed|usage: quarnel-fuzz
--unknown 1|usage: quarnel-fuzz
--starts /nonexistent/starts|quarnel-fuzz: cannot read /nonexistent/starts
--starts /|quarnel-fuzz: cannot read /
--starts /dev/null|quarnel-fuzz: no starts in /dev/null
--host /nonexistent/host|quarnel-fuzz: --host /nonexistent/host names no program it can run
--host /|quarnel-fuzz: --host / names no program it can run
--seed 1 --work /dev/null|quarnel-fuzz: /dev/null is not a folder
--seed 1 --modules /nonexistent/modules|quarnel-fuzz: no modules in /nonexistent/modules
CASES
exit $failed
