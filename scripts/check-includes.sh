#!/usr/bin/env bash
# Fails on an #include that runs back up: from a room to one above it (the room order of
# the architecture), or between the puzzle's folders against their order, or both ways
# between two folders of one floor. The few arrows that the puzzle's own design asks for (one
# module calling another by name) are listed below, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - <<'PY'
import os, re, sys

# Rooms, lowest first: a room may include its own and the lower ones. The four game rooms above
# the shell meet where the design has them meet (the battle drives the dock, reports funnel events).
ROOMS = {"engine": 0, "platform": 1, "foundation": 2, "shell": 3,
         "puzzle": 4, "battle": 4, "appflow": 4, "analytics": 4, "scenes": 5}

# The puzzle's folders, lowest floor first: a folder may include its own floor and those below,
# and another folder of its floor only one way.
PUZZLE_FLOORS = [
    ["game", "input"],  # what the whole game shares: session, colours, constants, the event hub
    ["board"],
    ["figures", "skins", "levels"],
    ["dealing", "dock", "collectables", "score"],
    ["drag", "turn"],
    ["hud", "animations", "map", "settings"],
    ["content", "scene", "devpanel"],
    ["menu", "windows"],  # the menu scene and the end-of-level windows, which start scene changes
]
FLOOR = {folder: floor for floor, folders in enumerate(PUZZLE_FLOORS) for folder in folders}

# (file, included header): a call that the puzzle's design itself makes by name.
ALLOWED = {
    ("puzzle/dock/LevelDockBehavior.cpp", "puzzle/turn/LevelController.h"):
        "the dock check asks LevelController.CanPlaceElement and starts LevelController.OnNoAvailableMoves",
    ("puzzle/dock/LevelDockElementBehavior.cpp", "puzzle/turn/LevelController.h"):
        "a slot ignores clicks while LevelController.IsAnimationPlaying or the game is not active",
    ("puzzle/dock/LevelDockElementBehavior.cpp", "puzzle/drag/IFloatingFigure.h"):
        "a clicked slot hands its figure to FloatingFigureBehavior.TrySelect",
    ("puzzle/score/Score.cpp", "puzzle/turn/LevelController.h"):
        "Score.Add ends with LevelController.CheckWinCondition",
    ("puzzle/collectables/CollectableSpecialBlockBehavior.cpp", "puzzle/turn/LevelController.h"):
        "a picked collectable block calls LevelController.CheckWinCondition",
    ("puzzle/score/ComboManager.cpp", "puzzle/scene/CameraController.h"):
        "a line score shakes the camera with CameraController.ShakeCombo",
    ("puzzle/turn/LevelController.cpp", "puzzle/hud/UIGame.h"):
        "LoadLevel switches the in-game page (UIGame.Activate...ModeUI, the goal popup, the no-space label)",
    ("puzzle/turn/LevelController.cpp", "puzzle/windows/UIComplete.h"):
        "ShowCompleteUI shows the completion page UIComplete",
    ("puzzle/drag/RaycastController.cpp", "puzzle/hud/UIGame.h"):
        "the ray cast runs only while the page UIGame is displayed",
    ("puzzle/drag/FloatingFigureBehavior.cpp", "puzzle/turn/LevelController.h"):
        "the dragged figure reports its pick and previews through LevelController.EnablePreview and DisablePreview",
    ("puzzle/drag/FigureRelease.cpp", "puzzle/turn/LevelController.h"):
        "a released figure is placed by LevelController.PlaceElement, then LevelController.OnElementPlaced",
}

include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
problems, used, arrows = [], set(), {}
for room in ROOMS:
    for folder, _, files in os.walk(room):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = include.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    target_room = target.split("/", 1)[0]
                    if target_room in ROOMS and ROOMS[target_room] > ROOMS[room]:
                        problems.append(f"{path}:{number}: {room}/ may not include {target}")
                        continue
                    parts, target_parts = path.split("/"), target.split("/")
                    if room != "puzzle" or target_room != "puzzle" or len(parts) < 3 or len(target_parts) < 3:
                        continue
                    here, there = parts[1], target_parts[1]
                    if here == there:
                        continue
                    for folder_name in (here, there):
                        if folder_name not in FLOOR:
                            problems.append(f"{path}:{number}: puzzle/{folder_name}/ has no place in the folder order")
                    if here not in FLOOR or there not in FLOOR:
                        continue
                    if (path, target) in ALLOWED:
                        used.add((path, target))
                        continue
                    if FLOOR[there] > FLOOR[here]:
                        problems.append(f"{path}:{number}: puzzle/{here}/ may not include {target}")
                    elif FLOOR[there] == FLOOR[here]:
                        arrows.setdefault((here, there), []).append(f"{path}:{number}")

for (here, there), places in sorted(arrows.items()):
    if (there, here) in arrows and here < there:
        problems.append(f"puzzle/{here}/ and puzzle/{there}/ include each other: {', '.join(places + arrows[(there, here)])}")
for stale in sorted(set(ALLOWED) - used):
    problems.append(f"{stale[0]} no longer includes {stale[1]}: drop it from the allowed list")

for problem in problems:
    print(problem)
if problems:
    print(f"check-includes: {len(problems)} problem(s)", file=sys.stderr)
    sys.exit(1)
print(f"check-includes: no include runs back up ({len(ALLOWED)} allowed calls by name)")
PY
