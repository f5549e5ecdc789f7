// A skin's entry in a game's catalogue.
#pragma once

#include <memory>
#include <string>

#include "meta/skins/skin_unlock_type.h"

namespace halvane {

namespace engine {
class JsonReader;
class Sprite;
}  // namespace engine

// A game derives one record for each type of skin, and adds the look.
class SkinData {
public:
    virtual ~SkinData() = default;

    // The kind of object that wears it.
    virtual std::string Type() const = 0;

    std::string Id;             // unique within the game, and stored in the saves
    std::string LocalizedName;  // a text key
    // The sort key. Also the completed levels of a Level skin, the price of a Buy skin and the seconds of a Time skin.
    // The configured unlock order overwrites it when the skin's entity is made.
    mutable int UnlockOrder = 0;
    bool UnlockedByDefault = false;
    SkinUnlockType UnlockType = SkinUnlockType::Money;
    std::shared_ptr<const engine::Sprite> Icon;
    std::shared_ptr<const engine::Sprite> ProgressIconOverride;  // shown while its bar fills; may be null
};

using SkinDataPtr = std::shared_ptr<const SkinData>;

// The fields that all skins share.
void ReadJson(const engine::JsonReader& json, SkinData& skin);

}  // namespace halvane
