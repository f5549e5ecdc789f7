// The level provider of a game with skins. While a Progress skin is left to earn, a win opens
// "<game> LevelCompleteSkinPopup" in place of the plain popup; a chest that is ready comes before either.
#pragma once

#include "meta/level/abstract_default_level_provider.h"

namespace halvane {

class AbstractDefaultSkinLevelProvider : public AbstractDefaultLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int level) override;

protected:
    void OpenDefaultCompletePopup(std::string popup) override;
};

}  // namespace halvane
