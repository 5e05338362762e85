#!/usr/bin/env python3
# The table of scripts/bench --compare: from the Google Benchmark JSON files of
# two sides' runs, each benchmark's median time on both sides and their ratio,
# then each of our loops against its peer on both sides.
# Usage: bench_compare.py DIR LABEL_A LABEL_B  (reads DIR/a.*.json and DIR/b.*.json)
import glob
import json
import os
import statistics
import sys

kUnits = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
kNoise = 0.05  # a change of the median smaller than this is not called either way


def read_side(folder, side):
    """Every single run's time in ns by benchmark, the goals and the errors of
    the files DIR/SIDE.*.json; aggregates (mean, median...) are left out."""
    times, goals, errors = {}, {}, []  # errors: "name: message"
    files = sorted(glob.glob(os.path.join(folder, f"{side}.*.json")))
    if not files:
        sys.exit(f"bench: no results of side {side} in {folder}")
    for path in files:
        try:
            with open(path) as f:
                runs = json.load(f)["benchmarks"]
        except (OSError, ValueError, KeyError) as e:
            sys.exit(f"bench: cannot read {path}: {e}")
        for run in runs:
            name = run.get("run_name", run["name"])
            if run.get("error_occurred"):
                errors.append(f"{name}: {run.get('error_message', 'error')}")
                continue
            if run.get("run_type", "iteration") != "iteration":
                continue
            times.setdefault(name, []).append(run["real_time"] * kUnits[run["time_unit"]])
            if "goal" in run:
                goals[name] = run["goal"]
    return times, goals, sorted(set(errors))


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def verdict(a, b):
    """'slower' when B's median is more than kNoise above A's and the middle
    half of B's runs lies wholly above A's, 'faster' likewise below, '~'
    otherwise, '-' for a side with one run, which shows no spread. The runs of
    one round share the machine's load, so the halves alone part too easily."""
    if len(a) < 2 or len(b) < 2:
        return "-"
    a_low, a_high = quartiles(a)
    b_low, b_high = quartiles(b)
    ratio = statistics.median(b) / statistics.median(a)
    if b_low > a_high and ratio > 1 + kNoise:
        return "slower"
    if b_high < a_low and ratio < 1 - kNoise:
        return "faster"
    return "~"


def print_table(header, rows, left=1):
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for r in [header, tuple("-" * w for w in widths)] + rows:
        print("  ".join(str(c).ljust(w) if i < left else str(c).rjust(w)
                        for i, (c, w) in enumerate(zip(r, widths))).rstrip())


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: bench_compare.py DIR LABEL_A LABEL_B")
    folder, label_a, label_b = sys.argv[1:]
    a, goals_a, errors_a = read_side(folder, "a")
    b, goals_b, errors_b = read_side(folder, "b")
    print(f"A = {label_a}")
    print(f"B = {label_b}")

    both = [name for name in a if name in b]
    median_a = {name: statistics.median(a[name]) for name in both}
    median_b = {name: statistics.median(b[name]) for name in both}
    rows = [(name, f"{median_a[name]:,.0f}", f"{median_b[name]:,.0f}",
             f"{median_b[name] / median_a[name]:.2f}", verdict(a[name], b[name]))
            for name in both]
    if rows:
        counts = sorted({len(a[n]) for n in both} | {len(b[n]) for n in both})
        print(f"runs of each benchmark on each side: {', '.join(map(str, counts))}; "
              "'slower' or 'faster' where the medians differ by more than "
              f"{kNoise:.0%} and the middle halves of the two sides' runs do not meet")
        print()
        print_table(("benchmark", "A ns", "B ns", "B/A", "B is"), rows)

    # Our loops against their peers, as scripts/bench prints them, on both sides.
    pairs = []
    for name in both:
        case, _, side = name.partition("/")
        ours = f"{case}/ours"
        if side != "ours" and ours in median_a:
            goal = goals_b.get(name, goals_a.get(name))
            pairs.append((case, side, f"{median_a[ours] / median_a[name]:.2f}",
                          f"{median_b[ours] / median_b[name]:.2f}",
                          "-" if goal is None else f"<= {goal:g}"))
    if pairs:
        print()
        print_table(("case", "peer", "A ours/peer", "B ours/peer", "aim"), pairs, left=2)

    failed = {e.split(": ")[0] for e in errors_a + errors_b}
    for label, mine, other in (("A", a, b), ("B", b, a)):
        alone = [name for name in mine if name not in other and name not in failed]
        if alone:
            print(f"\nonly in {label}: {', '.join(alone)}")
    for label, errors in (("A", errors_a), ("B", errors_b)):
        for e in errors:
            print(f"ERROR in {label}: {e}")
    if not rows and not errors_a and not errors_b:
        print("no benchmark ran on both sides")
        return 1
    return 1 if errors_a or errors_b else 0


if __name__ == "__main__":
    sys.exit(main())
