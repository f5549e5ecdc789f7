// An HTTP request and its outcome, as plain records.
#pragma once

#include <map>
#include <string>

namespace halvane::engine {

struct HeaderNameLess {
    bool operator()(const std::string& left, const std::string& right) const;
};

// Names are compared without regard to case.
using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

struct WebRequest {
    std::string Url;  // http or https
    std::string Method = "GET";
    HeaderMap Headers;
    std::string Body;

    bool KeepsResponseBody = true;
    float Timeout = 30;                     // real seconds, for the whole exchange
    std::size_t MaxResponseSize = 4 << 20;  // bytes; a larger answer is an error

    void SetJsonBody(std::string json) {
        Body = std::move(json);
        Headers["Content-Type"] = "application/json";
    }
};

struct WebResult {
    std::string Error;   // empty when a whole answer came, with a status from 200 to 299
    int StatusCode = 0;  // 0 when no whole answer came
    HeaderMap Headers;
    std::string Body;

    bool Succeeded() const { return Error.empty(); }
};

// Why the request may not be sent; empty when it may. Never quotes the address or a header's value.
std::string FindFault(const WebRequest& request);

}  // namespace halvane::engine
