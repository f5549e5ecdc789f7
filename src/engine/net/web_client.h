// Runs web requests alongside the frames.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/net/web_request.h"

namespace halvane::engine {

class Transfer;
class TransferPool;

// Main thread only. The network library is not started before the first request that can be sent.
class WebClient : public Service<WebClient> {
public:
    using Callback = std::function<void(const WebResult&)>;

    WebClient();
    // Drops the requests that are under way, without their callbacks.
    ~WebClient();

    // The callback runs once, early in a later frame: the next one for a request that is refused. Bind it to its owner.
    void Send(WebRequest request, Callback onComplete);

    // Blocks for at most the request's time-out. No callback runs meanwhile.
    WebResult SendAndWait(WebRequest request);
    // Blocks until every request has its result, which the next frame delivers.
    void WaitForAll();

    std::size_t PendingCount() const { return _pending.size(); }

    // For the engine's loop.
    void Update();

private:
    struct Pending {
        std::unique_ptr<Transfer> Exchange;
        Callback OnComplete;
    };

    std::unique_ptr<Transfer> Start(WebRequest request);
    void WaitFor(const Transfer& transfer);

    std::unique_ptr<TransferPool> _pool;
    std::vector<Pending> _pending;
};

}  // namespace halvane::engine
