// Queries over the skin entities of the running game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "contexts/fwd.h"
#include "engine/core/service.h"
#include "meta/skins/skin_data.h"

namespace halvane {

// Lists come by unlock order, ties as in the catalogue. Asked for as a subclass of SkinData, a record of another class
// throws std::bad_cast. The entry object owns the instance, which only remembers the configured unlock order.
class SkinService : public Service<SkinService> {
public:
    template <class T = SkinData>
    using List = std::vector<std::shared_ptr<const T>>;
    using Filter = std::function<bool(GameEntity& skin)>;

    // In order of first appearance.
    static std::vector<std::string> GetSkinTypes();

    template <class T = SkinData>
    static List<T> GetLockedSkins(std::string_view skinType, SkinUnlockType unlockType) {
        return As<T>(Select(false, unlockType, OfType(skinType)));
    }

    template <class T = SkinData>
    static List<T> GetLockedSkins(SkinUnlockType unlockType, const Filter& filter = {}) {
        return As<T>(Select(false, unlockType, filter));
    }

    // Ties come in the given order, and unknown ids are skipped.
    static List<> GetLockedSkins(const std::vector<std::string>& skinIds, SkinUnlockType unlockType);

    template <class T = SkinData>
    static List<T> GetUnlockedSkins(std::string_view skinType, SkinUnlockType unlockType) {
        return As<T>(Select(true, unlockType, OfType(skinType)));
    }

    // The id's place in the config's SkinUnlockOrder, or -1. The first order that is read holds for the whole run.
    static int GetSkinUnlockOrder(std::string_view skinId);

    // Puts the skin in use for its type. It does not mark it seen.
    static void SelectSkin(const SkinData& skin);

private:
    static Filter OfType(std::string_view skinType);
    static List<> Select(bool unlocked, SkinUnlockType unlockType, const Filter& filter);

    template <class T>
    static List<T> As(const List<>& skins) {
        List<T> converted;
        for (const SkinDataPtr& skin : skins) converted.emplace_back(skin, &dynamic_cast<const T&>(*skin));
        return converted;
    }

    std::vector<std::string> _unlockOrder;
};

}  // namespace halvane
