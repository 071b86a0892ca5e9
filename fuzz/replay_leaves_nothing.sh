#!/usr/bin/env bash
# Runs a fuzz target's replay (replay_main.cpp) as CTest does, with TMPDIR
# set to a fresh, empty folder, and fails when the replay fails or when it
# leaves anything behind there, or anything of this program's outside it (a
# target that ignored TMPDIR): every target keeps its scratch in one folder
# under TMPDIR and removes it when its process ends (fuzz_support.h,
# scratchFolder).
#
# Outside TMPDIR, in /tmp and /dev/shm, every new entry named "kovel…" is a
# leftover, and so is every new entry inside a "kovel-<uid>" folder there
# (the user's temporary folder of the programs, paths.h: userTempFolder),
# whether that folder is new or not. Not counted are what parallel runs make
# there: files of other names, the test support's and this script's own
# scratch folders ("kovel-test-…", "kovel-replay-…"), and the working folders
# of other processes in "kovel-<uid>" ("run-<pid>-…", named after the process
# that made it; process_folders.h).
#
#   replay_leaves_nothing.sh REPLAY [ARGUMENTS...]
#
# KOVEL_REPLAY_OUTSIDE, when set, names the folders looked at outside TMPDIR
# instead of /tmp and /dev/shm (the check's own test).
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: replay_leaves_nothing.sh REPLAY [ARGUMENTS...]" >&2; exit 2; }
vacia="$(mktemp -d "${TMPDIR:-/tmp}/kovel-replay-XXXXXX")" || exit 2
trap 'rm -rf "$vacia"' EXIT
read -r -a afuera <<< "${KOVEL_REPLAY_OUTSIDE:-/tmp /dev/shm}"
uid="$(id -u)"

# Every kovel-named entry of the folders outside, and what lies in their
# kovel-<uid> folders, but for the working folders of processes other than
# $1 (none before the run).
fuera() {
  local propio="${1:-}" lugar entrada
  for lugar in "${afuera[@]}"; do
    [ -d "$lugar" ] || continue
    while IFS= read -r entrada; do
      case "$entrada" in kovel-test-*|kovel-replay-*) continue ;; esac
      printf '%s\n' "$lugar/$entrada"
    done < <(ls -A "$lugar" 2>/dev/null | grep -i '^kovel')
    [ -d "$lugar/kovel-$uid" ] || continue
    find "$lugar/kovel-$uid" -mindepth 1 \
      \( -name 'run-*' ! -name "run-${propio:-none}-*" -prune \) -o -print 2>/dev/null
  done | sort
}
# Tests running beside the replay make the user's temporary folder in /tmp
# when they first need one; made here first, as any program of the user
# would make it, it is never taken for the replay's, and what appears inside
# it is still counted.
if [ -z "${KOVEL_REPLAY_OUTSIDE:-}" ] && [ ! -e "/tmp/kovel-$uid" ]; then
  mkdir -m 700 "/tmp/kovel-$uid" 2>/dev/null || true
fi
antes="$(fuera)"

TMPDIR="$vacia" "$@" &
replay=$!
trap 'kill "$replay" 2>/dev/null; exit 143' TERM INT
wait "$replay"
rc=$?

fallo=0
dejado="$(cd "$vacia" && find . -mindepth 1 | sort | head -20)"
if [ -n "$dejado" ]; then
  echo "the replay left this under TMPDIR:" >&2
  echo "$dejado" >&2
  fallo=1
fi
nuevo="$(comm -13 <(printf '%s\n' "$antes") <(fuera "$replay") | sed '/^$/d' | head -20)"
if [ -n "$nuevo" ]; then
  echo "the replay left this outside TMPDIR:" >&2
  echo "$nuevo" >&2
  fallo=1
fi
[ $rc -eq 0 ] || exit $rc
exit $fallo
