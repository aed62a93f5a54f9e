#!/usr/bin/env bash
# The short fuzz pass CI runs, and the check that its sessions drove every
# command the modules define: the commands in command_symbol_list once every
# module of the folder is loaded, as quarnel-host shows it.
#
#   short_pass.sh HOST FUZZ MODULES_DIR [quarnel-fuzz options...]
set -euo pipefail
host=$1 fuzz=$2 modules_dir=$3
shift 3

modules=()
for data in "$modules_dir"/*.data; do
  name=$(basename "$data" .data)
  [ -f "$modules_dir/$name.so" ] && modules+=("$name")
done
listing=$(printf 'trace off\nload %s\nshow command_symbol_list\n' "${modules[*]}" |
  "$host" --modules "$modules_dir")
commands=$(sed -n 's/^command_symbol_list = (\(.*\))$/\1/p' <<<"$listing")
if [ -z "$commands" ]; then
  echo "short_pass.sh: the modules (${modules[*]}) list no command: $listing" >&2
  exit 1
fi

status=0
output=$("$fuzz" --modules "$modules_dir" "$@") || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"

per_command=$(sed -n 's/^quarnel-fuzz: sessions per command: //p' <<<"$output")
missing=()
for command in $commands; do
  grep -Eq "(^|, )$command [1-9][0-9]*(,|$)" <<<"$per_command" || missing+=("$command")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "short_pass.sh: no session drove ${missing[*]}" >&2
  exit 1
fi
echo "short_pass.sh: sessions drove each of the $(wc -w <<<"$commands") commands"
