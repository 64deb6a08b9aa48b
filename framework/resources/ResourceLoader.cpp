/*
 * Finds assets by path in bundle files below one root. The constructor reads two manifests: one
 * gives the bundle of an asset path, the other the bundles that a bundle depends on. Load goes
 * from path to bundle to decoded asset, opening and caching bundles on the way. The unloading
 * methods thin out that cache, and UnloadAssets and FreeUnusedBeside spare the resident bundles.
 */
#include "framework/resources/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include "framework/core/Const.h"
#include "platform/base/Log.h"

namespace Framework {

namespace {

// The shared sprite sheets and the heroes' animations, which nearly every game state shows.
constexpr std::string_view kResidentBundles[] = {
    "ui/sprites/common.assetbundle",     "ui/sprites/coin.assetbundle",        "ui/sprites/fushi.assetbundle",
    "ui/sprites/hero.assetbundle",       "anim/101nvwu.assetbundle",           "anim/102mosheshou.assetbundle",
    "anim/103wanglingfashi.assetbundle", "anim/104mushi.assetbundle",          "anim/105moshushi.assetbundle",
    "anim/106lieyandeluyi.assetbundle",  "anim/107lianjingshushi.assetbundle", "anim/108zhanshi.assetbundle",
    "anim/109daozei.assetbundle",        "anim/110lieren.assetbundle",         "anim/111shengqishi.assetbundle",
    "anim/112fengbaodeluyi.assetbundle", "anim/113jiuxian.assetbundle",        "anim/114tanxianjia.assetbundle"};

// Compares the full name, folder and extension included: "ui/sprites/hero.assetbundle" matches,
// "hero.assetbundle" does not.
bool IsResident(std::string_view bundleName) {
    return std::ranges::find(kResidentBundles, bundleName) != std::end(kResidentBundles);
}

// A path whose last part is the folder's own name, also when it was given as "BundleAssets/" or ".".
std::filesystem::path NamedFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The appended empty part ensures a trailing slash, which parent_path then strips: in /game,
    // both "BundleAssets" and "BundleAssets/" give /game/BundleAssets, and "." gives /game.
    return (std::filesystem::absolute(folder, error) / "").lexically_normal().parent_path();
}

}  // namespace

ResourceLoader::ResourceLoader(const std::filesystem::path& assetRoot) : _assetRoot(NamedFolder(assetRoot)) {
    // Without the bundle manifest the asset manifest is not even tried, and Load then returns null
    // for every path.
    if (!ReadBundleManifest())
        Log::Info("can't load bundle manifest");
    else if (!ReadAssetManifest())
        Log::Info("can't load asset manifest");
}

bool ResourceLoader::ReadBundleManifest() {
    // The bundle manifest sits in a bundle named after the root folder itself, such as
    // BundleAssets/BundleAssets, which is why the root needs a proper last part.
    const auto bundle = AssetBundle::Open(_assetRoot, _assetRoot.filename().string());
    if (!bundle) return false;
    try {
        nlohmann::json::parse(bundle->Read("AssetBundleManifest").value_or("")).at("bundles").get_to(_bundleManifest);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool ResourceLoader::ReadAssetManifest() {
    const auto bundle = AssetBundle::Open(_assetRoot, std::string(Const::ASSET_MANIFEST_NAME) + BUNDLE_VARIANT);
    if (bundle) _assetManifest = AssetManifest::Parse(bundle->Read(Const::ASSET_MANIFEST_NAME).value_or(""));
    return _assetManifest.has_value();
}

std::shared_ptr<const void> ResourceLoader::Load(const std::string& assetPath, AssetType type) {
    if (!_assetManifest) {
        Log::Info("asset manifest is null");
        return nullptr;
    }
    const auto entry = _assetManifest->assetManifestDict.find(assetPath);
    if (entry == _assetManifest->assetManifestDict.end()) return nullptr;
    const auto bundle = LoadAssetBundle(entry->second);
    return bundle ? bundle->Load(assetPath, type) : nullptr;
}

std::shared_ptr<AssetBundle> ResourceLoader::LoadAssetBundle(const std::string& bundleName) {
    if (const auto cached = _bundleDict.find(bundleName); cached != _bundleDict.end()) return cached->second;
    auto bundle = AssetBundle::Open(_assetRoot, bundleName);
    // A failed open is not cached, so the next request tries the file again.
    if (!bundle) return nullptr;

    // Cached before its dependencies are loaded, so that a cycle of them ends.
    _bundleDict[bundleName] = bundle;
    // The results are ignored, so a dependency that can't be opened does not fail this bundle.
    if (const auto listed = _bundleManifest.find(bundleName); listed != _bundleManifest.end())
        for (const std::string& dependency : listed->second) LoadAssetBundle(dependency);
    return bundle;
}

// Drops only the loader's own reference, also for a resident bundle; assets already handed out
// live on with their holders.
void ResourceLoader::UnloadAsset(const std::string& name, bool /*unloadAllLoadedObjects*/) { _bundleDict.erase(name); }

void ResourceLoader::UnloadAssets() {
    std::erase_if(_bundleDict, [](const auto& entry) { return !IsResident(entry.first); });
}

void ResourceLoader::FreeUnusedBeside(const std::string& assetPath) {
    if (!Contains(assetPath)) return;
    const auto bundle = _bundleDict.find(_assetManifest->assetManifestDict.at(assetPath));
    // Only a bundle that is already open is thinned out; resident ones keep even the assets that
    // nobody uses.
    if (bundle != _bundleDict.end() && !IsResident(bundle->first)) bundle->second->FreeUnused();
}

}  // namespace Framework
