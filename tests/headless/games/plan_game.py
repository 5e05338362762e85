#!/usr/bin/env python3
"""Writes the input script of a whole scripted game by playing it.

The game is deterministic in scripted runs, so a player can be simulated by
running the program again and again: run to tick T, read the state, choose the
keys for the next few ticks, append them, repeat. The result is an ordinary
script that replays the same game without this planner.

  plan_game.py EXE DATA_DIR GOAL > NAME.script

GOAL: clear   -- shoot down every alien of level 1 without losing a cannon
      land    -- shoot down every alien but the top-left one, then dodge its
                 shots until the formation lands
"""
import json
import os
import subprocess
import sys
import tempfile

STEP = 2          # ticks planned per run
HORIZON = 40      # ticks looked ahead for falling shots


def run_state(exe, data, script, tick, work):
    path = os.path.join(work, "plan.script")
    with open(path, "w") as out:
        out.write(script)
    state = os.path.join(work, "state.json")
    subprocess.run([exe, "--headless", "--script", path, "--ticks", str(tick),
                    "--data-dir", data, "--config-dir", work, "--no-midi",
                    "--state-out", state], check=True)
    with open(state) as f:
        return json.load(f)


def threats(s):
    """(x, [tick offsets at which the shot is tested inside the cannon's band])."""
    out = []
    a = s["Aliens"]
    if a["AmmoY"] < 450:  # the alien shot is tested before its fall
        ticks = [n for n in range(HORIZON) if 350 < a["AmmoY"] + 12 * n < 400]
        out.append((a["AmmoX"], ticks))
    b = s["BonusAli"]
    if s["Aliens"]["ArrayY"] >= 50 and not b["Destroyed"] and b["AmmoY"] < 440:
        ticks = [n for n in range(HORIZON) if 350 < b["AmmoY"] + 10 * (n + 1) < 400]
        out.append((b["AmmoX"], ticks))
    return out


def path_to(x, target, n):
    """Cannon x after each of n ticks heading for target (then jittering on it)."""
    xs, last = [], "LEFT"
    keys = []
    for _ in range(n):
        if target > x + 2:
            key = "RIGHT"
        elif target < x - 2:
            key = "LEFT"
        else:
            key = "RIGHT" if last == "LEFT" else "LEFT"
        last = key
        if key == "RIGHT" and x <= 450:
            x += 4
        elif key == "LEFT" and x >= 0:
            x -= 4
        keys.append(key)
        xs.append(x)
    return keys, xs


def safe(xs, shots, margin=3):
    for ax, ticks in shots:
        for n in ticks:
            if xs[n] - margin < ax < xs[n] + 50 + margin:
                return False
    return True


SURVIVOR = (0, 0)  # the alien the landing game spares


def aim(s, spare):
    """Cannon x whose shot meets a living alien, leading the marching formation."""
    a, grid = s["Aliens"], s["Zorvites"]
    step = (a["Momentum"] + s["Game"]["Level"]) / 3.0 * (1 if a["dir"] == 0 else -1)
    best = None
    for c in range(6):
        for r in (2, 1, 0):
            if grid[c][r]:
                if spare and (c, r) == SURVIVOR:
                    break
                y = a["ArrayY"] + 50 * r + 25
                t = max(0, (350 - y) / 10)
                x = a["ArrayX"] + 50 * c + 25 + step * t - 24
                if -4 <= x <= 454 and (best is None or abs(x - s["HeroStat"]["ShipX"]) < abs(best - s["HeroStat"]["ShipX"])):
                    best = x
                break
    return None if best is None else best


def survivor_x(s, ticks):
    """Where the spared alien's cell will be in `ticks` ticks, roughly."""
    a = s["Aliens"]
    step = (a["Momentum"] + s["Game"]["Level"]) / 3.0 * (1 if a["dir"] == 0 else -1)
    return a["ArrayX"] + 50 * SURVIVOR[0] + step * ticks


def may_fire(s, goal):
    """The landing game never fires where its shot could meet the spared alien."""
    if goal != "land":
        return True
    a = s["Aliens"]
    shot_x = s["HeroStat"]["ShipX"] + 22
    y = a["ArrayY"] + 50 * SURVIVOR[1] + 25
    t = max(0, (350 - y) / 10)
    for dt in range(-8, 9, 2):
        cell = survivor_x(s, t + dt)
        if cell - 15 <= shot_x <= cell + 65:
            return False
    return True


def plan(exe, data, goal):
    lines = ["1 menu 2"]
    tick = 1
    with tempfile.TemporaryDirectory() as work:
        while tick < 20000:
            s = run_state(exe, data, "\n".join(lines) + "\n", tick, work)
            g = s["Game"]
            if goal == "clear" and g["Level"] == 2:
                break
            if goal == "land" and g["Status"] == 1:
                break
            if g["Lives"] < 3 or g["Status"] != 0:
                sys.stderr.write(json.dumps(prev) + "\n")
                sys.exit("plan_game: the planned player was hit at tick %d" % tick)
            prev = s
            x = s["HeroStat"]["ShipX"]
            shots = threats(s)
            want = aim(s, goal == "land")
            if want is None:  # only the spared alien is left: keep away from it
                want = -4 if survivor_x(s, 10) > 225 else 454
            candidates = [want] + sorted(range(-4, 455, 4), key=lambda t: abs(t - want))
            for target in candidates:
                keys, xs = path_to(x, target, HORIZON)
                if safe(xs, shots):
                    break
            for n in range(STEP):
                lines.append("%d key %s" % (tick + 1 + n, keys[n]))
                if may_fire(s, goal):
                    lines.append("%d key SPACE" % (tick + 1 + n))
            tick += STEP
    lines.append("%d paint" % (tick + 5))
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[3] not in ("clear", "land"):
        sys.exit(__doc__)
    sys.stdout.write(plan(*sys.argv[1:]))
