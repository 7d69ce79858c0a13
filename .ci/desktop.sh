# Sourced by .ci/journey: a scratch directory, a display without a window manager, and the means
# to work a program's windows on it.

patience=120 # Seconds for any one wait. Only a failure uses them up.
scratch=$(mktemp --directory)
program=      # The process whose windows are worked.
last_window=  # The one that has the keyboard.
current_step="set up"

step() {
  current_step=$1
  echo "journey: $1"
}

fail() {
  echo "journey: $1" >&2
  exit 1
}

clean_up() {
  local status=$?
  set +e
  if [ "$status" != 0 ]; then
    echo "journey: FAILED to $current_step. In front: $(front_window)" >&2
    xwininfo -root -children >&2
    [ -z "$program" ] || ps -L -o tid,stat,wchan:30,comm -p "$program" >&2
  fi
  jobs -p | xargs --no-run-if-empty kill 2>/dev/null
  wait
  rm -rf "$scratch"
}
trap clean_up EXIT

has_ended() { ! kill -0 "$program" 2>/dev/null; }

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    if [ -n "$program" ] && has_ended; then
      "${@:2}" || fail "the program ended during the wait for $1"
      return
    fi
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.05
  done
}

# Prints the id and the title of the topmost window that takes keys. Windows come and go while
# they are looked at; then it fails, and the caller looks again.
front_window() {
  local id properties
  for id in $(xdotool search --onlyvisible --maxdepth 1 --name . 2>/dev/null | tac); do
    properties=$(xprop -id "$id" WM_WINDOW_ROLE _NET_WM_WINDOW_TYPE 2>/dev/null) || return 1
    [[ ! $properties =~ \"progress\"|SPLASH|MENU|COMBO|TOOLTIP|UTILITY|OVERRIDE ]] || continue
    properties=$(xdotool getwindowname "$id" 2>/dev/null) || return 1
    echo "$id $properties"
    return
  done
  return 1
}

# Gives the keyboard to the front window, as a window manager would, if it has the title and is
# not the one that had it.
takes_keyboard() {
  local front
  front=$(front_window) && [[ ${front#* } == $1 && $front != "$last_window" ]] &&
    xdotool windowfocus "${front%% *}" 2>/dev/null && last_window=$front
}

# window TITLE [KEY...]: waits for the next window, whose title may be a pattern, and presses keys.
window() {
  await "the window \"$1\"" takes_keyboard "$1"
  [ $# = 1 ] || press "${@:2}"
}

# opens TITLE KEY: presses a key that does no harm when it is repeated, and looks for its window.
# A window that was given the keyboard behind a progress dialog must be given it afresh.
opens() {
  [[ $(front_window) != +([0-9])" $1" ]] || return 0
  xdotool windowfocus "$root_window" windowfocus "${last_window%% *}" key "$2" 2>/dev/null
  return 1
}

press() { xdotool key "$@"; }
write() { xdotool type --delay 5 "$1"; }
enter() { write "$1" && press Return; }

# Keys must not repeat when a slow machine is late in releasing them.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -r -ardelay 1000000 \
  3>"$scratch/display" &
await "the display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY
root_window=$(xdotool search --maxdepth 0 --name "")
xdotool mousemove 1279 1023 # Over the pedigree, the pointer would bring up the info box.

# No settings, no desktop and no printer.
as_new_user=(env --ignore-environment HOME="$scratch" XDG_RUNTIME_DIR="$scratch" LANG=C.UTF-8
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
  CUPS_SERVER="$scratch/no-printers")
