#!/usr/bin/env python3
"""Walks every `#include "..."` under src/ and names each one that runs upward: a folder may
include its own headers and those of the folders below it, never those above.

    tests/LayersTest.py [SRC]     exit 0 when every include keeps to the layers, 1 otherwise
"""
import os
import re
import sys

# Each layer, lowest first, with the folders it holds. A folder may include its own layer's
# folders and every lower layer's. frontend/ hosts the screens without seeing them: it may
# include platform/ only.
LAYERS = [
    ("platform", ["platform"]),
    ("components", ["core", "extras", "ads", "social"]),
    ("features", ["draw", "results", "viewer", "wheeling", "fechamento", "feed"]),
    ("screens", ["screens"]),
    ("app", ["app"]),
]
FRONTEND_MAY_INCLUDE = {"platform", "frontend"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def allowed_folders(folder):
    """The top folders of src/ that files in `folder` may include."""
    if folder == "frontend":
        return FRONTEND_MAY_INCLUDE
    allowed = set()
    for _, folders in LAYERS:
        allowed.update(folders)
        if folder in folders:
            # The app hosts the screens in a window or a page.
            return allowed | ({"frontend"} if folder == "app" else set())
    return None


def crossings(src):
    """(file, line number, included path) for each include that leaves the file's layers."""
    found = []
    for directory, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp", ".in")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src)
            folder = relative.split(os.sep)[0]
            allowed = allowed_folders(folder)
            if allowed is None:
                found.append((relative, 0, "(a folder with no layer: add it to tests/LayersTest.py)"))
                continue
            with open(path, encoding="utf-8", errors="replace") as lines:
                for number, line in enumerate(lines, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1)
                    # A bare file name is a header beside the file.
                    if "/" not in included or os.path.exists(os.path.join(directory, included)):
                        continue
                    if included.split("/")[0] not in allowed:
                        found.append((relative, number, included))
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    found = crossings(src)
    for relative, number, included in found:
        print(f"src/{relative}:{number}: includes {included}, above its layer")
    if found:
        print(f"{len(found)} include(s) run upward")
        return 1
    print("every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
