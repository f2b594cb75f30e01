#!/usr/bin/env bash
# Runs one command on a display server of its own, under a window manager,
# and stops both after. Window tests use it so that no other program takes
# their keyboard focus, and so that placement, decorations and focus behave
# as on a user's desktop: a 1366x768 screen (the common laptop size) with
# openbox managing the windows.
# The server picks a free display number itself (-displayfd), so many of
# these may start at the same moment. A test listing needs no display.
#
# With ZT_DISPLAY_POOL naming a folder, the server and window manager are
# kept for the next command instead: starting them costs about two processor
# seconds, more than most window tests take. A command takes a kept server
# no other command holds (a lock per server), with the pointer back at the
# centre of the screen and no key or button held, as on a new one. A server
# is kept only after a command that succeeded; after a failure, a crash or a
# timeout it is stopped, so that nothing a failed test left behind reaches
# the next one. `own-display.sh --stop-pool` stops the pool's servers
# (scripts/test.sh does, after each window-test phase).
set -u

pool=${ZT_DISPLAY_POOL:-}
screen=${ZT_SCREEN:-1366x768}

for a in "$@"; do
  if [ "$a" = "--gtest_list_tests" ]; then exec "$@"; fi
done

# The window manager announces itself on the root window first and only then
# sets up the desktop: the work area, the desktops, and last the list of the
# windows it manages. A test that started in between would show its windows
# to a manager still starting (on a loaded machine for a second or more), and
# see their frames and sizes change under it; so the list is waited for.
managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '(WINDOW)'
}

server=
wm=
stop_display() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  wm=
  server=
}

# Starts a server and its window manager and sets DISPLAY; false when either
# did not come up. A kept server must outlive this script, so it starts in a
# session of its own, and must hold neither the pool's lock (descriptor 9)
# nor the output of the command that started it: whoever reads that output
# (CTest) would wait for the server to end.
start_display() {
  local channel log number launch=() wm_config
  wm_config="$(cd "$(dirname "$0")" && pwd)/openbox-rc.xml"
  channel=$(mktemp -u) && mkfifo "$channel" || return 1
  log=$(mktemp)
  [ -n "$pool" ] && launch=(setsid)
  # No key repeat (-r): the server repeats a key whose release comes after
  # its repeat delay, and a test starved of the processor between a key's
  # press and its release typed it several times. No screen saver (-s 0): a
  # kept server may see no input for minutes. No GLX: with it the server, and
  # every GTK program on its display, loads the software GL renderer, whose
  # start moves its thread onto each processor in turn to learn the caches.
  # On a loaded machine a server was once left for minutes on a busy
  # processor outside its own set, and nothing here draws with GL. No reset
  # (-noreset): a server resets when its last client leaves, and one check
  # below that connected and left before the window manager came in made
  # the window manager's own connection fail during the reset, three times
  # running on a loaded machine.
  "${launch[@]}" Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -r -s 0 -extension GLX -noreset 3>"$channel" \
    </dev/null >/dev/null 2>"$log" 9>&- &
  server=$!
  # The server writes its display number once it accepts connections; one
  # that ends first closes the channel with nothing written. However long a
  # loaded machine makes it take, it is waited for: a part that hangs is
  # stopped by its own time limit.
  number=
  read -r number < "$channel"
  rm -f "$channel"
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "own-display: the display server did not start; it said:" >&2
    cat "$log" >&2
    rm -f "$log"
    stop_display
    return 1
  fi
  rm -f "$log"
  export DISPLAY=":$number"
  if ! command -v openbox >/dev/null 2>&1; then
    echo "own-display: openbox is missing (scripts/test.sh installs it)" >&2
    stop_display
    return 1
  fi
  # A loaded machine may take a while; an openbox that ended early (it lost
  # a race for the display's selection) is started again.
  for _try in 1 2 3; do
    "${launch[@]}" openbox --sm-disable --config-file "$wm_config" </dev/null >/dev/null 2>&1 9>&- &
    wm=$!
    until managed; do
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.05
    done
    if managed; then return 0; fi
    kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
    wm=
  done
  echo "own-display: the window manager did not start" >&2
  stop_display
  return 1
}

# --- the pool ---------------------------------------------------------------
# Each test runs through here, so the reuse of a kept server starts no more
# processes than it must: on a loaded machine each one costs tens of
# milliseconds.

# A process's start time (clock ticks after boot), which tells it from a later
# process given the same id: ids come round again within one test run.
# Empty when there is no such process, or only its exit status is left for
# its parent to collect. The two names read here hold no space.
started() {
  local fields
  read -r -a fields 2>/dev/null < "/proc/$1/stat" || return 0
  [ "${fields[1]}" = "($2)" ] && [ "${fields[2]}" != Z ] && echo "${fields[21]}"
}

# A kept server's record:
# "<server pid> <wm pid> <display> <screen> <server start> <wm start>".
# The server and its window manager are the recorded ones while both run
# with the start times recorded; the window manager was managing the display
# when the record was written, and a test that passed on it left it so.
slot_alive() {
  local s w d size s0 w0
  [ -f "$1" ] && read -r s w d size s0 w0 < "$1" || return 1
  [ "$size" = "$screen" ] && [ -n "${w0:-}" ] || return 1
  [ "$(started "$s" Xvfb)" = "$s0" ] && [ "$(started "$w" openbox)" = "$w0" ] || return 1
  server=$s wm=$w
  export DISPLAY="$d"
}

# Stops a kept server and waits until it is gone. The script that started
# it reaps it; for any other it is gone when no signal reaches it. A process
# that has since taken a recorded id is left alone.
slot_stop() {
  local s w d size s0 w0
  if [ -f "$1" ] && read -r s w d size s0 w0 < "$1"; then
    [ -n "${w0:-}" ] && [ "$(started "$w" openbox)" = "$w0" ] && kill "$w" 2>/dev/null && wait "$w" 2>/dev/null
    if [ -n "${s0:-}" ] && [ "$(started "$s" Xvfb)" = "$s0" ]; then
      kill "$s" 2>/dev/null
      wait "$s" 2>/dev/null
      local tries=0
      while [ "$(started "$s" Xvfb)" = "$s0" ]; do
        tries=$((tries + 1))
        [ "$tries" -eq 200 ] && kill -KILL "$s" 2>/dev/null
        sleep 0.05
      done
    fi
  fi
  rm -f "$1"
}

if [ "${1:-}" = "--stop-pool" ]; then
  [ -n "$pool" ] && [ -d "$pool" ] || exit 0
  for record in "$pool"/*.display; do
    [ -f "$record" ] || continue
    lock="${record%.display}.lock"
    (flock 9; slot_stop "$record") 9>"$lock"
  done
  exit 0
fi

if [ -z "$pool" ]; then
  trap 'stop_display; exit 143' TERM INT HUP
  start_display || exit 1
  "$@" &
  child=$!
  trap 'kill "$child" 2>/dev/null; wait "$child" 2>/dev/null; stop_display; exit 143' TERM INT HUP
  wait "$child"
  rc=$?
  stop_display
  exit "$rc"
fi

[ -d "$pool" ] || mkdir -p "$pool"
slot=0
while :; do
  exec 9>"$pool/$slot.lock"
  if flock -n 9; then break; fi
  exec 9>&-
  slot=$((slot + 1))
done
record="$pool/$slot.display"
if slot_alive "$record"; then
  # What a passed test may have left: the pointer where it last moved it.
  # Releasing a key or button that is not down does nothing; the keys are
  # released at once, not 12 ms apart as xdotool's default is.
  IFS=x read -r width height <<< "$screen"
  xdotool mousemove $((width / 2)) $((height / 2)) \
    keyup --delay 0 Shift_L Shift_R Control_L Control_R Alt_L Alt_R Super_L Super_R ISO_Level3_Shift \
    mouseup 1 mouseup 2 mouseup 3 2>/dev/null
else
  slot_stop "$record"
  start_display || exit 1
  echo "$server $wm $DISPLAY $screen $(started "$server" Xvfb) $(started "$wm" openbox)" > "$record"
fi

trap 'kill "$child" 2>/dev/null; wait "$child" 2>/dev/null; slot_stop "$record"; exit 143' TERM INT HUP
"$@" 9>&- &
child=$!
wait "$child"
rc=$?
[ "$rc" -eq 0 ] || slot_stop "$record"
exit "$rc"
