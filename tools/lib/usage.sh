# shellcheck shell=bash
# Sourced by the tools: their command lines are read as quarnel-host reads
# its own.  The tool defines `usage`, which prints its usage.
#
#   refuse TOOL WHAT                  a usage error: `TOOL: WHAT`, then the
#                                     usage, on standard error; status 2
#   refuse_argument TOOL ARGUMENT     the usage error of an argument the tool
#                                     does not take
#   takes_no_arguments TOOL ARGS...   for a tool that takes none: --help
#                                     prints the usage on standard output
#                                     and ends with status 0; any other
#                                     argument is refused
refuse() {
  echo "$1: $2" >&2
  usage >&2
  exit 2
}

refuse_argument() {
  case "$2" in
    -*) refuse "$1" "unknown option $2" ;;
    *) refuse "$1" "unexpected argument $2" ;;
  esac
}

takes_no_arguments() {
  local tool=$1
  shift
  [ $# -gt 0 ] || return 0
  if [ "$1" = --help ]; then
    usage
    exit 0
  fi
  refuse_argument "$tool" "$1"
}

# For the tools that hand their arguments to a program of the project, which
# read them before they build it.
#
#   program_usage SOURCE              the usage the program whose main is
#                                     the C++ file SOURCE prints on --help:
#                                     the string literals of its usage
#                                     constant, read from the source, so
#                                     that no build is needed to show it
#   read_program_arguments TOOL SOURCE ARGS...
#                                     reads ARGS as that program reads them:
#                                     --help prints the tool's usage on
#                                     standard output and ends with status
#                                     0; an option that takes a value (one
#                                     shown as `[--NAME VALUE]` in the
#                                     program's usage) with nothing after it
#                                     is refused.  Sets `operands` to how
#                                     many arguments are neither options nor
#                                     options' values.  What else the
#                                     program refuses, it refuses itself.
program_usage() {
  local line text="" reading=0
  while IFS= read -r line; do
    if [ "$reading" -eq 0 ]; then
      [[ "$line" =~ ^constexpr\ const\ char\*\ usage_[a-z]*\ =$ ]] && reading=1
    else
      [[ "$line" =~ \"(.*)\" ]] && text+=${BASH_REMATCH[1]}
      [[ "$line" == *\; ]] && break
    fi
  done <"$1"
  if [ -z "$text" ]; then
    echo "no usage found in $1" >&2
    return 1
  fi
  printf '%b' "$text"
}

read_program_arguments() {
  local tool=$1 source=$2 rest valued=" " arg expects=""
  shift 2
  rest=$(program_usage "$source")
  while [[ "$rest" =~ \[(--[a-z-]+)\ [^]]*\](.*) ]]; do
    valued+="${BASH_REMATCH[1]} "
    rest=${BASH_REMATCH[2]}
  done
  operands=0
  for arg in "$@"; do
    if [ -n "$expects" ]; then
      expects=""
    elif [ "$arg" = --help ]; then
      usage
      exit 0
    elif [[ "$valued" == *" $arg "* ]]; then
      expects=$arg
    elif [[ "$arg" != -* ]]; then
      operands=$((operands + 1))
    fi
  done
  [ -z "$expects" ] || refuse "$tool" "$expects needs a value"
}
