// The overlay "AsyncLoading": covers everything with a spinner while the App flag of that name is set.
#pragma once

#include "ui/views/engine_view.h"
#include "ui/widgets/buttons.h"

namespace halvane {

class AsyncLoadingView final : public UiWidget<EngineView>, public IAnyAsyncLoadingRemovedListener {
public:
    UiImage* Inner = nullptr;
    UiImage* Outer = nullptr;
    UiImageButton* CloseButton = nullptr;  // offered after a while, when the loading can be cancelled
    UiBackground* Background = nullptr;
    Vector3 RotationVector{0, 0, -360};  // degrees a second

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyAsyncLoadingRemoved(AppEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void UpdateState() override;

private:
    void Update() override;

    void ShowSpinner(bool shown);
    void ShowAtOnce();
    void FadeIn();
    void OfferCloseLater();

    ecs::EntityRef<AppEntity> _loading;
    ecs::ListenerEntity<AppEntity> _listener;
    engine::TweenSlot _fadeIn;
    engine::TweenSlot _closeButtonFade;
};

}  // namespace halvane
