#!/usr/bin/env python3
"""Plays every campaign level on each difficulty over many seeds with the autopilot and
writes a table of win rate, median game time and median units built per level and
difficulty.

    python3 tools/balance.py                      # 10 seeds, every core
    python3 tools/balance.py --seeds 20 --jobs 6 --levels 7 10 --out balance.md

Each battle is one headless run of the game (`--headless --autopilot --level LevelN
--difficulty D --seed S`), so the table is what a player's autopilot would meet; runs go in
parallel, one per job. A run that fails or prints no summary counts as a loss and is listed
under the table.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DIFFICULTIES = ["Normal", "Hard", "Insane"]
LEVELS = list(range(1, 14))
MAX_SECONDS = 1800


def play(binary, level, difficulty, seed):
    command = [str(binary), "--headless", "--autopilot", "--level", f"Level{level}", "--difficulty", difficulty,
               "--seed", str(seed), "--max-seconds", str(MAX_SECONDS)]
    try:
        run = subprocess.run(command, capture_output=True, text=True, timeout=600)
        lines = [line for line in run.stdout.splitlines() if line.startswith("{")]
        if run.returncode != 0 or not lines:
            return level, difficulty, seed, None, (run.stderr.strip().splitlines() or ["no summary"])[-1]
        return level, difficulty, seed, json.loads(lines[-1]), None
    except subprocess.TimeoutExpired:
        return level, difficulty, seed, None, "timed out"


def table(results, levels, difficulties):
    rows = ["| level | difficulty | win rate | median game time (s) | median units built | shortest (s) |",
            "|---|---|---|---|---|---|"]
    for level in levels:
        for difficulty in difficulties:
            runs = [summary for (l, d, _), (summary, _) in results.items() if l == level and d == difficulty]
            played = [s for s in runs if s]
            wins = sum(1 for s in played if s["winner"] == "friendly")
            times = [s["gameSeconds"] for s in played]
            built = [s["friendly"]["built"] for s in played]
            median = lambda values: f"{statistics.median(values):.0f}" if values else "-"
            shortest = f"{min(times):.0f}" if times else "-"
            rows.append(f"| {level} | {difficulty} | {wins}/{len(runs)} | {median(times)} | {median(built)} | {shortest} |")
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=ROOT / "build" / "statuefall", type=Path)
    parser.add_argument("--seeds", type=int, default=10, help="seeds 1..N per level and difficulty (default 10)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once (default: every core)")
    parser.add_argument("--levels", type=int, nargs="*", default=LEVELS, help="level numbers (default 1..13)")
    parser.add_argument("--difficulties", nargs="*", default=DIFFICULTIES, choices=DIFFICULTIES)
    parser.add_argument("--out", type=Path, help="also write the table to this file")
    args = parser.parse_args()
    if not 1 <= args.seeds <= 1000 or not 1 <= args.jobs <= 512:
        parser.error("--seeds takes 1..1000 and --jobs 1..512")
    if any(level not in LEVELS for level in args.levels):
        parser.error("--levels takes numbers from 1 to 13")
    if not args.binary.exists():
        parser.error(f"no game at {args.binary}: build it first (scripts/build.sh)")

    work = [(level, difficulty, seed) for level in args.levels for difficulty in args.difficulties
            for seed in range(1, args.seeds + 1)]
    results = {}
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for level, difficulty, seed, summary, problem in pool.map(lambda w: play(args.binary, *w), work):
            results[(level, difficulty, seed)] = (summary, problem)
    text = table(results, args.levels, args.difficulties)
    problems = [f"- Level{l} {d} seed {s}: {p}" for (l, d, s), (_, p) in sorted(results.items()) if p]
    if problems:
        text += "\n\nRuns without a summary (counted as losses):\n" + "\n".join(problems)
    print(text)
    if args.out:
        args.out.write_text(text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
