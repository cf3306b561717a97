#!/usr/bin/env bash
# Memory of the running program: starts `signal` under Xvfb, dismisses the
# start dialog, measures the frame alone, then makes four analysis windows
# with New (Ctrl+N, each showing its own report) and measures again. Each
# figure is summed over the program's process and every process below it
# (the web engine's helpers and renderers): PSS and private memory (clean and
# dirty), from /proc/PID/smaps_rollup, in MiB.
#
# Beside it, in the same round, the reference: a bare Qt WebEngine program
# (`bench_bare_views`) showing the fourth window's report page, with its
# pictures, in four web views the way the frame shows its windows, with the
# engine choices the program makes; then the ratios program / reference.
#
# Usage: bash bench/memory.sh [BUILD_DIR] [ROUNDS]     (default build, 3)
# Needs xvfb-run (Xvfb) and xdotool. Runs in a private home and working
# folder, so nothing of the user's is touched; prints one line per round.
# Its last column counts the other processes that mapped the web engine's
# library while the frame alone, the four windows and the reference were
# measured: only a round with 0/0/0 gives the figures of the two alone.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-3}
src=$(cd "$(dirname "$0")/.." && pwd)
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "needs Xvfb and xdotool (apt-get install xvfb xdotool)" >&2
  exit 2
}

tmp=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# The process and all below it.
tree() {
  local pids=$1 all=$1 next
  while [ -n "$pids" ]; do
    next=$(for p in $pids; do cat /proc/"$p"/task/*/children 2>/dev/null; done | tr '\n' ' ')
    all="$all $next"
    pids=$(echo $next)
  done
  echo $all
}

# How many processes outside the tree of $1 map the web engine's library:
# they share its pages, which then count as neither side's private memory
# and as only a share of its PSS, so a round with any reads low.
others() {
  local mine=" $(tree "$1") " n=0 m p
  for m in /proc/[0-9]*/maps; do
    p=${m#/proc/}; p=${p%/maps}
    [[ $mine == *" $p "* ]] && continue
    grep -q libQt6WebEngineCore "$m" 2>/dev/null && n=$((n + 1))
  done
  echo $n
}

# "PSS private" in MiB, summed over the tree of $1.
memory() {
  local pss=0 priv=0 p
  for p in $(tree "$1"); do
    read -r a b < <(awk '/^Pss:/ {pss=$2} /^Private_(Clean|Dirty):/ {priv+=$2} END {print pss+0, priv+0}' \
      /proc/"$p"/smaps_rollup 2>/dev/null || echo "0 0")
    pss=$((pss + a)); priv=$((priv + b))
  done
  awk -v a="$pss" -v b="$priv" 'BEGIN {printf "%.1f %.1f", a/1024, b/1024}'
}

mkdir -p "$tmp/home/data/WEXO/Img" "$tmp/work"
cp "$src"/resources/tables/*.ini "$tmp/work/"
cp "$src"/resources/logos/*.gif "$tmp/work/"
cp "$src"/resources/logos/*.gif "$tmp/home/data/WEXO/Img/"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
export DISPLAY=:$display QT_QPA_PLATFORM=xcb JUNCTA_USER_HOME=$tmp/home

echo "round  frame alone: PSS private   four windows: PSS private   processes   bare four views: PSS private   ratio: PSS private (MiB)   others"
for round in $(seq 1 "$rounds"); do
  rm -rf "$tmp/home/cache"
  (cd "$tmp/work" && exec "$build/signal" >/dev/null 2>&1) &
  program_pid=$!
  xdotool search --sync --pid "$program_pid" >/dev/null
  sleep 3
  xdotool key Escape          # the start dialog
  sleep 5
  alone=$(memory "$program_pid")
  busy=$(others "$program_pid")
  for n in 1 2 3 4; do
    # With no window manager the frame is given the keyboard by hand; the
    # frame's caption names the new window when it is there.
    frame=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    xdotool windowfocus --sync "$frame"
    xdotool key ctrl+n
    for _ in $(seq 100); do
      xdotool getwindowname "$frame" 2>/dev/null | grep -q "INTERSECTION$n" && break
      sleep 0.1
      frame=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    done
    sleep 2
  done
  sleep 5
  four=$(memory "$program_pid")
  busy="$busy/$(others "$program_pid")"
  count=$(tree "$program_pid" | wc -w)
  # The page the fourth window shows, with its pictures, for the reference.
  rm -rf "$tmp/page"
  cp -r "$(dirname "$(ls -t "$tmp"/home/cache/JunctaLOS/signal/*/F_temp/*.htm | head -1)")" "$tmp/page"
  page=$(ls -t "$tmp"/page/*.htm | head -1)
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=

  "$build/bench_bare_views" "$page" >"$tmp/views.out" 2>/dev/null &
  program_pid=$!
  for _ in $(seq 600); do
    grep -q "^loaded" "$tmp/views.out" && break
    sleep 0.1
  done
  sleep 5
  bare=$(memory "$program_pid")
  busy="$busy/$(others "$program_pid")"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  ratio=$(awk -v a="$four" -v b="$bare" 'BEGIN {split(a, x, " "); split(b, y, " "); printf "%.2f %.2f", x[1]/y[1], x[2]/y[2]}')
  printf "%5d  %19s   %20s   %9d   %28s   %12s   %8s\n" "$round" "$alone" "$four" "$count" "$bare" "$ratio" "$busy"
done
