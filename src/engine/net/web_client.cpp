/*
 * Starts each request at once and keeps it with its callback until Update finds it done. A refused
 * request takes the same path as a finished one, so its error also arrives as a result. All
 * transfers share one pool, which is made for the first request without a fault.
 */
#include "engine/net/web_client.h"

#include <algorithm>

#include "engine/net/transfer.h"

namespace halvane::engine {

WebClient::WebClient() = default;
// Defined here because unique_ptr needs the complete types to destroy them. Members go in reverse
// order, so the transfers in _pending leave the pool before _pool is destroyed.
WebClient::~WebClient() = default;

void WebClient::Send(WebRequest request, Callback onComplete) {
    _pending.push_back({Start(std::move(request)), std::move(onComplete)});
}

WebResult WebClient::SendAndWait(WebRequest request) {
    const auto transfer = Start(std::move(request));
    WaitFor(*transfer);
    return transfer->Result();
}

void WebClient::WaitForAll() {
    for (const Pending& pending : _pending) WaitFor(*pending.Exchange);
}

void WebClient::Update() {
    if (_pending.empty()) return;
    // There is no pool yet when all requests so far were refused.
    if (_pool) _pool->Advance();

    // Taken out first, because a callback may send the next request.
    const auto done =
        std::stable_partition(_pending.begin(), _pending.end(), [](const Pending& p) { return !p.Exchange->IsDone(); });
    // Keeps the results alive while the callbacks run, in the order in which the requests were
    // sent.
    const std::vector<Pending> finished(std::make_move_iterator(done), std::make_move_iterator(_pending.end()));
    _pending.erase(done, _pending.end());
    for (const auto& [transfer, onComplete] : finished) {
        if (onComplete) onComplete(transfer->Result());
    }
}

std::unique_ptr<Transfer> WebClient::Start(WebRequest request) {
    // Must come before the request is moved into the transfer.
    std::string fault = FindFault(request);
    auto transfer = std::make_unique<Transfer>(std::move(request));
    try {
        if (fault.empty() && !_pool) _pool = std::make_unique<TransferPool>();
    } catch (const std::runtime_error& error) {
        fault = error.what();
    }
    if (fault.empty()) {
        transfer->Start(*_pool);
    } else {
        transfer->Fail(std::move(fault));
    }
    return transfer;
}

void WebClient::WaitFor(const Transfer& transfer) {
    // A refused transfer is already done, so _pool is not touched when it may be null.
    while (!transfer.IsDone()) {
        _pool->WaitForActivity();
        _pool->Advance();
    }
}

}  // namespace halvane::engine
