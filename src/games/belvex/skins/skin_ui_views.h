// Views with which a template shows one of the game's skins.
#pragma once

#include "engine/canvas/image.h"
#include "games/belvex/skins/skin_records.h"

namespace halvane::belvex {

class SkinUiView : public engine::Behaviour {
public:
    virtual void SetSkin(const SkinData& skin) = 0;
};

// For one type of skin. A record of another type leaves it as it is.
template <class Record>
class SkinUiViewOf : public SkinUiView {
public:
    void SetSkin(const SkinData& skin) final {
        if (const auto* const record = dynamic_cast<const Record*>(&skin)) SetSkin(*record);
    }

    virtual void SetSkin(const Record& skin) = 0;
};

class MarbleSkinUiView final : public SkinUiViewOf<RingSkinData> {
public:
    explicit MarbleSkinUiView(engine::Image& icon) : _icon(&icon) {}

    using SkinUiViewOf::SetSkin;
    void SetSkin(const RingSkinData& skin) override { _icon->SetSprite(skin.Icon); }

private:
    engine::Image* _icon;
};

}  // namespace halvane::belvex
