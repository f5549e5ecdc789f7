// The running framework, with a place to build widgets and a record of the sounds that they ask for.
#pragma once

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "ui/builder/builder.h"
#include "ui/views/view_factories.h"

namespace halvane::test {

class WidgetFixture : public FrameworkTest {
protected:
    void SetUp() override { Start(); }

    void TearDown() override {
        _listening = {};
        FrameworkTest::TearDown();
    }

    // On the game canvas, laid out.
    engine::Node& Build(const std::function<void(Builder&)>& build) {
        engine::Node& canvas = Game().gameCanvasEntity()->view().Value->GetNode();
        engine::Node& root = engine::Scene::Instance().Build("Widgets", &canvas, [&](engine::Node& node) {
            Builder ui(node);
            build(ui);
        });
        Step();
        return root;
    }

    // Makes the view of a request, and waits for it to come to rest.
    template <class View>
    View& Open(GameEntity& request) {
        Advance(1);
        return dynamic_cast<View&>(*request.view().Value);
    }

    static const IThemeConfig& Theme() { return Config().theme(); }

    void ChangeTheme(const std::function<void(IThemeConfig&)>& change) {
        const auto theme = std::make_shared<IThemeConfig>(Theme());
        change(*theme);
        Config().ReplaceThemeConfig(theme);
        Step();
    }

    static Vector2 CentreOf(const engine::CanvasBehaviour* widget) { return widget->GetRect().ScreenRect().Center(); }

    void RecordSounds() {
        _listening = Audio().OnComponentAdded([this](AudioEntity& request, int id) {
            if (id == AudioComponentsLookup::Audio) Pitches.push_back(1);
            if (id == AudioComponentsLookup::Pitch) Pitches.back() = request.pitch().Value;
        });
    }

    std::vector<float> Pitches;  // one for each recorded sound
    Trackable Owner;

private:
    ecs::Subscription _listening;
};

}  // namespace halvane::test
