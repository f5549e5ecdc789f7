// The player's balance, which all games share. To add to it, see currency_requests.h; spending replaces Currency.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// For a game's feature tree, after the system that sets the Config component CurrencyConfig. The balance stays between
// 0 and the largest int.
class CurrencyFeature : public ecs::Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};

}  // namespace halvane
