/*
 * Paints a background image in the skin config's tile colour on start.
 */
#include "meta/skins/skin_picture_views.h"

#include "app/config/skin_config.h"
#include "contexts/contexts.h"

namespace halvane {

void BackgroundView::OnStart() {
    Image->SetColor(Contexts::sharedInstance().config.skin().TileBackgroundColor);
}

}  // namespace halvane
