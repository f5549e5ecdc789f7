// Sends a request that the caller builds, and hands back its outcome.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/web_request.h"

namespace halvane {

struct WebResponse {
    WebResponse() = default;
    explicit WebResponse(const engine::WebResult& result, bool hasBody = true);

    bool Success = false;  // neither a network error nor an error status
    std::optional<std::string> Error;
    std::optional<std::string> Response;  // nothing when the request did not keep the body
    engine::HeaderMap ResponseHeaders;
};

namespace WebRequestHelper {

// The request that `buildRequest` gets is bare: it keeps the answer's body only when told to. `onComplete` runs on the
// main thread in a later frame; bind it to its owner.
void SendWebRequest(std::string url, std::string method, const std::function<void(engine::WebRequest&)>& buildRequest,
                    std::function<void(const WebResponse&)> onComplete);

}  // namespace WebRequestHelper
}  // namespace halvane
