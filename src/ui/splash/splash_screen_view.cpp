#include "ui/splash/splash_screen_view.h"

#include "engine/canvas/canvas.h"
#include "ui/builder/builder.h"
#include "ui/safe_area/safe_canvas_view.h"

namespace halvane {
namespace {

void BuildSplashScreen(Builder& ui, SplashScreenView&) {
    ui.Root().Add<engine::Canvas>().SetSortOrder(kSplashCanvasOrder);
    ui.Panel(palette::kPaper, {})->Image->SetRaycastTarget(true);
    ui.Image("Glow").Size(1280).At(align::kCenter, {0, 160});
    ui.Image("LogoMark").Size(560).At(align::kCenter, {0, 240}).Add<UiPulse>().Play();
    ui.Image("Logo").Size(612, 174).At(align::kCenter, {0, -144});
}

const ViewTemplate kSplashScreen("SplashScreen", BuildSplashScreen);

}  // namespace

void SplashScreenView::OnStart() {
    AppContext& app = Contexts::sharedInstance().app;
    // The pipeline's first pass comes before this, and may be all that the start-up needs.
    if (app.isGameReady()) return GetNode().Destroy();
    _appListener.Create(app).AddAnyGameReadyListener(*this);
}

}  // namespace halvane
