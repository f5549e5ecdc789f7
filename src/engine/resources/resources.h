// Loading by name from the assets folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/service.h"

namespace halvane::engine {

// A resource that is there but cannot be used. The message names the file and the reason.
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string_view file, std::string_view reason)
        : std::runtime_error(std::string(file) + ": " + std::string(reason)) {}
};

class Resources : public Service<Resources> {
public:
    // A file in an earlier folder hides the same file in a later one.
    explicit Resources(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    // `file` is relative to the assets folder. Nothing for one that is missing, or whose name would leave the folder.
    std::optional<std::filesystem::path> Find(std::string_view file) const;
    // The whole content. ResourceError when it cannot be read, or holds more than kMostFileBytes.
    std::optional<std::string> ReadFile(std::string_view file) const;

    // Seven times the largest shipped file, a sound of 150 KB. A larger file is refused before a byte of it is read, as
    // quickly as a small malformed one; JSON at the bound takes about 0.1 s to read and parse (measured).
    static constexpr std::uintmax_t kMostFileBytes = 1 << 20;

    // The shared copy of a resource; null when it is missing, ResourceError when it is malformed. A type is loadable
    // when it has `static std::shared_ptr<const T> LoadResource(const Resources&, std::string_view name)`.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        Key key(typeid(T), name);
        if (const auto found = _loaded.find(key); found != _loaded.end()) {
            return std::static_pointer_cast<const T>(found->second);
        }
        std::shared_ptr<const T> resource = T::LoadResource(*this, name);
        if (resource) _loaded.emplace(std::move(key), resource);
        return resource;
    }

    // Drops every resource that nothing else refers to.
    void UnloadUnused();

private:
    using Key = std::pair<std::type_index, std::string>;

    std::vector<std::filesystem::path> _folders;
    std::map<Key, std::shared_ptr<const void>> _loaded;
};

}  // namespace halvane::engine
