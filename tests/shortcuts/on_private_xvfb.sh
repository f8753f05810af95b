#!/bin/sh
# Runs a command on a private Xvfb display, stopping the server afterwards. Display numbers start
# high so a desktop's own :0 is never touched; a number another server holds makes Xvfb exit at
# once (its lock file decides), and the next one is tried, so parallel runs never share one.
set -eu
dir=$(mktemp -d)
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi; rm -rf "$dir"' EXIT

number=120
while :; do
    : >"$dir/ready"
    Xvfb ":$number" -displayfd 3 -nolisten tcp -noreset -screen 0 1280x800x24 \
        3>"$dir/ready" 2>"$dir/log" &
    server=$!
    waited=0
    while [ ! -s "$dir/ready" ] && kill -0 "$server" 2>/dev/null && [ "$waited" -lt 600 ]; do
        sleep 0.05
        waited=$((waited + 1))
    done
    [ -s "$dir/ready" ] && break
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
    number=$((number + 1))
    if [ "$number" -gt 220 ]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
done

DISPLAY=":$number"
export DISPLAY
"$@"
