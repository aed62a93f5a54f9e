# Sourced by the fuzz tests that read a quarnel-fuzz report.
#
#   first_failure_reproduces OUTPUT
#
# runs the `reproduce:` line of the first failure that the report OUTPUT
# shows, exactly as printed, in a shell in the folder the pass ran in; what it
# prints must hold the failure's detail again, numbers and addresses aside.
# Says what went wrong and returns 1 otherwise.
first_failure_reproduces() {
  local output=$1 reproduce detail again
  reproduce=$(sed -n 's/^  reproduce: //p' <<<"$output" | head -n 1)
  detail=$(grep -A1 -m1 '^FAILED: ' <<<"$output" | sed -n '2s/^  //p')
  again=$(bash -c "$reproduce" 2>&1 </dev/null) || true
  if [ -z "$reproduce" ] || [ -z "$detail" ] ||
    ! grep -qF -- "$(numbers_aside <<<"$detail")" <<<"$(numbers_aside <<<"$again")"; then
    echo "the reproduce line \`$reproduce\` did not show \`$detail\`; it printed:" >&2
    echo "$again" >&2
    return 1
  fi
}

numbers_aside() { sed -E 's/0x[0-9a-fA-F]+|[0-9]+/#/g'; }
