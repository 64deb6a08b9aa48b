"""What an asset is made of: bytes at hand, or work whose result the cache keeps under a key."""
import functools
import json
from dataclasses import dataclass
from pathlib import PurePosixPath

from . import cache

BUNDLE_SUFFIX = ".assetbundle"


@dataclass
class Literal:
    data: bytes

    @functools.cached_property
    def key(self):
        return cache.digest(self.data)

    def is_ready(self):
        return True

    def read(self):
        return self.data


class Rendered:
    """Content that is slow to make. A subclass gives `key`, which covers all that decides it, and `render`."""

    def is_ready(self):
        return cache.path_of(self.key).exists()

    def prepare(self):
        if not self.is_ready():  # another builder may have made it while this one was queueing
            cache.write_atomically(cache.path_of(self.key), self.render())

    def read(self):
        return cache.path_of(self.key).read_bytes()


@dataclass
class Picture(Rendered):
    svg: str

    @functools.cached_property
    def key(self):
        return cache.digest(self.svg)

    def render(self):
        return cache.run_tool(["rsvg-convert", "--format=png", "--unlimited"], self.svg.encode())


@dataclass
class Asset:
    path: str
    content: object
    meta: dict = None  # a sprite's scale and nine-slice border
    bundle: str = ""  # by default, the one of its folder
    is_template: bool = False
    where: str = ""

    def __post_init__(self):
        self.bundle = (self.bundle or str(PurePosixPath(self.path).parent)).lower() + BUNDLE_SUFFIX

    def entries(self):
        """The files that stand for the asset in its bundle, by name."""
        name = "Assets/BundleAssets/" + self.path
        yield name, self.content
        if self.meta:
            yield name + ".meta", json_literal(self.meta)


def json_literal(value):
    return Literal(json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())
