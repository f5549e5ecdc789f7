// One request on its way through libcurl, and the pool that drives all of them. Private to the web client.
#pragma once

#include "engine/net/curl_library.h"
#include "engine/net/web_request.h"

namespace halvane::engine {

// Must outlive its transfers.
class TransferPool {
public:
    TransferPool();  // throws std::runtime_error without libcurl
    ~TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;

    // Does what can be done without waiting.
    void Advance();
    void WaitForActivity();

private:
    friend class Transfer;

    CURLM* _handle;
};

class Transfer {
public:
    explicit Transfer(WebRequest request) : _request(std::move(request)) {}
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start(TransferPool& pool);
    void Fail(std::string error);

    bool IsDone() const { return _done; }
    const WebResult& Result() const { return _result; }

private:
    friend class TransferPool;

    static std::size_t Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer);

    void SetLimits();
    void SetMessage();
    void Finish(CURLcode outcome);

    WebRequest _request;
    WebResult _result;
    TransferPool* _pool = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headerLines = nullptr;
    std::size_t _received = 0;
    bool _done = false;
};

}  // namespace halvane::engine
