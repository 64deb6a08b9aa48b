"""Renders what the cache lacks, on every core."""
import concurrent.futures

from .errors import BuildError

_PROGRESS_STEP = 250


def prepare(assets):
    missing = {asset.content.key: asset for asset in assets if not asset.content.is_ready()}
    if not missing:
        return
    # Music takes longest, so it starts first.
    queue = sorted(missing.values(), key=lambda asset: not asset.path.endswith(".mp3"))
    errors = set()
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = [(asset, pool.submit(asset.content.prepare)) for asset in queue]
        for done, (asset, job) in enumerate(jobs, 1):
            try:
                job.result()
            except BuildError as error:
                errors.add(f"{asset.where}: {error}")
            if done % _PROGRESS_STEP == 0:
                print(f"Rendered {done} of {len(jobs)} assets", flush=True)
    if errors:
        raise BuildError("\n".join(sorted(errors)))
