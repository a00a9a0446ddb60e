#!/usr/bin/env python3
"""Checks from the #include lines that the project's folders depend on each other one way only.

Each top-level folder with C++ sources has a level (LEVELS below, bottom up). A source may include
headers of its own folder and of folders on lower levels; a header of a folder on its own level or
above is a violation, printed as one line each. docs/layers.md explains the order.

    scripts/check-layers.py            check the sources git knows of (tracked or new)
    scripts/check-layers.py FILE...    check only these files
"""

import re
import subprocess
import sys
from pathlib import Path

# The one table of the rule, bottom up: the folders of one line are on one level and include none
# of each other. A new folder with C++ sources needs a line here before the check passes.
LEVELS = [
    ["engine"],
    ["cli", "dialogs"],
    ["settings"],
    ["documents"],
    ["logs", "entry"],
    ["minicalc", "help"],
    ["window"],
    ["app", "packaging"],
    ["tests", "bench"],
]

LEVEL = {folder: level for level, folders in enumerate(LEVELS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def project_files(root):
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard"],
        cwd=root, check=True, capture_output=True, text=True,
    ).stdout.splitlines()
    return [Path(name) for name in listed if Path(name).suffix in SOURCE_SUFFIXES and (root / name).exists()]


def violations(root, path):
    """Yields one message for each include of `path` that points up or sideways."""
    if len(path.parts) < 2:
        return
    folder = path.parts[0]
    if folder not in LEVEL:
        yield f"{path}: the folder {folder}/ has no level in scripts/check-layers.py"
        return
    text = (root / path).read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match or "/" not in match.group(1):
            continue
        target = match.group(1).split("/")[0]
        # Qt's and the system's headers (<QtCore/QString>, <sys/stat.h>) are no folders of ours.
        if target == folder or target not in LEVEL and not (root / target).is_dir():
            continue
        if target not in LEVEL:
            yield f"{path}:{number}: includes {match.group(1)}, but {target}/ has no level"
        elif LEVEL[target] == LEVEL[folder]:
            yield (f"{path}:{number}: {folder}/ includes {match.group(1)}, "
                   f"but {target}/ is on its own level")
        elif LEVEL[target] > LEVEL[folder]:
            yield (f"{path}:{number}: {folder}/ includes {match.group(1)}, "
                   f"but {target}/ is above it")


def main(arguments):
    root = Path(__file__).resolve().parent.parent
    files = [Path(name).resolve().relative_to(root) for name in arguments] if arguments else project_files(root)
    found = [message for path in files for message in violations(root, path)]
    for message in found:
        print(message, file=sys.stderr)
    if found:
        print(f"{len(found)} include(s) break the order of docs/layers.md", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
