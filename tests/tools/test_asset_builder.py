"""Runs tools/assets on small asset folders and looks at the bundles that it writes."""
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

from assetbuilder import icons  # noqa: E402
from assetbuilder.art import backdrops  # noqa: E402
from assetbuilder.art.svg import Canvas  # noqa: E402
from assetbuilder.audio import music, synth  # noqa: E402


class Building(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = folder / "assets"
        self.root = folder / "BundleAssets"

    def write(self, name, text):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        (self.source / name).write_text(text, encoding="utf-8")

    def build(self):
        return subprocess.run([sys.executable, TOOLS / "assets", "--source", self.source, "build", self.root],
                              capture_output=True, text=True, check=False)

    def entry(self, bundle, name):
        with zipfile.ZipFile(self.root / bundle) as archive:
            return archive.read(name)

    def manifest(self):
        lists = json.loads(self.entry("assetmanifest.asset.assetbundle", "assetmanifest.asset"))
        return dict(zip(lists["_keyList"], lists["_valueList"]))

    def asset(self, path, suffix=""):
        return self.entry(self.manifest()[path], "Assets/BundleAssets/" + path + suffix)

    def inodes(self):
        return {file.name: os.stat(file).st_ino for file in self.root.rglob("*") if file.is_file()}

    def test_assets_are_found_through_the_manifests(self):
        self.write("Recipes/a.recipes", "UI/Kit/box.png box raised #804020 size=40x30 border=6,4  # a comment\n"
                                        "Anim/Orc anim orc-head green size=32\n"
                                        '"Sound/Two words.mp3" sound click\n')
        self.write("Config/Language/zh.csv", "id,name")
        self.write("Widget/Dialog.xml", '<Image sprite="UI/Kit/box.png"/>')
        self.write("Panel/PanelOrc.xml", '<Dialog anim="Anim/Orc"/>')
        self.assertEqual(self.build().stderr, "")

        self.assertLessEqual({"Config/Language/zh.csv": "config/language.assetbundle",
                              "Widget/Dialog": "widget.assetbundle",
                              "Panel/PanelOrc.xml": "panel/panelorc.assetbundle",
                              "Sound/Two words.mp3": "sound.assetbundle"}.items(), self.manifest().items())
        needs = json.loads(self.entry("BundleAssets", "AssetBundleManifest"))["bundles"]
        self.assertEqual(needs["panel/panelorc.assetbundle"], ["anim/orc.assetbundle", "widget.assetbundle"])
        self.assertEqual(needs["widget.assetbundle"], ["ui/kit.assetbundle"])
        self.assertEqual(struct.unpack(">II", self.asset("UI/Kit/box.png")[16:24]), (80, 60))
        self.assertEqual(json.loads(self.asset("UI/Kit/box.png", ".meta")), {"scale": 2, "border": [6, 4, 6, 4]})
        frames = set(ElementTree.fromstring(self.asset("Anim/Orc")).get("textures").split())
        self.assertEqual({self.manifest()[frame] for frame in frames}, {"anim/orc.assetbundle"})
        self.assertEqual(len({self.asset(frame) for frame in frames}), len(frames))

    def test_only_what_changed_is_written_again(self):
        self.write("Recipes/a.recipes", "A/x.png svg dot.svg red\nB/x.png glyph oak\nC/x.png glyph oak\n")
        drawing = '<svg viewBox="0 0 8 8"><circle r="{}" fill="$mid"/></svg>'
        self.write("Art/dot.svg", drawing.format(4))
        self.build()
        before, picture = self.inodes(), self.asset("A/x.png")

        self.write("Art/dot.svg", drawing.format(6))
        self.build()
        self.assertEqual([name for name, inode in self.inodes().items() if inode != before[name]], ["a.assetbundle"])
        self.assertNotEqual(self.asset("A/x.png"), picture)

        (self.root / "b.assetbundle").unlink()
        self.build()
        self.assertTrue(self.asset("B/x.png"))

        self.write("Recipes/a.recipes", "B/x.png glyph oak\n")
        self.build()
        self.assertEqual(set(self.inodes()), {"b.assetbundle", "BundleAssets", "assetmanifest.asset.assetbundle"})

    def test_every_bad_line_is_reported_with_its_place(self):
        cases = [("A/a.png icon broadswrod gold", "did you mean: broadsword"),
                 ("A/b.png icon oak", "the palette is missing"),
                 ("A/c.png icon oak gold sise=3", "unknown option 'sise'"),
                 ("A/d.png icon oak gold size=big", "size=big"),
                 ("A/../../e.png icon oak gold", "not an asset path"),
                 ("A/f.png sound click", "ends in .mp3"),
                 ("A/g.png svg broken.svg", "Art/broken.svg")]
        self.write("Art/broken.svg", "<svg><g></svg>")
        self.write("Recipes/a.recipes", "\n".join(line for line, _ in cases))
        done = self.build()
        self.assertEqual(done.returncode, 1)
        self.assertFalse(self.root.exists())
        for number, ((_, complaint), line) in enumerate(zip(cases, done.stderr.splitlines(), strict=True), 1):
            self.assertIn(f"a.recipes:{number}: ", line)
            self.assertIn(complaint, line)


class Composing(unittest.TestCase):
    def test_sub_paths_start_where_relative_moves_lead(self):
        self.assertEqual(icons.outlines("m10 10l5-5h5zm1 2v3c0 0 0 0 4.5.5m1 1l2 2"),
                         ["M10.00 10.00l5-5h5z", "M11.00 12.00v3c0 0 0 0 4.5.5", "M16.50 16.50l2 2"])

    def test_every_theme_paints_the_same_scene_for_the_same_seed(self):
        for theme in backdrops.THEMES:
            first, again, other = (backdrops.paint(Canvas(128, 72), theme, seed) for seed in (1, 1, 2))
            self.assertTrue(first == again != other, theme)

    def test_a_loop_carries_its_last_note_over_to_its_start(self):
        note = synth.Note("bell", 0.9, 69, 0.2)
        straight, looped = synth.mix([note]), synth.mix([note], loop_length=1)
        self.assertEqual(len(looped), synth.RATE)
        self.assertEqual(looped[:100], straight[synth.RATE:synth.RATE + 100])

    def test_tunes_keep_to_their_scale_and_their_loop(self):
        for name, mood in music.MOODS.items():
            notes, length = music.compose(mood, 60, mood.tempo, seed=3)
            pitches = {note.pitch % 12 for note in notes if note.instrument not in ("drum", "snap")}
            self.assertLessEqual(pitches, set(mood.scale), name)
            self.assertLess(max(note.start for note in notes), length, name)


if __name__ == "__main__":
    unittest.main()
