/*
 * Keeps one process-wide pointer to the asset source and forwards loads to it; with none set, a
 * load logs a warning and gives null.
 */
#include "platform/assets/Assets.h"

#include "platform/base/Log.h"

namespace {
AssetSource* currentSource = nullptr;
}

void Assets::SetSource(AssetSource* source) { currentSource = source; }

AssetSource* Assets::source() { return currentSource; }

std::shared_ptr<const void> Assets::Load(const std::string& path, AssetType type) {
    if (currentSource) return currentSource->Load(path, type);
    Log::Warning("no asset source to load {0} from", path);
    return nullptr;
}
