/*
 * Builds the overlay "AsyncLoading" and runs it from Link to OnDestroyed. Link finds the loading
 * entity, sets the colours, shows the overlay at once or through a fade, and schedules a close
 * button if the loading can be cancelled. The button only clears the App flag; the listener hears
 * of the removal and closes the view. While linked, the view also holds a back-key entry without
 * an action, which swallows the key as long as it is the last one.
 */
#include "ui/loading/async_loading_view.h"

#include "engine/tween/color_tweens.h"
#include "ui/builder/builder.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

constexpr float kSpinnerFadeDuration = 0.5f;
constexpr float kCloseButtonDelay = 7;
constexpr float kCloseButtonFadeDuration = 1;

void BuildAsyncLoading(Builder& ui, AsyncLoadingView& view) {
    ui.Root().Add<UiElement>();
    view.Background = ui.Background(UiBackgroundStyle::AsyncLoadingBackground).Tint(kClear);
    view.Inner = ui.Image("SpinnerInner");
    view.Outer = ui.Image("SpinnerOuter");
    view.CloseButton = ui.RoundButton("CloseButton", "IconClose").At(align::kTopRight, Vector2(-metrics::kMargin));
}

const ViewTemplate kAsyncLoading("AsyncLoading", BuildAsyncLoading);

}  // namespace

void AsyncLoadingView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    AppContext& app = contexts.app;
    _loading = app.asyncLoadingEntity();
    // The loading can already be over when its view is linked. No listener, button or back-key
    // entry is set up then, and Remove in OnDestroyed finds nothing to take out.
    if (!_loading) return Close();

    _listener.Create(app).AddAnyAsyncLoadingRemovedListener(*this);
    CloseButton->AddClickListener(*this, [&app] { app.isAsyncLoading(false); });
    // Stays hidden until the sequence in OfferCloseLater shows it, and for good when the loading
    // cannot be cancelled.
    CloseButton->GetNode().SetActive(false);
    // Has to come before FadeIn: SetColor writes the alpha too, and would undo the zero that
    // FadeIn gives both images.
    UpdateState();
    if (_loading->isAsyncLoadingFadeIn()) {
        FadeIn();
    } else {
        ShowAtOnce();
    }
    if (_loading->isCancelable()) OfferCloseLater();
    app.goBackActions().Value.Add(*this, GoBackKind::BlockGoBack);
}

// When one loading ends and the next begins in the same frame, the new overlay also hears of the old one's end.
void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity&) {
    // Asks about its own loading rather than trusting the event, so the end of an older one leaves
    // this overlay open.
    if (!_loading || !_loading->isAsyncLoading()) Close();
}

void AsyncLoadingView::OnDestroyed(GameEntity& entity) {
    EngineView::OnDestroyed(entity);
    _listener.Reset();
    CloseButton->RemoveAllClickListeners();
    // Both sequences capture this view and its images, so neither may run on after the view is
    // given up.
    _fadeIn.Kill();
    _closeButtonFade.Kill();
    _contexts->app.goBackActions().Value.Remove(*this, GoBackKind::BlockGoBack);
}

void AsyncLoadingView::UpdateState() {
    if (!Element().IsThemeable) return;
    Inner->SetColor(Theme().AsyncLoadingInnerColor);
    Outer->SetColor(Theme().AsyncLoadingOuterColor);
}

void AsyncLoadingView::Update() {
    engine::Node& spinner = Outer->GetNode();
    // Only the outer image turns. At -360 degrees a second, a frame of 0.02 seconds adds -7.2
    // degrees about z.
    const Quaternion turn = FromEuler(RotationVector * TimeService::Instance().DeltaTime());
    // Normalised because the rounding errors of a product in every frame would add up until the
    // quaternion was no longer a pure rotation.
    spinner.SetLocalRotation(glm::normalize(spinner.LocalRotation() * turn));
}

void AsyncLoadingView::ShowSpinner(bool shown) {
    Inner->GetNode().SetActive(shown);
    Outer->GetNode().SetActive(shown);
}

void AsyncLoadingView::ShowAtOnce() {
    ShowSpinner(true);
    Background->SetColor(Theme().AsyncLoadingBackground.Color);
}

// The background goes first, with the spinner inactive. Once it has its full colour, both images
// are switched on at alpha 0 and fade in together, as Join runs beside the Append before it.
void AsyncLoadingView::FadeIn() {
    const Color color = Theme().AsyncLoadingBackground.Color;
    ShowSpinner(false);
    Inner->SetAlpha(0);
    Outer->SetAlpha(0);
    Background->SetColor(color.WithAlpha(0));
    _fadeIn = engine::Sequence(*this)
                  .Append(engine::TweenColor(*Background, color, Theme().AsyncLoadingFadeInDuration))
                  .AppendCallback([this] { ShowSpinner(true); })
                  .Append(engine::TweenAlpha(*Inner, 1, kSpinnerFadeDuration))
                  .Join(engine::TweenAlpha(*Outer, 1, kSpinnerFadeDuration));
}

// The button takes the theme's colour as it is when the button appears, and its disc fades in with it.
void AsyncLoadingView::OfferCloseLater() {
    UiImage& disc = *CloseButton->Face->Find("Disc")->Get<UiImage>();
    UiImage& icon = *CloseButton->Image;
    // Counted from Link, the button appears clear at 7 seconds and is fully visible at 8.
    _closeButtonFade = engine::Sequence(*this)
                           .AppendInterval(kCloseButtonDelay)
                           .AppendCallback([this, &disc, &icon] {
                               CloseButton->GetNode().SetActive(true);
                               icon.SetAlpha(0);
                               disc.SetAlpha(0);
                           })
                           .Append(engine::TweenProgress(icon, kCloseButtonFadeDuration,
                                                         [this, &icon]() -> engine::ShowProgress {
                                                             // This part runs once as the step starts and picks
                                                             // the colour. The function it returns keeps that
                                                             // colour for the whole fade, so at progress 0.25 the
                                                             // icon has alpha 0.25 of the same colour, even if
                                                             // the theme changes meanwhile.
                                                             const Color up = Theme().UiImageButton.UpColor;
                                                             icon.SetColor(up.WithAlpha(0));
                                                             return [&icon, up](float progress) {
                                                                 icon.SetColor(up.WithAlpha(progress));
                                                             };
                                                         }))
                           .Join(engine::TweenAlpha(disc, 1, kCloseButtonFadeDuration));
}

}  // namespace halvane
