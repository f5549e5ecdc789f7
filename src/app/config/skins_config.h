// A game's catalogue of skins, and how the skin screen lays it out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/config/remote_config.h"

namespace halvane {

class SkinData;

struct SkinsOnPage {
    std::vector<std::string> SkinIds;  // in the order shown
};

struct SkinPage {
    std::string LocalizedName;  // the text key of its title
    std::string Type;           // the type of skin whose cost and selection it shows
    SkinsOnPage Skins;
};

using SkinPageList = std::vector<SkinPage>;

struct ISkinsConfig : SearchableConfigObject {
    virtual std::vector<std::shared_ptr<const SkinData>> GetSkins() const = 0;

    SkinPageList SkinPages;
};

}  // namespace halvane
