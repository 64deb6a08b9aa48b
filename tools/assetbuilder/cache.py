"""The user's cache of rendered files, named by content and shared by every checkout and build folder."""
import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from .errors import BuildError


def folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmora"


def digest(data):
    return hashlib.sha256(data if isinstance(data, bytes) else data.encode()).hexdigest()[:32]


def path_of(key):
    return folder() / "rendered" / key[:2] / key


def write_atomically(path, data):
    """Readers, and builders racing for the same file, see the old content or the new and never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".partial-")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def run_tool(command, data=b"", cwd=None):
    """Pipes `data` through a program and returns what it writes."""
    try:
        done = subprocess.run(command, input=data, capture_output=True, cwd=cwd, check=False)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed; run tools/install-packages.sh") from None
    if done.returncode != 0:
        raise BuildError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
