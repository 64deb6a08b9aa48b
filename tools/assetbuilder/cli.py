"""The commands of tools/assets."""
import argparse
import sys
from pathlib import Path

from . import icons, sheet
from .build import build
from .errors import BuildError


def _build(arguments):
    if written := build(arguments.source, arguments.root):
        print(f"Packed {len(written)} bundles")


def _icons(arguments):
    found = {word: icons.search(word) for word in arguments.words}
    for word, names in found.items():
        print(f"{word}: {' '.join(names)}")
    if arguments.output:
        sheet.of_icons(dict.fromkeys(name for names in found.values() for name in names), arguments.output)


def _sheet(arguments):
    sheet.of_recipes(arguments.source, arguments.words, arguments.output, arguments.largest, arguments.frames)


def _parser():
    parser = argparse.ArgumentParser(prog="tools/assets", description="Builds and previews the game's assets.")
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parents[2] / "assets")
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("build", help="bring a bundle root up to date")
    command.add_argument("root", type=Path)
    command.set_defaults(run=_build)

    command = commands.add_parser("icons", help="list the icons whose names hold a word")
    command.add_argument("words", nargs="+")
    command.add_argument("-o", "--output", type=Path, help="also draw them into this PNG")
    command.set_defaults(run=_icons)

    command = commands.add_parser("sheet", help="draw the recipes whose path or file name holds a word")
    command.add_argument("words", nargs="+")
    command.add_argument("-o", "--output", type=Path, required=True)
    command.add_argument("--largest", type=int, default=512, help="shrink larger pictures to this size")
    command.add_argument("--frames", action="store_true", help="show every frame of an animation")
    command.set_defaults(run=_sheet)
    return parser


def main():
    arguments = _parser().parse_args()
    try:
        arguments.run(arguments)
    except (BuildError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0
