#!/usr/bin/env python3
"""Kills the desktop host at random moments while scripted rounds pay out.

Every launch plays classic rounds headless in one data folder, kept from launch
to launch. The script lists the store after each payout ("dump-store"), and a
listed total counts as acknowledged. Launches are killed with SIGKILL at
random moments, until the number of kills asked for has landed: half of the moments fall anywhere in a run, half just around a
payout. After every kill:

- every SQLite file of the data folder (the store, its snapshot, the level
  bank's working copy) opens and passes PRAGMA integrity_check;
- the money is the last acknowledged total or the next one (a payout that was
  stored but not yet listed), never less and never anything else;
- no store was found damaged and moved aside.

Then the harness damages the store before each launch (garbage, cut in half,
0 bytes, deleted, or its table dropped) and kills the launch at a random moment
of its start-up, where the store is restored from its snapshot. The launch
after each such kill must list the last acknowledged money, and no temporary
file of a killed launch may outlive the next one.

The level bank is replaced by one whose right answers are all A, so every
round pays exactly 200 whatever the shipped content is.

  tools/killharness/kill_harness.py --host build/host/quorro-mindrung \\
      --assets build/assets --kills 1000 --restore-kills 1000
"""

import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

PAYOUT = 200
ROUNDS_PER_LAUNCH = 3

# One round from the menu: start, answer A (right), walk away once the second
# question shows, confirm, list the store, back to the menu.
ROUND = """wait 0.3
tap 360 660
wait 3
tap 360 460
wait 6
tap 640 820
wait 0.3
tap-text Yes
wait 0.8
dump-store
tap-text OK
wait 1
"""


def make_assets(shipped, folder):
    """The shipped assets with a level bank of one row per level, answer A."""
    os.makedirs(folder)
    for name in os.listdir(shipped):
        if name not in ("DB_Anh.sqlite", "dblevel_param.json"):
            os.symlink(os.path.join(os.path.abspath(shipped), name), os.path.join(folder, name))
    bank = sqlite3.connect(os.path.join(folder, "DB_Anh.sqlite"))
    for level in range(1, 16):
        bank.execute(f'CREATE TABLE "Questions{level}" ("_id" INTEGER PRIMARY KEY, "question" TEXT, '
                     '"a" TEXT, "b" TEXT, "c" TEXT, "d" TEXT, "answer" INTEGER)')
        bank.execute(f'INSERT INTO "Questions{level}" VALUES (1, ?, ?, ?, ?, ?, 1)',
                     [f"L{level} Q1"] + [f"L{level} Q1 {x}" for x in "ABCD"])
    bank.commit()
    bank.close()
    with open(os.path.join(folder, "dblevel_param.json"), "w") as params:
        params.write("[" + ",".join(["1"] * 15) + "]")


class Launch:
    """One host run whose acknowledged totals are read as they are printed."""

    def __init__(self, command, errors):
        self.acks = []  # (seconds since start, total)
        self.errors = errors
        self.started = time.monotonic()
        with open(errors, "wb") as err:
            self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=err,
                                            env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stdout:
            line = raw.decode("utf-8", "replace").strip()
            if line.startswith("score="):
                self.acks.append((time.monotonic() - self.started, int(line[len("score="):])))

    def kill_at(self, seconds):
        delay = self.started + seconds - time.monotonic()
        try:
            self.process.wait(timeout=max(delay, 0))
        except subprocess.TimeoutExpired:
            os.kill(self.process.pid, signal.SIGKILL)
        status = self.process.wait()
        self.reader.join()
        return status

    def failure(self):
        """The host's own error line, if it printed one."""
        with open(self.errors, "rb") as err:
            lines = [line.decode("utf-8", "replace").strip() for line in err]
        mine = [line for line in lines if line.startswith("quorro-mindrung:")]
        return (mine or lines or [""])[-1]

    def finish(self, timeout):
        status = self.process.wait(timeout=timeout)
        self.reader.join()
        return status


def sqlite_files(data):
    names = ["UserDefault.sqlite", "UserDefault.sqlite.snapshot", "DB_Anh.sqlite"]
    return [name for name in names if os.path.exists(os.path.join(data, name))]


def check_file(data, name, scratch):
    """Integrity of a copy (with its journal), so the check changes nothing the next launch sees."""
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    for suffix in ("", "-wal", "-journal"):
        if os.path.exists(os.path.join(data, name + suffix)):
            shutil.copyfile(os.path.join(data, name + suffix), os.path.join(scratch, name + suffix))
    db = sqlite3.connect(os.path.join(scratch, name))
    try:
        result = db.execute("PRAGMA integrity_check").fetchone()[0]
        score = None
        if name == "UserDefault.sqlite":
            row = db.execute("SELECT value FROM data WHERE key = 'score'").fetchone()
            score = int(row[0]) if row else 0
        return result, score
    finally:
        db.close()


DAMAGES = ("garbage", "half", "empty", "missing", "no table")


def damage(store, kind):
    """Damages the store the way a phone can find it."""
    if kind == "garbage":
        with open(store, "r+b") as out:
            out.write(b"Z" * 8192)
    elif kind == "half":
        os.truncate(store, os.path.getsize(store) // 2)
    elif kind == "empty":
        os.truncate(store, 0)
    elif kind == "missing":
        os.remove(store)
    else:
        db = sqlite3.connect(store)
        db.execute("DROP TABLE data")
        db.commit()
        db.close()


def listed_money(out):
    for line in out.decode("utf-8", "replace").splitlines():
        if line.startswith("score="):
            return int(line[len("score="):])
    return 0


def restore_phase(args, rng, command, data):
    """Kills launches while they restore a damaged store; returns (kills, launches, money, failures)."""
    store = os.path.join(data, "UserDefault.sqlite")
    list_script = os.path.join(os.path.dirname(data), "list.txt")
    with open(list_script, "w") as out:
        out.write("dump-store\n")
    listing = command[:-1] + [list_script]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    # A launch that ends by itself leaves the store and its snapshot alike;
    # its money is what every later launch must find.
    started = time.monotonic()
    first = subprocess.run(listing, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, timeout=120)
    window = time.monotonic() - started
    acknowledged = listed_money(first.stdout)
    failures = []
    kills = 0
    attempt = 0
    while kills < args.restore_kills and attempt < 3 * args.restore_kills:
        attempt += 1
        for name in os.listdir(data):
            if ".damaged-" in name:
                os.remove(os.path.join(data, name))
        kind = rng.choice(DAMAGES)
        damage(store, kind)
        for suffix in ("-wal", "-shm"):
            if os.path.exists(store + suffix):
                os.remove(store + suffix)
        launch = subprocess.Popen(listing, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        try:
            launch.wait(timeout=rng.uniform(0, window))
        except subprocess.TimeoutExpired:
            launch.kill()
        if launch.wait() == -signal.SIGKILL:
            kills += 1
        after = subprocess.run(listing, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, timeout=120)
        money = listed_money(after.stdout)
        if after.returncode != 0 or money != acknowledged:
            failures.append(f"restore {attempt} ({kind}): money {money}, last acknowledged {acknowledged}")
        left = [name for name in os.listdir(data) if name.startswith(".qmtmp-")]
        if left:
            failures.append(f"restore {attempt} ({kind}): temporary files left: {left}")
        if len(failures) > 20:
            break
    return kills, attempt, acknowledged, failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", required=True)
    parser.add_argument("--assets", required=True, help="the built assets folder")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--restore-kills", type=int, default=None,
                        help="kills during a restore of a damaged store (default: --kills)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill moments")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    if args.restore_kills is None:
        args.restore_kills = args.kills
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="qm-kill-")
    data = os.path.join(work, "data")
    assets = os.path.join(work, "assets")
    script = os.path.join(work, "rounds.txt")
    make_assets(args.assets, assets)
    with open(script, "w") as out:
        out.write(ROUND * ROUNDS_PER_LAUNCH)
    command = [args.host, "--headless", "--seed", "7", "--ads", "rewarded,banner", "--assets", assets,
               "--data", data, "--script", script]

    # A run left alone shows how long a launch lasts and when its payouts land.
    errors = os.path.join(work, "stderr.txt")
    calibration = Launch(command, errors)
    if calibration.finish(timeout=300) != 0 or len(calibration.acks) != ROUNDS_PER_LAUNCH:
        print("kill harness: the scripted rounds do not pay out", calibration.acks, file=sys.stderr)
        return 1
    # Runs vary with the machine's load; moments within most of a calibrated
    # run land on a running host.
    duration = 0.8 * (time.monotonic() - calibration.started)
    payout_moments = [moment for moment, _ in calibration.acks]
    acknowledged = calibration.acks[-1][1]

    failures = []
    stopped = []
    kills = 0
    payouts = 0
    started = time.monotonic()
    attempt = 0
    # A launch that ends before its moment is not a kill; a few more launches
    # make up for those.
    while kills < args.kills and attempt < 3 * args.kills:
        attempt += 1
        if rng.random() < 0.5:
            moment = rng.uniform(0, duration)
        else:
            moment = max(0.0, rng.choice(payout_moments) + rng.uniform(-0.05, 0.01))
        launch = Launch(command, errors)
        status = launch.kill_at(moment)
        if status == -signal.SIGKILL:
            kills += 1
        elif status == 2:
            # The rate prompt, shown once when a round returns to the menu,
            # covers the start button and the script's next round stops: the
            # run ends early, and the store is checked all the same.
            stopped.append(launch.failure())
        elif status != 0:
            failures.append(f"launch {attempt}: exit status {status}: {launch.failure()}")
        for _, total in launch.acks:
            if total not in (acknowledged, acknowledged + PAYOUT):
                failures.append(f"launch {attempt}: listed {total} after {acknowledged}")
            acknowledged = max(acknowledged, total)
            payouts += 1
        for name in sqlite_files(data):
            result, score = check_file(data, name, os.path.join(work, "check"))
            if result != "ok":
                failures.append(f"launch {attempt}: {name}: {result}")
            if score is not None:
                if score not in (acknowledged, acknowledged + PAYOUT):
                    failures.append(f"launch {attempt}: money {score}, last acknowledged {acknowledged}")
                acknowledged = max(acknowledged, score)
        if any(name.startswith("UserDefault.sqlite.damaged-") for name in os.listdir(data)):
            failures.append(f"launch {attempt}: the store was found damaged")
            break
        if len(failures) > 20:
            break

    restore_kills, restore_launches, settled, restore_failures = restore_phase(args, rng, command, data)
    if settled not in (acknowledged, acknowledged + PAYOUT):
        failures.append(f"money {settled} after the last kill, last acknowledged {acknowledged}")
    failures += restore_failures

    elapsed = time.monotonic() - started
    if payouts == 0 and acknowledged == calibration.acks[-1][1]:
        failures.append("no round paid out after the calibration run")
    print(f"kill harness: {kills} kills in {attempt} launches, {payouts} payouts acknowledged, "
          f"money {acknowledged}, {len(stopped)} scripts stopped early, {elapsed:.0f} s; "
          f"{restore_kills} kills in {restore_launches} restores of a damaged store; {len(failures)} failures")
    for failure in failures:
        print("  " + failure)
    if args.keep:
        print("work folder:", work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
