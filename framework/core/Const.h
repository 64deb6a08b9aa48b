// The framework's constants for the asset bundles.
#pragma once

#include <string>

#include "platform/storage/Application.h"

namespace Framework {

struct Const {
    static std::string ASSET_BUNDLE_ROOT_PATH() { return (Application::assetFolder() / "BundleAssets").string(); }
    static constexpr const char* ASSET_MANIFEST_NAME = "assetmanifest.asset";
};

}  // namespace Framework

using Framework::Const;
