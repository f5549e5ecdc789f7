/*
 * Creates nodes from loaded templates, logs missing resources and empties the caches.
 */
#include "util/assets/assets.h"

#include "engine/scene/template.h"
#include "util/logging/logger.h"

namespace halvane {

void IAssetCache::WarnOfMissing(std::string_view name) {
    Logger("ResourcesAssetCache").Warn("Loaded {} but was null", name);
}

engine::Node* Assets::Instantiate(bool cache, std::string_view name, engine::Node* parent) {
    const auto source = Load<engine::Template>(cache, name);
    return source ? &source->Instantiate(parent) : nullptr;
}

void Assets::ClearCaches() {
    Assets* const assets = TryInstance();
    // Without an instance nothing was kept, so there is nothing to clear.
    if (!assets) return;
    // A resource that others still hold by shared pointer outlives this.
    for (const auto& [type, cache] : assets->_assetCaches) cache->Clear();
    assets->_assetCaches.clear();
}

}  // namespace halvane
