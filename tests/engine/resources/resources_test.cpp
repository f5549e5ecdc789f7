/*
 * Checks the limits that Resources sets on what it reads and how long it keeps it. Names must stay
 * inside the asset folders, files must not exceed kMostFileBytes, and UnloadUnused may drop just
 * what nobody else holds.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/temporary_folder.h"

namespace halvane::engine {
namespace {

TEST(Resources, ANameCannotLeaveTheAssetsFolder) {
    const test::TemporaryFolder folder;
    folder.Write("assets/inside.txt", "yes");
    const std::string outside = folder.Write("outside.txt", "no");
    const Resources resources({folder.Path() / "assets"});

    EXPECT_EQ(resources.ReadFile("inside.txt"), "yes");
    // Tries a climb out of the folder, an absolute path, and a name with a zero byte. The length
    // 12 keeps that byte and the x after it; without it the string would end at "inside.txt",
    // which exists.
    for (const std::string& name : {std::string("../outside.txt"), outside, std::string("inside.txt\0x", 12)}) {
        EXPECT_FALSE(resources.ReadFile(name)) << name;
    }
}

// A file far beyond the bound would take seconds to read, and then be refused by whatever reads it.
TEST(Resources, AFileBeyondTheBoundIsRefusedByName) {
    const test::TemporaryFolder folder;
    // The bound itself is still allowed, and one byte more is refused.
    folder.Write("assets/most.json", std::string(Resources::kMostFileBytes, ' '));
    folder.Write("assets/more.json", std::string(Resources::kMostFileBytes + 1, ' '));
    const Resources resources({folder.Path() / "assets"});

    EXPECT_EQ(resources.ReadFile("most.json")->size(), Resources::kMostFileBytes);
    EXPECT_THAT([&] { resources.ReadFile("more.json"); },
                testing::ThrowsMessage<ResourceError>(testing::StartsWith("more.json: it holds 1048577 bytes")));
}

TEST(Resources, OnlyUnusedResourcesAreUnloaded) {
    const TemplateRegistration used("Used", [](Node&) {});
    const TemplateRegistration unused("Unused", [](Node&) {});
    Resources resources({});
    // The shared pointer keeps this template loaded. The weak one below keeps nothing alive, so it
    // can show that the other was dropped.
    const auto held = resources.Load<Template>("Used");
    const std::weak_ptr<const Template> dropped = resources.Load<Template>("Unused");

    resources.UnloadUnused();
    EXPECT_EQ(resources.Load<Template>("Used"), held);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(resources.Load<Template>("Missing"), nullptr);
}

}  // namespace
}  // namespace halvane::engine
