// A real HTTP server on 127.0.0.1 that records what it is asked and answers as it is told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

namespace halvane::test {

struct ReceivedRequest {
    std::string Method;
    std::string Path;  // with the query, as it was sent
    engine::HeaderMap Headers;
    std::string Body;
};

struct Reply {
    int Status = 200;
    std::string Body;
    engine::HeaderMap Headers;
    bool DropsConnection = false;  // after the headers
};

enum class Transport { Plain, SelfSignedTls };

class LoopbackServer {
public:
    explicit LoopbackServer(Reply reply = {}, Transport transport = Transport::Plain);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    // An address at which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    // The reply to every request from now on, once the queued ones are used up.
    void SetReply(Reply reply);
    void QueueReply(Reply reply);

    // A slow server: between these two it takes requests and answers none.
    void Hold();
    void Release();

    // Oldest first.
    std::vector<ReceivedRequest> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace halvane::test
