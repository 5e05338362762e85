#!/usr/bin/env bash
# scripts/bench --compare: the benchmarks of two revisions side by side. Each
# revision is built (Release) in a worktree of its own under build-compare/, kept
# for the next comparison; the two programs then run in turn in one session, and
# each benchmark's median on both sides is printed with the ratio.
# Usage: scripts/bench --compare REV [REV2] [--rounds N] [--repetitions N] [ARGS...]
#   REV2: the working tree as it is when left out (built in build-bench/, as
#   scripts/bench builds it). --rounds: runs of each program, in turn (5);
#   --repetitions: repetitions in each run (3). ARGS go to both programs
#   (--benchmark_filter=Expand).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$root/build-compare"

fail() {
  echo "bench: $*" >&2
  exit 2
}

revs=()
rounds=5
repetitions=3
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds | --repetitions)
      [[ "${2:-}" =~ ^[1-9][0-9]?$ ]] || fail "$1 takes a whole number from 1 to 99, not '${2:-}'"
      if [ "$1" = --rounds ]; then rounds="$2"; else repetitions="$2"; fi
      shift 2 ;;
    -h | --help) sed -n '2,10p' "$0" | cut -c3-; exit 0 ;;
    -*) args+=("$1"); shift ;;
    *)
      [ ${#args[@]} -eq 0 ] && [ ${#revs[@]} -lt 2 ] ||
        fail "'$1': give one or two revisions before the benchmark's arguments"
      revs+=("$1"); shift ;;
  esac
done
[ ${#revs[@]} -ge 1 ] || fail "--compare needs a revision: scripts/bench --compare REV [REV2]"

# The commit REV names, in full.
commit_of() {
  git -C "$root" rev-parse --verify --quiet "$1^{commit}" ||
    fail "'$1' names no commit of $root"
}

# Builds the benchmark program of the commit HASH (given as REV) in its
# worktree under build-compare/, under a lock, and prints the program's path.
build_commit() {
  local rev="$1" hash="$2"
  local dir="$scratch/${hash:0:12}"
  mkdir -p "$scratch"
  exec {lock}>"$dir.lock"
  flock "$lock"
  if [ "$(git -C "$dir/src" rev-parse HEAD 2>/dev/null)" != "$hash" ]; then
    # A folder removed by hand may still be registered as a worktree.
    git -C "$root" worktree remove --force "$dir/src" >/dev/null 2>&1 || true
    rm -rf "$dir/src"
    git -C "$root" worktree add --detach --quiet "$dir/src" "$hash" >&2 ||
      fail "could not make a worktree of $rev in $dir/src"
  fi
  build_in "$dir/src" "$dir/build" "$rev" -DZORVITES_TESTS=OFF
  exec {lock}>&-
  echo "$dir/build/bench/zorvites_bench"
}

# Configures SOURCE in BUILD (Release, benchmarks on, and FLAGS) and builds the
# benchmark program; on failure shows the end of the log.
build_in() {
  local source="$1" build="$2" what="$3"
  shift 3
  local log="$build/bench-build.log"
  mkdir -p "$build"
  echo "bench: building the benchmark of $what in $build" >&2
  if ! { cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORVITES_BENCH=ON "$@" &&
    cmake --build "$build" -j"$(nproc)" --target zorvites_bench; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    fail "could not build the benchmark of $what (the whole log: $log)"
  fi
}

# What a side is called in the table: the revision as given, its commit and subject.
describe() {
  git -C "$root" log -1 --format="$1 (%h: %s)" "$2"
}

hash_a="$(commit_of "${revs[0]}")"
if [ ${#revs[@]} -eq 2 ]; then hash_b="$(commit_of "${revs[1]}")"; fi

"$root/scripts/setup"
program_a="$(build_commit "${revs[0]}" "$hash_a")"
label_a="$(describe "${revs[0]}" "$hash_a")"
if [ ${#revs[@]} -eq 2 ]; then
  program_b="$(build_commit "${revs[1]}" "$hash_b")"
  label_b="$(describe "${revs[1]}" "$hash_b")"
else
  build_in "$root" "$root/build-bench" "the working tree"
  program_b="$root/build-bench/bench/zorvites_bench"
  label_b="the working tree ($(git -C "$root" log -1 --format=%h HEAD)"
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    label_b+=" with changes"
  fi
  label_b+=")"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Round r runs A then B when r is odd, B then A when even, so that neither side
# always runs first after the other.
for ((round = 1; round <= rounds; round++)); do
  order=(a b)
  if ((round % 2 == 0)); then order=(b a); fi
  for side in "${order[@]}"; do
    if [ "$side" = a ]; then program="$program_a"; else program="$program_b"; fi
    echo "bench: round $round of $rounds, side ${side^^}" >&2
    if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_out="$work/$side.$round.json" \
      --benchmark_out_format=json ${args[@]+"${args[@]}"} >"$work/log" 2>&1; then
      cat "$work/log" >&2
      fail "the benchmark of side ${side^^} failed in round $round"
    fi
    if [ "$round" = 1 ] && [ "$side" = a ]; then
      grep -E '^(Run on|Load Average)' "$work/log" || true
    fi
  done
done
echo "$rounds rounds in turn, $repetitions repetitions in each run"
python3 "$root/scripts/lib/bench_compare.py" "$work" "$label_a" "$label_b"
