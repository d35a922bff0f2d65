#!/usr/bin/python3
"""Checks the shape of src/: the folders' #include "folder/..." lines must form no cycle, each folder may
include only the folders ARCHITECTURE.md allows it, and only the shell may include the main window's
controller. Prints each folder's dependencies; exits 1 on a breach."""
import os
import re
import sys

src = sys.argv[1] if len(sys.argv) > 1 else "src"
architecture = sys.argv[2] if len(sys.argv) > 2 else os.path.join(src, os.pardir, "ARCHITECTURE.md")

# The allowed includes, from the picture in ARCHITECTURE.md ("folder -> a, b" lines; "everything" for all).
allowed = {}
with open(architecture, encoding="utf-8") as text:
    for line in text:
        rule = re.match(r"^([a-z]+)\s+->\s+(.*)$", line.strip())
        if rule:
            allowed[rule.group(1)] = {name.strip() for name in rule.group(2).split(",")} - {"(nothing)"}
hub = "shell/MainController.h"
include = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"')
depends = {}
breaches = []
for root, _, files in os.walk(src):
    folder = os.path.relpath(root, src).split(os.sep)[0]
    if folder == ".":
        continue
    depends.setdefault(folder, set())
    for name in files:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(root, name)
        with open(path, encoding="utf-8", errors="replace") as text:
            for line in text:
                found = include.match(line)
                if not found or found.group(1) == folder or not os.path.isdir(os.path.join(src, found.group(1))):
                    continue
                depends[folder].add(found.group(1))
                if hub in line and folder != "shell":
                    breaches.append(f"{path} includes {hub}")

# A folder that reaches itself through its dependencies closes a cycle.
def reaches(start, goal, seen):
    for nxt in depends.get(start, ()):
        if nxt == goal:
            return True
        if nxt not in seen:
            seen.add(nxt)
            if reaches(nxt, goal, seen):
                return True
    return False

for folder in sorted(depends):
    print(f"{folder:8} -> {', '.join(sorted(depends[folder])) or '(nothing)'}")
    if folder not in allowed:
        breaches.append(f"{folder} is not in the picture of ARCHITECTURE.md")
    elif "everything" not in allowed[folder]:
        for extra in sorted(depends[folder] - allowed[folder]):
            breaches.append(f"{folder} includes {extra}, which ARCHITECTURE.md does not allow it")
    if reaches(folder, folder, set()):
        breaches.append(f"{folder} is part of an include cycle")
for breach in breaches:
    print("BREACH:", breach)
sys.exit(1 if breaches else 0)
