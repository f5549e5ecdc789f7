// The place for the platform's own dialogs, of which the app uses none.
#pragma once

#include "engine/core/service.h"

namespace halvane {

class NativeUiService : public Service<NativeUiService> {};

}  // namespace halvane
