"""Brings a bundle root up to date with the assets folder."""
import json
from pathlib import Path

from . import bundles, cache, catalogue, workers


def _inputs_fingerprint(source):
    files = [*source.rglob("*"), *Path(__file__).parent.rglob("*.py")]
    stats = ((file, file.stat()) for file in sorted(files) if file.is_file())
    return cache.digest("\n".join(f"{file} {stat.st_mtime_ns} {stat.st_size}" for file, stat in stats))


def _read_record(file):
    try:
        return json.loads(file.read_bytes())
    except (OSError, ValueError):
        return {"inputs": "", "files": {}}


def build(source, root):
    """Returns the names of the files that it wrote."""
    record_file = root.with_name(root.name + ".json")
    record = _read_record(record_file)
    present = {name: fingerprint for name, fingerprint in record["files"].items() if (root / name).exists()}
    inputs = _inputs_fingerprint(source)
    if inputs == record["inputs"] and present == record["files"]:
        return []

    assets = catalogue.collect(source)
    files = bundles.plan(assets)
    wanted = {name: bundles.fingerprint(entries) for name, entries in files.items()}
    stale = [name for name in files if present.get(name) != wanted[name]]
    workers.prepare(asset for asset in assets.values() if asset.bundle in stale)

    # Forget the stale files first: a run that is cut short must not leave them looking current.
    cache.write_atomically(record_file, json.dumps({"inputs": "", "files": present | dict.fromkeys(stale)}).encode())
    for name in stale:
        bundles.write(root / name, files[name])
    for name in present.keys() - wanted.keys():
        (root / name).unlink()
    cache.write_atomically(record_file, json.dumps({"inputs": inputs, "files": wanted}).encode())
    return stale
