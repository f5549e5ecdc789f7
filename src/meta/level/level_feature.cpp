/*
 * Assembles the level flow from its systems and sub-features in one constructor, and attaches the
 * link processor to the app's list. The order of the Add calls matters, because later systems read
 * what earlier ones load or set.
 */
#include "meta/level/level_feature.h"

#include "meta/currency/win_reward.h"
#include "meta/level/level_end_systems.h"
#include "meta/level/level_hint_feature.h"
#include "meta/level/level_link_processor.h"
#include "meta/level/level_start_systems.h"
#include "meta/level/level_statistics.h"
#include "meta/level/level_user_data.h"

namespace halvane {

LevelFeature::LevelFeature(Contexts& contexts)
    : _linkProcessor(std::make_unique<DynamicLinkProcessorSystem<LevelDynamicLinkProcessor>>(contexts)) {
    contexts.app.dynamicLinkSystems().value->Attach(*_linkProcessor);

    // The provider is set and the saves are read before the provider initialises and the first level starts.
    AddLevelUserDataMigrationSystem(*this, contexts);
    AddSwitchLevelProviderSystem(*this, contexts);
    AddLevelCounterUserDataSystems(*this, contexts);
    Add<CurrentLevelMetaDataUserDataSystem>(contexts);
    AddInitializeLevelProviderSystem(*this, contexts);
    Add<LevelCurrencyFeature>(contexts);
    Add<LevelHintFeature>(contexts);
    AddLevelTimerSystem(*this, contexts);
    Add<StartLevelSystem>(contexts);
    // Reacts to the CurrentLevel that StartLevelSystem sets, and must precede
    // AddLevelProgressUserDataSystem, which stores the resulting HighestLevel.
    AddHighestLevelSystem(*this, contexts);
    AddLevelBlockAdsSystem(*this, contexts);
    AddLevelFailedSystem(*this, contexts);
    AddLevelCompleteSystem(*this, contexts);
    AddLevelProgressUserDataSystem(*this, contexts);
    AddLevelStatisticsSystems(*this, contexts);
}

}  // namespace halvane
