#!/usr/bin/env python3
"""The versus soak: a headless game plays FIGHTS versus fights through the menus, saving on every
return to the main menu, while this watches its resident memory and its save file.

    python3 scripts/versus-soak.py [GAME] [FIGHTS]    (build/default/app/game, 1000)

Each fight goes from the home screen through the versus menu, the first hero and the first stage
into the fight, which the first player leaves to the computer, and back home through the end
dialog's main-menu button; the cheats panel restores the energy every eighth fight. The game runs
offline on a fresh data directory with --seed 1. It prints the resident set (now and at its peak)
and the save file's size at the 100th fight and at the last, and the fights per second of real
time; it exits non-zero when the script fails or the memory or the save grows between the two.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

GAME = sys.argv[1] if len(sys.argv) > 1 else "build/default/app/game"
FIGHTS = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
FIRST_MARK = min(100, FIGHTS)
# The menu's entry after 200 s offline opens the no-connection dialog; fights take about 70 s.
NO_CONNECTION_AFTER = 200.0

RESTOCK = """press Canvas/UpperBar/SettingsButton
wait 1
press @SettingsPopup/Panel/CheatsEntry
press @SettingsPopup/Panel/OkButton
wait 1
press Canvas/CheatsPanel/Panel/RestoreEnergy
press Canvas/CheatsPanel/Panel/Hide
wait 1
"""

FIGHT = """press Canvas/MainScreen/VersusButton
wait 1
press Canvas/VersusMenuScreen/ArcadeButton
wait 1
pointer-up "Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)"
press Canvas/CharacterPickScreen/ContinueButton
wait 1
press Canvas/StagePickScreen/ContinueButton
wait 3
expect-scene FendrelTrainingRoom
wait 60
expect-dialog VersusModeEndPopup
press @VersusModeEndPopup/Panel/MainMenuButton
wait 2
expect-scene MainMenu
"""

CLOSE_NO_CONNECTION = """expect-dialog InternetCheckPopup
press @InternetCheckPopup/Panel/CloseButton
wait 1
"""


def wait_seconds(text):
    return sum(float(line.split()[1]) for line in text.splitlines() if line.startswith("wait "))


def make_script():
    parts = ["wait 15\nexpect-scene MainMenu\npointer-up Canvas/SplashScreen/TouchArea\nwait 1\n"]
    elapsed = wait_seconds(parts[0])
    for fight in range(FIGHTS):
        if fight % 8 == 0:
            parts.append(RESTOCK)
            elapsed += wait_seconds(RESTOCK)
        parts.append(FIGHT)
        elapsed += wait_seconds(FIGHT)
        if elapsed > NO_CONNECTION_AFTER:
            parts.append(CLOSE_NO_CONNECTION)
            elapsed += wait_seconds(CLOSE_NO_CONNECTION)
        parts.append("expect-screen MainScreen\n")
    return "".join(parts)


def status(pid):
    values = {}
    with open(f"/proc/{pid}/status") as file:
        for line in file:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values


def fights_started(data):
    try:
        with open(os.path.join(data, "analytics.jsonl")) as file:
            return sum(1 for line in file if '"CombatStart"' in line)
    except FileNotFoundError:
        return 0


def main():
    data = tempfile.mkdtemp(prefix="fendrel-soak-")
    try:
        subprocess.run([GAME, "--data-dir", data, "--set", "TimeManager.timeServerHost=127.0.0.1",
                        "--set", "TimeManager.timeServerPort=9",
                        # The rating question, answered once, asks no more.
                        "--set", "RateMeShown=1"], check=True, capture_output=True)
        script = os.path.join(data, "soak.script")
        with open(script, "w") as file:
            file.write(make_script())
        save = os.path.join(data, "EncryptedData")
        started = time.monotonic()
        # The log goes to a file: a pipe nobody reads while the game runs would fill and stop it.
        log = open(os.path.join(data, "game.log"), "w+")
        game = subprocess.Popen([GAME, "--headless", "--offline", "--quiet", "--language", "en", "--seed", "1",
                                 "--data-dir", data, "--script", script],
                                stdout=log, stderr=subprocess.STDOUT, text=True)
        first = None  # (memory, save size) once the fight after the first mark has started
        last = {}
        while game.poll() is None:
            try:
                last = status(game.pid)
                # A fight's record is saved on the next return to the menu: the first mark is taken
                # once the fight after it has started.
                if first is None and fights_started(data) > FIRST_MARK:
                    first = (last, os.path.getsize(save))
            except (FileNotFoundError, ProcessLookupError):
                pass
            time.sleep(0.02)
        log.seek(0)
        output = log.read()
        log.close()
        elapsed = time.monotonic() - started
        if game.returncode != 0:
            print(output[-4000:])
            print(f"the soak's script failed (exit {game.returncode})")
            return 1
        fights = fights_started(data)
        final = (last, os.path.getsize(save))
        if first is None:
            first = final
        print(f"fights: {fights} in {elapsed:.1f} s of real time, {fights / elapsed:.1f} fights per second")
        for mark, (memory, size) in ((FIRST_MARK, first), (fights, final)):
            print(f"at fight {mark}: resident {memory.get('VmRSS', 0)} kB, peak {memory.get('VmHWM', 0)} kB, "
                  f"save {size} bytes")
        (first_memory, first_size), (last_memory, last_size) = first, final
        grew = last_memory.get("VmHWM", 0) > first_memory.get("VmHWM", 0) * 1.10 + 4096 or last_size > first_size + 64
        print("stable" if not grew else "GREW between the two marks")
        return 1 if grew else 0
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
