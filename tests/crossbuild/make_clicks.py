#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a file of seeded random clicks, the same bytes on every machine and Python 3.

Usage: make_clicks.py OUTPUT [COUNT] [SEED]

One click a line, tab-separated: its kind, the texts of Edit1 to Edit7 ("." as the decimal
separator) and the times of TimeEdit1 and TimeEdit2 as HH:MM. The kinds, in these shares:
  realistic  (10 %) bearings and courses 0..360, distances up to 200, speeds up to 30, a few
             minutes between the sightings;
  huge       (22 %) as realistic, but a bearing or the course beyond 1,000 in magnitude, up to
             the largest double;
  wild       (68 %) any magnitude in every field, now and then a text that is no number, and
             any two times.
"""
import random
import sys


def number(rng, low, high, decimals):
    return f"{rng.uniform(low, high):.{decimals}f}"


def huge(rng):
    sign = rng.choice(["", "-"])
    exponent = rng.randint(3, 308)
    return f"{sign}{rng.uniform(1, 9.9999):.{rng.randint(0, 16)}f}e{exponent}"


def wild(rng):
    r = rng.random()
    if r < 0.03:
        return rng.choice(["", "abc", "1,5", "1e", "--1", "1e5000", " ", "+", "0x10", "1.2.3"])
    if r < 0.10:
        return rng.choice(["0", "-0", "1e-400", "1e400", "-1e4000", "1e-4950", "180", "90"])
    sign = rng.choice(["", "-"])
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 25)))
    point = rng.randint(0, len(digits))
    mantissa = digits[:point] + "." + digits[point:] if rng.random() < 0.7 else digits
    exponent = f"e{rng.randint(-330, 330)}" if rng.random() < 0.6 else ""
    return sign + mantissa + exponent


def times(rng, realistic):
    first = rng.randrange(1440)
    second = (first + rng.randint(1, 30)) % 1440 if realistic else rng.randrange(1440)
    return [f"{t // 60:02d}:{t % 60:02d}" for t in (first, second)]


def click(rng):
    r = rng.random()
    if r < 0.10 or r < 0.32:
        kind = "realistic" if r < 0.10 else "huge"
        fields = [number(rng, 0, 360, 1), number(rng, 0, 200, 1), number(rng, 0, 360, 1),
                  number(rng, 0, 200, 1), number(rng, 0, 360, 0), number(rng, 0, 30, 1),
                  number(rng, 0, 30, 0)]
        if kind == "huge":
            for index in rng.sample([0, 2, 4], rng.randint(1, 3)):
                fields[index] = huge(rng)
        return [kind] + fields + times(rng, True)
    return ["wild"] + [wild(rng) for _ in range(7)] + times(rng, False)


# The seed of the cross-build check's file.
SEED = 20261217


def lines(count, seed=SEED):
    """The first count clicks of seed, each a line of tab-separated fields (no newline)."""
    rng = random.Random(seed)
    for _ in range(count):
        yield "\t".join(click(rng))


def main():
    output = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else SEED
    with open(output, "w", encoding="utf-8", newline="\n") as file:
        for line in lines(count, seed):
            file.write(line + "\n")


if __name__ == "__main__":
    main()
