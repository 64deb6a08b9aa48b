/*
 * Builds real bundles as zip files in a temporary folder and loads assets from them through the
 * manager. The fixture writes the bundle manifest, three bundles and the asset manifest that maps
 * each asset to its bundle. Tests may add, damage or delete files before Start, which creates a
 * new loader and initialises the manager with it. Results are checked through the loaded assets
 * and the exact log.
 */
#include "framework/resources/ResourceManager.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "framework/resources/ResourceLoader.h"
#include "platform/graphics/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace {

using Entries = std::map<std::string, std::string>;

constexpr const char* kResident = "ui/sprites/common.assetbundle";

// An asset whose content is the path of another.
struct Link {
    std::shared_ptr<const Link> next;

    static std::shared_ptr<const Link> Decode(const AssetData& data) {
        return std::make_shared<Link>(Assets::Load<Link>(data.bytes));
    }
};

class ResourceManagerTest : public testing::Test {
protected:
    ResourceManagerTest() {
        // Bundles a and b depend on each other, so opening either one has to cope with a circle.
        WriteZip("BundleAssets", {{"AssetBundleManifest", R"({"bundles": {"a": ["b"], "b": ["a"]}})"}});
        AddBundle("a", {{"Config/One.csv", "\xEF\xBB\xBFone"}, {"Two.csv", "two"}, {"Ping", "Pong"}});
        AddBundle("b", {{"Three.csv", "the third text"}, {"Pong", "Ping"}});
        AddBundle(kResident, {{"Frame.png", PlainPng({40, 20}, Color::red)},
                              {"Frame.png.meta", R"({"scale": 2, "border": [1, 2, 3, 4]})"}});
    }

    void WriteZip(const std::string& name, const Entries& entries, const std::string& prefix = "") const {
        Files::MakeFolder((root / name).parent_path());
        zip_t* archive = zip_open((root / name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [entry, bytes] : entries) {
            // The source only points at the bytes, and zip_close is what reads them, so entries
            // must stay alive until then. Storing without compression keeps the text readable in
            // the file, which lets a test find and change a letter.
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            zip_set_file_compression(archive, zip_file_add(archive, (prefix + entry).c_str(), source, 0), ZIP_CM_STORE,
                                     0);
        }
        zip_close(archive);
    }

    // Writes the asset manifest anew with everything added so far. Call it before Start for the
    // new bundle to be known.
    void AddBundle(const std::string& name, const Entries& assets) {
        WriteZip(name, assets, "Assets/BundleAssets/");
        for (const auto& asset : assets) _manifest.assetManifestDict[asset.first] = name;
        WriteZip("assetmanifest.asset.assetbundle", {{"assetmanifest.asset", _manifest.Serialize()}});
    }

    void Start() {
        loader = std::make_shared<ResourceLoader>(root / "");
        manager.Init(loader);
    }

    // Puts name and text into one string: Config/One.csv gives One:one, without folder, extension
    // or byte order mark.
    std::string TextOf(const std::string& path) {
        const auto asset = manager.LoadAsset<TextAsset>(path);
        return asset ? asset->name + ":" + asset->text : "nothing";
    }

    LogCapture log;
    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    std::filesystem::path root = folder / "BundleAssets";
    ResourceManager manager;
    std::shared_ptr<ResourceLoader> loader;

private:
    AssetManifest _manifest;
};

TEST_F(ResourceManagerTest, ABundleIsOpenedOnceWithWhatItDependsOn) {
    Start();
    EXPECT_EQ(TextOf("Config/One.csv"), "One:one");
    // With both files gone, the next two texts can only come from bundles that are already open.
    // Bundle b was opened as a dependency of a, before any asset of its own was asked for.
    std::filesystem::remove(root / "a");
    std::filesystem::remove(root / "b");
    EXPECT_EQ(TextOf("Two.csv"), "Two:two");
    EXPECT_EQ(TextOf("Three.csv"), "Three:the third text");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceManagerTest, OnlyResidentBundlesOutlastAStateChange) {
    Start();
    const SpritePtr frame = Assets::Load<Sprite>("Frame.png");
    ASSERT_TRUE(frame);
    // The picture is 40 by 20 pixels and its scale is 2, which gives 20 by 10.
    EXPECT_EQ(frame->size, Vec2(20, 10));
    EXPECT_EQ(frame->border, (Insets{1, 2, 3, 4}));
    // A weak pointer does not keep the text alive, so it shows whether the manager still holds it.
    const std::weak_ptr<const TextAsset> text = manager.LoadAsset<TextAsset>("Two.csv");
    EXPECT_FALSE(text.expired());

    manager.UnlockAssets();
    EXPECT_TRUE(text.expired());
    EXPECT_FALSE(loader->IsLoaded("b"));
    EXPECT_EQ(manager.LoadAsset<Sprite>("Frame.png"), frame);
    // The bundle was closed by the state change and is opened again on demand.
    EXPECT_EQ(TextOf("Two.csv"), "Two:two");
}

TEST_F(ResourceManagerTest, ADecoderMayLoadOtherAssetsEvenInACircle) {
    Start();
    const auto ping = manager.LoadAsset<Link>("Ping");
    ASSERT_TRUE(ping && ping->next);
    // Ping loads Pong, which asks for Ping while that is still being decoded. The inner request
    // gives null, which ends the circle after two links.
    EXPECT_FALSE(ping->next->next);
}

TEST_F(ResourceManagerTest, WhatIsMissingDamagedOrOutsideTheRootIsNamedInTheLog) {
    // This bundle and the next really exist outside the root, so their assets fail because of
    // where they lie and not because a file is absent.
    AddBundle("../outside", {{"Above.csv", "secret"}});
    AddBundle(folder / "absolute", {{"Absolute.csv", "secret"}});
    AddBundle("cut", {{"Cut.csv", "cut"}});
    // A zip file keeps its directory at the end, so cutting it to 40 bytes makes it impossible to
    // open.
    std::filesystem::resize_file(root / "cut", 40);
    AddBundle("gone", {{"Gone.csv", "gone"}});
    std::filesystem::remove(root / "gone");
    std::string flipped = Files::Read(root / "b").value();
    // Changes one stored letter but not the checksum, so the bundle still opens and only reading
    // this entry fails.
    flipped[flipped.find("third")] = 'T';
    Files::WriteAtomically(root / "b", flipped);
    Start();

    for (const std::string path :
         {"Absent.csv", "../BundleAssets/a", "Above.csv", "Absolute.csv", "Cut.csv", "Gone.csv", "Three.csv"}) {
        EXPECT_EQ(TextOf(path), "nothing");
        EXPECT_TRUE(log.Has("load asset error " + path)) << path;
    }
    EXPECT_TRUE(log.Has("BundleAssets/cut"));
    // A bundle file that is simply absent gets no line of its own.
    EXPECT_FALSE(log.Has("BundleAssets/gone"));
    // A text is no picture, so the load fails, yet the same path must still load as text
    // afterwards.
    EXPECT_FALSE(manager.LoadAsset<Sprite>("Two.csv"));
    EXPECT_EQ(TextOf("Two.csv"), "Two:two");
}

TEST_F(ResourceManagerTest, WithoutALoaderOrAManifestNothingLoads) {
    EXPECT_EQ(TextOf("Two.csv"), "nothing");
    // One key without a value makes the asset manifest unusable.
    WriteZip("assetmanifest.asset.assetbundle",
             {{"assetmanifest.asset", R"({"_keyList": ["Two.csv"], "_valueList": []})"}});
    Start();
    EXPECT_EQ(TextOf("Two.csv"), "nothing");
    // A list where an object is expected spoils the bundle manifest; after that the file is
    // removed altogether. Both cases log the same line, hence the pair at the end of the expected
    // log.
    WriteZip("BundleAssets", {{"AssetBundleManifest", "[]"}});
    Start();
    std::filesystem::remove(root / "BundleAssets");
    Start();
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"loader is null", "can't load asset manifest", "asset manifest is null",
                                        "load asset error Two.csv", "can't load bundle manifest",
                                        "can't load bundle manifest"}));
}

}  // namespace
