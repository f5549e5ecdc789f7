// Loading of named resources through one cache per type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/service.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace halvane {

class IAssetCache {
public:
    virtual ~IAssetCache() = default;

    // Null, with a warning in the log, when there is no such resource.
    virtual std::shared_ptr<const void> Load(bool cache, std::string_view name) = 0;
    virtual void Clear() = 0;

protected:
    static void WarnOfMissing(std::string_view name);
};

// Also remembers which names are missing.
template <class T>
class ResourcesAssetCache final : public IAssetCache {
public:
    std::shared_ptr<const void> Load(bool cache, std::string_view name) override {
        const auto found = cache ? _resources.find(name) : _resources.end();
        auto resource = found != _resources.end() ? found->second : engine::Resources::Instance().Load<T>(name);
        if (cache && found == _resources.end()) _resources.emplace(name, resource);
        if (!resource) WarnOfMissing(name);
        return resource;
    }

    void Clear() override { _resources.clear(); }

private:
    std::map<std::string, std::shared_ptr<const T>, std::less<>> _resources;
};

// The entry object owns the caches. While there is none, everything still loads but nothing is kept.
class Assets : public Service<Assets> {
public:
    // With `cache` the resource stays loaded until ClearCaches. Null when it is missing.
    template <class T>
    static std::shared_ptr<const T> Load(bool cache, std::string_view name) {
        Assets* const assets = TryInstance();
        if (!assets) return std::static_pointer_cast<const T>(ResourcesAssetCache<T>().Load(false, name));
        auto& typeCache = assets->_assetCaches[typeid(T)];
        if (!typeCache) typeCache = std::make_unique<ResourcesAssetCache<T>>();
        return std::static_pointer_cast<const T>(typeCache->Load(cache, name));
    }

    // A new node from the named template, as the last child of `parent` or as a root. Null when there is none.
    static engine::Node* Instantiate(bool cache, std::string_view name, engine::Node* parent = nullptr);

    // The same, giving the T on the new node. Null, and no node, when the template has none.
    template <class T>
    static T* Instantiate(bool cache, std::string_view name, engine::Node* parent = nullptr) {
        engine::Node* const node = Instantiate(cache, name, parent);
        T* const behaviour = node ? node->Get<T>() : nullptr;
        if (node && !behaviour) node->Destroy();
        return behaviour;
    }

    // For a template without which the app cannot go on: throws engine::ResourceError instead of giving null.
    template <class T>
    static T& InstantiateRequired(bool cache, std::string_view name, engine::Node* parent = nullptr) {
        if (T* const behaviour = Instantiate<T>(cache, name, parent)) return *behaviour;
        throw engine::ResourceError(name, "the template is missing or of the wrong kind");
    }

    static void ClearCaches();

private:
    std::map<std::type_index, std::unique_ptr<IAssetCache>> _assetCaches;
};

}  // namespace halvane
