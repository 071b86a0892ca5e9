#!/usr/bin/env bash
# Runs a fuzz target's replay (replay_main.cpp) as CTest does, with TMPDIR
# set to a fresh, empty folder, and fails when the replay fails or when it
# leaves anything behind there, or a fuzz scratch folder in /tmp or /dev/shm
# (a target that ignored TMPDIR): every target keeps its scratch in one
# folder under TMPDIR and removes it when its process ends (fuzz_support.h,
# scratchFolder).
#
#   replay_leaves_nothing.sh REPLAY [ARGUMENTS...]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: replay_leaves_nothing.sh REPLAY [ARGUMENTS...]" >&2; exit 2; }
vacia="$(mktemp -d "${TMPDIR:-/tmp}/kovel-replay-XXXXXX")" || exit 2
trap 'rm -rf "$vacia"' EXIT
fuera() {
  { ls -A /dev/shm 2>/dev/null | grep -i '^kovel' | sed 's|^|/dev/shm/|'
    ls -A /tmp 2>/dev/null | grep -i '^kovel[-_]fuzz' | sed 's|^|/tmp/|'; } | sort
}
antes="$(fuera)"

TMPDIR="$vacia" "$@"
rc=$?

fallo=0
dejado="$(cd "$vacia" && find . -mindepth 1 | sort | head -20)"
if [ -n "$dejado" ]; then
  echo "the replay left this under TMPDIR:" >&2
  echo "$dejado" >&2
  fallo=1
fi
nuevo="$(comm -13 <(printf '%s\n' "$antes") <(fuera) | sed '/^$/d')"
if [ -n "$nuevo" ]; then
  echo "the replay left this outside TMPDIR:" >&2
  echo "$nuevo" >&2
  fallo=1
fi
[ $rc -eq 0 ] || exit $rc
exit $fallo
