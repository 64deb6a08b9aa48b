"""The one failure that the builder reports to its user."""
import difflib


class BuildError(Exception):
    """Something that the author of an asset can mend; shown without a traceback."""


def unknown(what, name, known):
    """The error for a name that is not among `known`, offering the nearest ones, or all when they are few."""
    known = list(known)
    if len(known) <= 50:
        return BuildError(f"unknown {what} '{name}'; choose from: {', '.join(known)}")
    words = set(name.split("-"))
    near = difflib.get_close_matches(name, known, 4, 0.7)
    near += [other for other in known if words & set(other.split("-")) and other not in near][:8]
    return BuildError(f"unknown {what} '{name}'" + (f"; did you mean: {', '.join(near)}" if near else ""))


def choose(what, name, table):
    if name not in table:
        raise unknown(what, name, table)
    return table[name]
