"""The icon set: installed on first use, looked up by name, and taken apart into closed outlines."""
import base64
import fcntl
import functools
import hashlib
import json
import re
import tarfile
import tempfile
from pathlib import Path

from . import cache
from .errors import BuildError, choose

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
SHA512 = "/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="
GRID = 512  # every icon is drawn on a square of this side

_COMMAND = re.compile(r"([a-df-zA-DF-Z])([^a-df-zA-DF-Z]*)")
_NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_ARGUMENT_COUNT = {"m": 2, "l": 2, "t": 2, "s": 4, "q": 4, "c": 6, "a": 7, "h": 1, "v": 1}


def _download():
    print(f"Installing {PACKAGE}@{VERSION}", flush=True)
    with tempfile.TemporaryDirectory() as scratch:
        cache.run_tool(["npm", "pack", "--ignore-scripts", f"{PACKAGE}@{VERSION}"], cwd=scratch)
        archive = next(Path(scratch).glob("*.tgz"))
        if base64.b64encode(hashlib.sha512(archive.read_bytes()).digest()).decode() != SHA512:
            raise BuildError(f"{PACKAGE}@{VERSION} does not match its pinned checksum")
        with tarfile.open(archive) as package:
            return package.extractfile("package/icons.json").read()


@functools.cache
def load():
    """Every icon's markup by name."""
    file = cache.folder() / f"game-icons-{VERSION}.json"
    if not file.exists():
        file.parent.mkdir(parents=True, exist_ok=True)
        with open(file.with_suffix(".lock"), "w", encoding="utf-8") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not file.exists():
                cache.write_atomically(file, _download())
    return {name: icon["body"] for name, icon in json.loads(file.read_bytes())["icons"].items()}


def search(word):
    return [name for name in load() if word in name]


def path_data(name):
    return re.search(r' d="([^"]*)"', choose("icon", name, load())).group(1)


@functools.cache
def outlines(data):
    """Splits path data into its sub-paths, each starting at an absolute point, so that holes can be filled."""
    parts = []
    x = y = 0.0
    start = (x, y)
    for letter, text in _COMMAND.findall(data):
        command = letter.lower()
        if command == "z":
            x, y = start
            parts[-1] += "z"
            continue
        words = _NUMBER.findall(text)
        step = _ARGUMENT_COUNT[command]
        for end in range(step, len(words) + 1, step):
            origin_x, origin_y = (x, y) if letter.islower() else (0.0, 0.0)
            if command != "v":
                x = origin_x + float(words[end - 1 if command == "h" else end - 2])
            if command != "h":
                y = origin_y + float(words[end - 1])
            if command == "m" and end == step:
                start = (x, y)
        if command == "m":
            lines = ("l" if letter.islower() else "L") + " ".join(words[2:]) if words[2:] else ""
            parts.append(f"M{start[0]:.2f} {start[1]:.2f}{lines}")
        else:
            parts[-1] += letter + text
    return parts
