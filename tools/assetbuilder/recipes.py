"""Reads recipe files: one line an asset, `path kind word... option=value...`."""
import math
import re
import zlib

from .errors import BuildError

_COMMENT = re.compile(r"^\s*#.*|\s#(\s.*|$)")
_WORD = re.compile(r'"[^"]*"|\S+')
_ASSET_PATH = re.compile(r"[\w-]+(/[\w-][\w. -]*)+")
_REQUIRED = object()


class Recipe:
    """One line. Its kind takes the words in order and the options by name; whatever it leaves is a mistake."""

    def __init__(self, source, where, line):
        self.source = source
        self.where = where
        self.path, *rest = (word.strip('"') for word in _WORD.findall(line))
        self._words = [word for word in rest if "=" not in word]
        self._options = dict(word.split("=", 1) for word in rest if "=" in word)
        self._asked = set()

    def check_path(self, suffix):
        if not _ASSET_PATH.fullmatch(self.path):
            raise BuildError(f"'{self.path}' is not an asset path such as UI/Sprites/Coin/101.png")
        if not self.path.endswith(suffix):
            raise BuildError(f"the path of this kind of asset ends in {suffix}")

    def word(self, what, default=_REQUIRED):
        if self._words:
            return self._words.pop(0)
        if default is _REQUIRED:
            raise BuildError(f"the {what} is missing")
        return default

    def option(self, name, default=None):
        self._asked.add(name)
        return self._options.get(name, default)

    def numbers(self, name, default, counts):
        """An option of several numbers, written 160x120 or 8,4,8,4."""
        text = self.option(name)
        if text is None:
            return default
        try:
            values = [float(part) for part in re.split("[x,]", text)]
        except ValueError:
            values = []
        if len(values) not in counts or not all(map(math.isfinite, values)):
            raise BuildError(f"{name}={text} should be {' or '.join(map(str, counts))} number(s)")
        return values

    def number(self, name, default):
        return self.numbers(name, [default], (1,))[0]

    def positive(self, name, default):
        value = self.number(name, default)
        if value <= 0:
            raise BuildError(f"{name} must be above 0")
        return value

    def flag(self, name, default=False):
        return self.option(name, "yes" if default else "no") in ("yes", "true", "1")

    def size(self, *default):
        values = self.numbers("size", default, (1, 2))
        if min(values) <= 0:
            raise BuildError("size must be above 0")
        return values[0], values[-1]

    def seed(self):
        """Decides everything random in the asset; without the option, each path gets its own."""
        return zlib.crc32(self.option("seed", self.path).encode())

    def check_all_used(self):
        if self._words:
            raise BuildError(f"unexpected word '{self._words[0]}'")
        for name in self._options.keys() - self._asked:
            raise BuildError(f"unknown option '{name}'; this kind takes: {', '.join(sorted(self._asked))}")


def read_all(source):
    """The recipes of every file under `source`/Recipes, in file and line order."""
    for file in sorted((source / "Recipes").glob("*.recipes")):
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if line := _COMMENT.sub("", line).strip():
                yield Recipe(source, f"{file}:{number}", line)
