#!/bin/sh
# Runs a command with every core this process may use kept busy, as on a busy
# CI machine, and stops the load however the command ends. Each busy loop also
# ends by itself once this script is gone (killed by a test timeout, say), so
# none is ever left spinning.
# usage: under_load.sh COMMAND [ARGS...]
me=$$
n=$(nproc)
pids=""
i=0
while [ "$i" -lt "$n" ]; do
  sh -c 'while kill -0 "$1" 2>/dev/null; do :; done' busy "$me" &
  pids="$pids $!"
  i=$((i + 1))
done
stop() {
  # shellcheck disable=SC2086
  kill $pids 2>/dev/null
  wait 2>/dev/null
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
echo "under_load: $n busy loops"
"$@"
