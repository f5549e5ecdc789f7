/*
 * Checks what the asset cache holds on to and when a pool resets its objects. The flag passed to
 * Load decides whether the cache is used, and ClearCaches makes it forget both assets and misses.
 */
#include "util/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/engine_harness.h"
#include "util/pools/resetable_object_pool.h"

namespace halvane::test {
namespace {

TEST(AssetsTest, TheCacheKeepsWhatItLoadedAndWhatWasMissingUntilItIsCleared) {
    EngineHarness harness;
    Assets assets;
    EXPECT_FALSE(Assets::Load<engine::Template>(true, "Late"));
    EXPECT_THAT(harness.Log().Lines(), testing::Contains(testing::HasSubstr("Loaded Late but was null")));

    const engine::TemplateRegistration late("Late", [](engine::Node&) {});
    // The miss is remembered although the template exists by now; the uncached load finds it.
    EXPECT_FALSE(Assets::Load<engine::Template>(true, "Late"));
    EXPECT_TRUE(Assets::Load<engine::Template>(false, "Late"));

    Assets::ClearCaches();
    // A weak pointer, so that the cache is the one keeping the asset alive when unused ones are
    // unloaded.
    const std::weak_ptr kept = Assets::Load<engine::Template>(true, "Late");
    engine::Resources::Instance().UnloadUnused();
    EXPECT_FALSE(kept.expired());

    Assets::ClearCaches();
    engine::Resources::Instance().UnloadUnused();
    EXPECT_TRUE(kept.expired());
}

TEST(ResetableObjectPoolTest, ResetsWhatIsTakenAndWhatIsReturned) {
    std::vector<int> resets;
    // Objects count from 1, so the sign can tell taking from returning.
    ResetableObjectPool<int> pool([next = 0]() mutable { return ++next; },
                                  [&](int object, bool taken) { resets.push_back(taken ? object : -object); });

    pool.Push(pool.Get());
    pool.Get();
    pool.Get();

    EXPECT_THAT(resets, testing::ElementsAre(1, -1, 1, 2));
}

}  // namespace
}  // namespace halvane::test
