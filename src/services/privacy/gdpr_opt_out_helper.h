// The player's requests about the data held on them. Nothing here may log the e-mail address or the key.
#pragma once

#include <string_view>

#include "contexts/fwd.h"
#include "util/web/web_request_helper.h"

namespace halvane::GdprOptOutHelper {

// Whether the text contains "a@b.c": anything for a and b, and a letter for c.
bool LooksLikeEmailAddress(std::string_view text);

// `onComplete` runs in a later frame, with a failure when no address is configured; bind it to its owner.
void SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                           const std::string& advertisingId, std::function<void(const WebResponse&)> onComplete);

// Opens a mail to the privacy address, for the player to send. False when there is none, or nothing to open it with.
bool OpenAccessDataMail(Contexts& contexts, const std::string& email, const std::string& advertisingId);

}  // namespace halvane::GdprOptOutHelper
