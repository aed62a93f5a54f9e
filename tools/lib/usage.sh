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
