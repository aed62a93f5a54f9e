# shellcheck shell=bash
# Sourced by tools/sample, tools/fuzz and tools/load-budget: configures and
# builds one build folder of the project with the build's own output in a
# log, and says on standard error how the build is going.
#
#   build_with_progress TOOL ROOT FOLDER WHAT TARGET [cmake configure options...]
#
# builds the target TARGET (`all` for everything) of ROOT into ROOT/FOLDER
# (log in ROOT/FOLDER/build.log).  A build with nothing to do says nothing,
# however long its checks take on a busy machine.  The first build of the
# folder (no quarnel-host in it yet) is announced at once, a later one once
# it has compiled or linked for two seconds; after that a line every five
# seconds says how far it is.  A failed build prints its log and returns 1.
build_with_progress() {
  local tool=$1 root=$2 folder=$3 what=$4 target=$5
  shift 5
  local dir="$root/$folder" log="$root/$folder/build.log"
  mkdir -p "$dir"
  local first=0
  [ -x "$dir/quarnel-host" ] || first=1
  { cmake -S "$root" -B "$dir" "$@" && cmake --build "$dir" -j"$(nproc)" --target "$target"; } >"$log" 2>&1 &
  local build=$!
  # Times in tenths of a second, so that a build of two seconds is told from
  # one of a second and a half.
  local start tenths said_at=-1
  start=$(now_in_tenths)
  while kill -0 "$build" 2>/dev/null; do
    tenths=$(($(now_in_tenths) - start))
    if [ "$said_at" -lt 0 ] && { [ "$first" -eq 1 ] || { [ "$tenths" -ge 20 ] && build_works "$log"; }; }; then
      echo "$tool: building $what into $folder/ (log in $folder/build.log)" >&2
      said_at=$tenths
    elif [ "$said_at" -ge 0 ] && [ $((tenths - said_at)) -ge 50 ]; then
      echo "$tool: $(build_stage "$log") ($((tenths / 10)) s)" >&2
      said_at=$tenths
    fi
    sleep 0.1
  done
  if ! wait "$build"; then
    cat "$log" >&2
    echo "$tool: the build failed (log in $log)" >&2
    return 1
  fi
}

# Whether the build whose log is $1 has compiled, linked or made a file: a
# build with nothing to do only checks its targets.
build_works() {
  grep -qE '^\[ *[0-9]+%\] (Building|Linking|Generating) ' "$1" 2>/dev/null
}

now_in_tenths() {
  local microseconds=${EPOCHREALTIME/[.,]/}
  echo $((10#$microseconds / 100000))
}

# How far the build whose log is $1 is: the highest percentage the build has
# printed, or that it is still configuring.
build_stage() {
  local percent
  percent=$(grep -oE '^\[ *[0-9]+%\]' "$1" 2>/dev/null | tr -dc '0-9\n' | sort -n | tail -n 1 || true)
  if [ -n "$percent" ]; then
    echo "build $percent% done"
  else
    echo "configuring the build"
  fi
}
