# shellcheck shell=bash
# Cache folders that several runs of the build scripts share (two clones, CI beside a
# developer): one run at a time fills an entry, each in a private folder renamed into
# place only when whole. Sourced by scripts/web-deps, web-build and web-test-deps.

# cache_fill CACHE LOCK ENTRY MARK WHO BUILD...
# Prints CACHE/ENTRY, a folder that holds the file MARK once it is whole. When it is not
# there yet, takes the lock CACHE/LOCK.lock (waiting, with a word on stderr from WHO,
# while another run holds it), looks again, and if it is still missing runs
# `BUILD... STAGE SCRATCH` in a subshell with `set -e`: STAGE is the new folder to fill
# (renamed to CACHE/ENTRY when BUILD succeeds, with MARK added), SCRATCH a private work
# folder removed afterwards. Every entry under one LOCK is made only while it is held,
# so the leftovers of a run that was killed (ENTRY.tmp.*, ENTRY.work.*, or an ENTRY
# without MARK from before this lock) are removed then. Returns BUILD's status when it
# fails, leaving nothing of its own behind.
cache_fill() {
  local cache="$1" lock="$2" entry="$3" mark="$4" who="$5"
  shift 5
  local final="$cache/$entry"
  if [ -f "$final/$mark" ]; then
    echo "$final"
    return 0
  fi
  mkdir -p "$cache"
  local fd
  exec {fd}>>"$cache/$lock.lock"
  if ! flock -n "$fd"; then
    echo "$who: waiting for another run to finish filling $cache" >&2
    flock "$fd"
  fi
  cache_status=0
  # Called outside any condition, so that `set -e` holds in BUILD.
  if [ ! -f "$final/$mark" ]; then
    cache_build "$cache" "$entry" "$mark" "$@"
  fi
  exec {fd}>&-
  [ "$cache_status" -eq 0 ] || return "$cache_status"
  echo "$final"
}

# The part of cache_fill done under the lock: leftovers removed, the entry built and
# renamed into place. Sets cache_status to 0 or BUILD's failing status.
cache_build() {
  local cache="$1" entry="$2" mark="$3"
  shift 3
  local final="$cache/$entry" stage scratch status=0
  rm -rf "$final" "$final".tmp.* "$final".work.*
  stage="$(cache_private_folder "$final.tmp")"
  scratch="$(cache_private_folder "$final.work")"
  # BUILD's output goes to stderr, leaving stdout to the entry's name.
  local errexit=0
  [[ $- == *e* ]] && errexit=1
  set +e
  (set -e; "$@" "$stage" "$scratch") >&2
  status=$?
  [ "$errexit" -eq 0 ] || set -e
  rm -rf "$scratch"
  if [ "$status" -eq 0 ]; then
    touch "$stage/$mark" && mv -T "$stage" "$final" || status=$?
  fi
  [ "$status" -eq 0 ] || rm -rf "$stage"
  cache_status=$status
}

# A new folder named PREFIX.XXXXXX that no other run can guess, with the mode a plain
# mkdir would give it.
cache_private_folder() {
  local folder
  folder="$(mktemp -d "$1.XXXXXX")"
  chmod "$(printf '%o' $((0777 & ~$(umask))))" "$folder"
  echo "$folder"
}
