/*
 * Runs HTTP requests through one libcurl multi handle. Start sets up an easy handle and adds it to
 * the pool; Advance then moves all transfers on, libcurl hands the body to Receive piece by piece,
 * and the message that a transfer has ended leads to Finish. The easy handle holds a raw pointer
 * to its Transfer, which must therefore stay at one address until its destructor has taken the
 * handle out of the pool.
 */
#include "engine/net/transfer.h"

#include <algorithm>

#include <fmt/core.h>

namespace halvane::engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr float kShortestTimeout = 0.001f;  // the library takes 0 for no limit
constexpr float kLongestTimeout = 600;
constexpr int kLongestSleepMilliseconds = 100;

}  // namespace

TransferPool::TransferPool() {
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    _handle = Curl().multi_init();
    if (!_handle) throw std::bad_alloc();
}

TransferPool::~TransferPool() {
    Curl().multi_cleanup(_handle);
    Curl().global_cleanup();
}

void TransferPool::Advance() {
    int count = 0;
    Curl().multi_perform(_handle, &count);
    while (const CURLMsg* message = Curl().multi_info_read(_handle, &count)) {
        void* transfer = nullptr;
        // Start stored the Transfer in the easy handle, which is how the message finds its way
        // back to it.
        Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

void TransferPool::WaitForActivity() {
    // Returns when a socket is ready, or after 100 milliseconds at most, so that a loop around it
    // comes back to Advance.
    Curl().multi_poll(_handle, nullptr, 0, kLongestSleepMilliseconds, nullptr);
}

Transfer::~Transfer() {
    // Without a handle there is nothing to free, and calling Curl() here could load the library,
    // or throw from a destructor.
    if (!_handle) return;
    // The handle leaves the pool before it is freed, and the header lines go last because the
    // handle refers to them until then.
    Curl().multi_remove_handle(_pool->_handle, _handle);
    Curl().easy_cleanup(_handle);
    Curl().slist_free_all(_headerLines);
}

void Transfer::Start(TransferPool& pool) {
    _pool = &pool;
    _handle = Curl().easy_init();
    if (!_handle) throw std::bad_alloc();
    Curl().easy_setopt(_handle, CURLOPT_PRIVATE, this);
    Curl().easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    Curl().easy_setopt(_handle, CURLOPT_WRITEFUNCTION, Receive);
    SetLimits();
    SetMessage();
    // Success is code zero. After a failure no message would ever come for this transfer, so it is
    // marked done here.
    if (const CURLMcode code = Curl().multi_add_handle(pool._handle, _handle)) Fail(Curl().multi_strerror(code));
}

void Transfer::Fail(std::string error) {
    // Replaces the whole result, so a partly received body is dropped and the status is 0 again.
    _result = {.Error = std::move(error)};
    _done = true;
}

std::size_t Transfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    self._received += size * count;
    // This return value makes libcurl break off the transfer. _received stays above the limit, by
    // which Finish knows the cause. Bytes count even when the body is not kept.
    if (self._received > self._request.MaxResponseSize) return CURL_WRITEFUNC_ERROR;
    if (self._request.KeepsResponseBody) self._result.Body.append(bytes, size * count);
    return size * count;
}

void Transfer::SetLimits() {
    Curl().easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);

    // Only a bare GET follows redirects: a key or a body is for the configured host alone.
    const bool isBare = _request.Method == "GET" && _request.Headers.empty() && _request.Body.empty();
    // FindFault has made sure of the scheme, so the first colon ends it: at index 5 for https, at
    // 4 for http, in either case of letters. A request that begins with https is then not
    // redirected to http.
    const bool isSecure = _request.Url.find(':') == std::string_view("https").size();
    Curl().easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, isBare ? 1L : 0L);
    Curl().easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    Curl().easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);

    // With the constant as its first argument, std::max returns it for NaN as well. A time-out of
    // 0 becomes 1 millisecond, and one of 1000 seconds becomes 600.
    const float timeout = std::min(std::max(kShortestTimeout, _request.Timeout), kLongestTimeout);
    Curl().easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    // Keeps libcurl from using signals for its time-outs, since these concern the whole process.
    Curl().easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Or the time-out would wait for a name look-up that hangs.
    Curl().easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::SetMessage() {
    Curl().easy_setopt(_handle, CURLOPT_URL, _request.Url.c_str());
    Curl().easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
    // CURLOPT_CUSTOMREQUEST changes only the word that is sent. Without this option libcurl would
    // wait for the body that an answer to HEAD announces but does not carry.
    Curl().easy_setopt(_handle, CURLOPT_NOBODY, _request.Method == "HEAD" ? 1L : 0L);
    if (!_request.Body.empty() || _request.Method == "POST") {
        Curl().easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        // libcurl does not copy these bytes, so _request must keep them unchanged while the
        // transfer runs. An empty POST comes here too, to send a length of 0.
        Curl().easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.Body.data());
    }
    for (const auto& [name, value] : _request.Headers) {
        // "Name;" is the library's way to write an empty value.
        std::string line = name;
        line += value.empty() ? ";" : ": " + value;
        _headerLines = Curl().slist_append(_headerLines, line.c_str());
    }
    Curl().easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerLines);
}

void Transfer::Finish(CURLcode outcome) {
    // Tested before the outcome, which would only report a failed write.
    if (_received > _request.MaxResponseSize) return Fail("The answer is too large");
    if (outcome != CURLE_OK) return Fail(Curl().easy_strerror(outcome));

    long status = 0;
    Curl().easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _result.StatusCode = static_cast<int>(status);
    // A status such as 404 sets the error, but the status, headers and body stay in the result for
    // the caller.
    if (status / 100 != 2) _result.Error = fmt::format("The server answered with status {}", status);

    // Selects the last answer of a chain of redirects, so the headers of the earlier ones are left
    // out.
    constexpr int kLastAnswer = -1;
    for (curl_header* header = nullptr;
         (header = Curl().easy_nextheader(_handle, CURLH_HEADER, kLastAnswer, header));) {
        // When a header is repeated, the later value replaces the earlier one.
        _result.Headers[header->name] = header->value;
    }
    _done = true;
}

}  // namespace halvane::engine
