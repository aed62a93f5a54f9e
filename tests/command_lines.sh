# shellcheck shell=bash
# Sourced by the tests of the tools' command lines.
#
#   check_command_lines COMMAND... <ROWS
#
# runs, for each row `ARGUMENTS|STATUS|LINE` of its standard input, COMMAND
# followed by ARGUMENTS (split at blanks; `@here@` in them and in LINE stands
# for the folder $here, which may hold blanks), and checks that it ends with STATUS
# and prints LINE as a whole line: on standard output when STATUS is 0, with
# nothing on standard error; on standard error otherwise, with nothing on
# standard output.  Says what went wrong for each row that fails, and
# returns 1 if any did.
check_command_lines() {
  local rows_failed=0 arguments status expected words out err got stream
  err=$(mktemp)
  while IFS='|' read -r arguments status expected; do
    read -ra words <<<"$arguments"
    words=("${words[@]//@here@/$here}")
    expected=${expected//@here@/$here}
    out=$("$@" "${words[@]}" 2>"$err" </dev/null)
    got=$?
    stream=$out
    [ "$status" -eq 0 ] || stream=$(cat "$err")
    if [ "$got" -ne "$status" ] || ! grep -qxF -- "$expected" <<<"$stream" ||
      { [ "$status" -eq 0 ] && [ -s "$err" ]; } || { [ "$status" -ne 0 ] && [ -n "$out" ]; }; then
      echo "${*:+$* }${words[*]}: status $got, printed: $out$(cat "$err")"
      echo "  (expected status $status and the line: $expected)"
      rows_failed=1
    fi
  done
  rm -f "$err"
  return "$rows_failed"
}
