#!/usr/bin/env bash
# A pass run with relative paths, the default host and the default modules
# prints commands that run as printed from where it ran, keeps and names its
# work folder when a session failed or --keep asks for it, and leaves no
# work folder behind otherwise.  The failing pass's work folder has a blank
# in its name, which the printed commands must quote.  A start the host
# stops on makes every session fail; discovery looks no further than the
# commands' starts, to keep the test short.
#
#   report_runs.sh FUZZ FOLDER
set -euo pipefail
fuzz=$(realpath "$1") folder=$2
# shellcheck source=tests/fuzz/reproduces.sh
. "$(dirname "$0")/reproduces.sh"
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
printf 'no_such_statement 1\n' >stop.starts
fast=(--seed 1 --sessions 1 --depth 0 --expansions 0 --jobs 2)

status=0
output=$("$fuzz" "${fast[@]}" --work 'failing work' --starts stop.starts) || status=$?
echo "$output"
failed=0
if [ "$status" -ne 1 ]; then
  echo "report_runs.sh: quarnel-fuzz exited with $status, not 1 (failures found)" >&2
  exit 1
fi
first_failure_reproduces "$output" || failed=1
# Every other command the report prints reads as a command: a shell finds
# no syntax error in it.
while IFS= read -r line; do
  bash -n -c "$line" 2>/dev/null || {
    echo "report_runs.sh: a shell cannot read the printed command \`$line\`" >&2
    failed=1
  }
done < <(sed -n 's/^  \(without the sanitizers\|regenerate\): //p' <<<"$output")
if ! grep -qxF "quarnel-fuzz: work folder kept: 'failing work'" <<<"$output" ||
  [ ! -s 'failing work/seed-1-session-0.session' ]; then
  echo "report_runs.sh: the failing pass's work folder is not kept and named as 'failing work'" >&2
  failed=1
fi

# The regenerate line's command and the paths of its options name, from
# here, what the pass ran and was given.
regenerate=$(sed -n 's/^  regenerate: //p' <<<"$output")
eval "words=($regenerate)"
for k in "${!words[@]}"; do
  case "${words[$k]}" in
    --starts | --modules | --host)
      [ -e "${words[$((k + 1))]}" ] || {
        echo "report_runs.sh: the regenerate line's ${words[$k]} ${words[$((k + 1))]} names nothing from here" >&2
        failed=1
      }
      ;;
  esac
done
[ -x "${words[0]}" ] || {
  echo "report_runs.sh: the regenerate line's command ${words[0]} is no program from here" >&2
  failed=1
}

output=$("$fuzz" "${fast[@]}" --work passing) || {
  echo "report_runs.sh: a pass without the failing start failed: $output" >&2
  exit 1
}
if [ -e passing ]; then
  echo "report_runs.sh: a pass where nothing failed left its work folder: $(ls -A passing)" >&2
  failed=1
fi
# A pass told to keep its sessions keeps the folder it names, even one that
# it made and ran no session in.
output=$("$fuzz" "${fast[@]}" --sessions 0 --keep --work kept) || {
  echo "report_runs.sh: a pass of no sessions failed: $output" >&2
  exit 1
}
if ! grep -qxF "quarnel-fuzz: work folder kept: kept" <<<"$output" || [ ! -d kept ]; then
  echo "report_runs.sh: a pass with --keep names its work folder kept, and it is $([ -d kept ] || echo not) there" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "report_runs.sh: the report's commands run as printed; the work folder goes only when nothing failed"
exit "$failed"
