/*
 * Sends a request that keeps no body unless buildRequest changes that, and wraps the engine's
 * result in a WebResponse for the callback.
 */
#include "util/web/web_request_helper.h"

#include "engine/net/web_client.h"

namespace halvane {

WebResponse::WebResponse(const engine::WebResult& result, bool hasBody)
    : Success(result.Succeeded()), ResponseHeaders(result.Headers) {
    if (!Success) Error = result.Error;
    if (hasBody) Response = result.Body;
}

void WebRequestHelper::SendWebRequest(std::string url, std::string method,
                                      const std::function<void(engine::WebRequest&)>& buildRequest,
                                      std::function<void(const WebResponse&)> onComplete) {
    engine::WebRequest request{.Url = std::move(url), .Method = std::move(method), .KeepsResponseBody = false};
    if (buildRequest) buildRequest(request);

    // KeepsResponseBody is read after buildRequest may have set it and before the request is moved
    // away, so the response has a body just when one was asked for.
    auto respond = [hasBody = request.KeepsResponseBody, onComplete = std::move(onComplete)](const auto& result) {
        if (onComplete) onComplete(WebResponse(result, hasBody));
    };
    engine::WebClient::Instance().Send(std::move(request), std::move(respond));
}

}  // namespace halvane
