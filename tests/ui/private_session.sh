# Sourced by the tests that start the built program: a private HOME, runtime folder and session
# bus, so a run touches nothing of the person's or the machine's session and holds alike on a
# desktop machine and a bare one.
#
#   private_session_open        makes $session_dir with $session_home (empty) and
#                               $session_runtime (mode 0700); removed again at exit
#   private_env CMD...          runs CMD in a clean environment pointing only at them, with
#                               a session bus of its own (dbus-run-session), or with a bus
#                               address that leads nowhere where dbus-run-session is missing
#   private_env_no_bus CMD...   the same with the dead bus address always
# Variables passed on when set by the caller: DISPLAY, XAUTHORITY, QT_QPA_PLATFORM and
# WAYLAND_DISPLAY (see private_env_keep).

readonly dead_bus_address="unix:path=/nonexistent/varnodel-test-bus"
private_env_keep=(DISPLAY XAUTHORITY QT_QPA_PLATFORM WAYLAND_DISPLAY)

private_session_open() {
  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/varnodel-test.XXXXXX")
  session_home="$session_dir/home"
  session_runtime="$session_dir/runtime"
  mkdir -m 700 "$session_home" "$session_runtime"
}

private_session_close() {
  [ -n "${session_dir:-}" ] && rm -rf "$session_dir"
  session_dir=""
}

# Fills private_vars with the clean environment.
_private_env_vars() {
  local name
  private_vars=("PATH=$PATH" "HOME=$session_home" "XDG_RUNTIME_DIR=$session_runtime"
    "XDG_CONFIG_HOME=$session_home/.config" "XDG_CACHE_HOME=$session_home/.cache"
    "XDG_DATA_HOME=$session_home/.local/share" "XDG_STATE_HOME=$session_home/.local/state"
    "TMPDIR=$session_runtime" "LC_ALL=C.UTF-8")
  for name in "${private_env_keep[@]}"; do
    [ -n "${!name+x}" ] && private_vars+=("$name=${!name}")
  done
  return 0
}

private_env() {
  _private_env_vars
  if command -v dbus-run-session >/dev/null; then
    env -i "${private_vars[@]}" dbus-run-session -- "$@"
  else
    env -i "${private_vars[@]}" DBUS_SESSION_BUS_ADDRESS="$dead_bus_address" "$@"
  fi
}

private_env_no_bus() {
  _private_env_vars
  env -i "${private_vars[@]}" DBUS_SESSION_BUS_ADDRESS="$dead_bus_address" "$@"
}
