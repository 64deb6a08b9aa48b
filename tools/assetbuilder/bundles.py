"""Groups assets into bundles, adds the two manifests and writes the zip files that changed."""
import io
import re
import zipfile
from collections import defaultdict

from . import cache
from .content import BUNDLE_SUFFIX, json_literal

_ASSET_MANIFEST = "assetmanifest.asset"
_PATH_IN_TEMPLATE = re.compile(r"[\w-]+(?:/[\w.-]+)+")
_ELEMENT = re.compile(r"<(\w+)")


def _bundles_named_by(template, assets):
    text = template.content.read().decode(errors="replace")
    paths = _PATH_IN_TEMPLATE.findall(text)
    paths += [f"UI/Sprites/{short}.png" for short in paths] + ["Widget/" + name for name in _ELEMENT.findall(text)]
    return {assets[path].bundle for path in paths if path in assets} - {template.bundle}


def plan(assets):
    """The entries of every file under the bundle root."""
    files = defaultdict(dict)
    dependencies = {asset.bundle: set() for asset in assets.values()}
    paths = sorted(assets)
    for asset in map(assets.get, paths):
        files[asset.bundle].update(asset.entries())
        if asset.is_template:
            dependencies[asset.bundle] |= _bundles_named_by(asset, assets)
    files[_ASSET_MANIFEST + BUNDLE_SUFFIX][_ASSET_MANIFEST] = json_literal(
        {"_keyList": paths, "_valueList": [assets[path].bundle for path in paths]})
    files["BundleAssets"]["AssetBundleManifest"] = json_literal(
        {"bundles": {name: sorted(dependencies[name]) for name in sorted(dependencies)}})
    return files


def fingerprint(entries):
    return cache.digest("\n".join(f"{name} {content.key}" for name, content in entries.items()))


def write(file, entries):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_STORED) as archive:
        for name, content in entries.items():
            archive.writestr(zipfile.ZipInfo(name), content.read())  # undated, so equal input gives equal bytes
    cache.write_atomically(file, packed.getvalue())
