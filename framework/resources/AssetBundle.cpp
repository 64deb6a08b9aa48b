#include "framework/resources/AssetBundle.h"

#include <zip.h>

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Framework::Bundle {

namespace {

constexpr const char* kAssetFolder = "Assets/BundleAssets/";
// A damaged directory can claim any size.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::optional<std::string> ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    if (entry.size > kLargestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    if (zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& root, const std::string& name) {
    // A name from the manifest must not reach files outside the bundle root.
    if (!Files::StaysInside(name)) {
        Log::Warning("bundle {0} lies outside the bundle root", name);
        return nullptr;
    }
    const std::string file = (root / name).string();
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        // A damaged file is named, or corrupt game data would pass for a bundle that was simply not shipped.
        if (error != ZIP_ER_NOENT) Log::Warning("can't open bundle {0}: {1}", file, ErrorText(error));
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = name;
    bundle->_archive.reset(archive, zip_discard);
    return bundle;
}

std::optional<std::string> AssetBundle::Read(const std::string& entry) const {
    zip_stat_t found;
    if (zip_stat(_archive.get(), entry.c_str(), 0, &found) != 0) return std::nullopt;
    auto bytes = ReadEntry(_archive.get(), found);
    if (!bytes) Log::Warning("{0} in bundle {1} is damaged", entry, _name);
    return bytes;
}

std::shared_ptr<const void> AssetBundle::Load(const std::string& assetPath, AssetType type) {
    // The entry is null while its asset is being decoded, which ends a chain of assets that leads back to it.
    const auto [entry, isNew] = _assets.try_emplace({assetPath, *type.id});
    if (isNew) entry->second = Decode(assetPath, type);
    return entry->second;
}

void AssetBundle::FreeUnused() {
    // Until none is left, as a template that goes lets go of its pictures.
    while (std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::shared_ptr<const void> AssetBundle::Decode(const std::string& assetPath, AssetType type) const {
    auto bytes = Read(kAssetFolder + assetPath);
    if (!bytes) return nullptr;
    const AssetData data{assetPath, _name, std::move(*bytes), Read(kAssetFolder + assetPath + ".meta").value_or("")};
    std::shared_ptr<const void> asset;
    Guarded("asset " + assetPath, [&] { asset = type.decode(data); });
    return asset;
}

}  // namespace Framework::Bundle
