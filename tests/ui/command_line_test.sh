#!/usr/bin/env bash
# --help and --version print to stdout and end with status 0 without opening a window: here
# there is no display at all, so a window would end in status 1. Runs with a HOME and runtime
# folder of its own and a bus address that leads nowhere.
# Usage: command_line_test.sh PROGRAM VERSION_FILE
set -u
program=$1
version=$(head -n 1 "$2")
source "$(dirname "$0")/private_session.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
status=0
private_session_open
trap private_session_close EXIT

# check NAME EXPECTED_STDOUT_PATTERN ARGUMENT...
check() {
  local what=$1 pattern=$2
  shift 2
  private_env_no_bus "$program" "$@" >"$session_dir/stdout" 2>"$session_dir/stderr"
  local code=$?
  if [ "$code" -ne 0 ] || [ -s "$session_dir/stderr" ] ||
     ! grep -Eq -- "$pattern" "$session_dir/stdout"; then
    echo "FAIL ($what): status $code; stdout:" >&2
    cat "$session_dir/stdout" >&2
    echo "stderr:" >&2
    cat "$session_dir/stderr" >&2
    status=1
  else
    echo "ok ($what): $(head -n 1 "$session_dir/stdout")"
  fi
}

check "--version" "^varnodel ${version//./\\.}\$" --version
[ "$(private_env_no_bus "$program" --version | wc -l)" -eq 1 ] || {
  echo "FAIL (--version): more than one line" >&2
  status=1
}
check "--help" "^Usage: varnodel " --help
check "--help among Qt options" "--version +print the version" -style Fusion --help
exit $status
