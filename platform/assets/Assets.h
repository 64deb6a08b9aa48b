// Loading by path for platform code, which knows nothing of where assets are stored.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

// An asset as it is stored. Any type becomes loadable by having
//     static std::shared_ptr<const T> Decode(const AssetData&);
// which may load other assets, and throws or returns null when the data is not a T.
struct AssetData {
    std::string path;
    std::string bundle;  // assets of one bundle are unloaded together
    std::string bytes;
    std::string meta;  // the sibling "<path>.meta", or empty
};

// A loadable type with the type erased, so that it can pass through an interface.
struct AssetType {
    const std::type_info* id;
    std::shared_ptr<const void> (*decode)(const AssetData&);

    template <class T>
    static AssetType Of() {
        return {&typeid(T), [](const AssetData& data) -> std::shared_ptr<const void> { return T::Decode(data); }};
    }
};

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // Null when the asset is missing or broken.
    virtual std::shared_ptr<const void> Load(const std::string& path, AssetType type) = 0;
};

namespace Assets {

// The source is not owned; null takes it away.
void SetSource(AssetSource* source);
AssetSource* source();

std::shared_ptr<const void> Load(const std::string& path, AssetType type);

// Null, and a log line that names the path, when the asset is missing or broken.
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    return std::static_pointer_cast<const T>(Load(path, AssetType::Of<T>()));
}

}  // namespace Assets
