#!/usr/bin/env bash
# Runs one command on a display server of its own, under a window manager,
# and stops both after. Window tests use it so that no other program takes
# their keyboard focus, and so that placement, decorations and focus behave
# as on a user's desktop: a 1366x768 screen (the common laptop size) with
# openbox managing the windows.
# The server picks a free display number itself (-displayfd), so many of
# these may start at the same moment. A test listing needs no display.
set -u

for a in "$@"; do
  if [ "$a" = "--gtest_list_tests" ]; then exec "$@"; fi
done

numfile=$(mktemp)
# No key repeat (-r): the server repeats a key whose release comes after its
# repeat delay, and a test starved of the processor between a key's press and
# its release typed it several times.
Xvfb -displayfd 3 -screen 0 ${ZT_SCREEN:-1366x768}x24 -nolisten tcp -r 3>"$numfile" 2>/dev/null &
server=$!
wm=
stop_server() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; fi
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -f "$numfile"
}
trap 'stop_server; exit 143' TERM INT HUP

# The server writes its display number once it accepts connections.
for _ in $(seq 1 200); do
  if grep -q '^[0-9]\+$' "$numfile" 2>/dev/null; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then break; fi
  sleep 0.05
done
if ! grep -q '^[0-9]\+$' "$numfile" 2>/dev/null; then
  echo "own-display: the display server did not start" >&2
  stop_server
  exit 1
fi

export DISPLAY=":$(head -n1 "$numfile")"
# The window manager announces itself on the root window first and only then
# sets up the desktop: the work area, the desktops, and last the list of the
# windows it manages. A test that started in between would show its windows
# to a manager still starting (on a loaded machine for a second or more), and
# see their frames and sizes change under it; so the list is waited for.
if command -v openbox >/dev/null 2>&1; then
  # A loaded machine may take a while; an openbox that ended early (it lost
  # a race for the display's selection) is started again.
  managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '(WINDOW)'
  }
  for _try in 1 2 3; do
    openbox --sm-disable --config-file "$(dirname "$0")/openbox-rc.xml" >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 600); do
      if managed; then break; fi
      if ! kill -0 "$wm" 2>/dev/null; then break; fi
      sleep 0.05
    done
    if managed; then break; fi
    kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
    wm=
  done
  if ! managed; then
    echo "own-display: the window manager did not start" >&2
    stop_server
    exit 1
  fi
else
  echo "own-display: openbox is missing (scripts/test.sh installs it)" >&2
  stop_server
  exit 1
fi

"$@" &
child=$!
trap 'kill "$child" 2>/dev/null; wait "$child" 2>/dev/null; stop_server; exit 143' TERM INT HUP
wait "$child"
rc=$?
stop_server
exit "$rc"
