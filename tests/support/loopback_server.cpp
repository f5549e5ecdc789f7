/*
 * Runs an httplib server on its own listener thread, with a pool of workers that answer requests.
 * Every request goes through State::Take, which records it, waits while the server is held, and
 * picks a queued reply or else the standing one. The test's thread and the workers share the
 * replies, the record and the hold flag, all under State's one mutex.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "support/temporary_folder.h"

namespace halvane::test {
namespace {

// A held request occupies its worker until Release, so a fifth one at the same time waits
// unrecorded.
constexpr std::size_t kWorkers = 4;

void Fill(httplib::Response& response, const Reply& reply) {
    response.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
    if (reply.DropsConnection) {
        // Promises one byte of body and then fails to provide it, so the client gets the headers
        // and a connection that closes too early.
        response.set_content_provider(1, "text/plain", [](auto&&...) { return false; });
    } else {
        response.body = reply.Body;
    }
}

// The certificate is right for the address in every way, except that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=loopback -addext subjectAltName=IP:127.0.0.1 "
        "-keyout '{}' -out '{}' 2>/dev/null",
        key, certificate);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    // The server reads both files in its constructor, while the local folder still exists.
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

struct LoopbackServer::State {
    Reply Take(const httplib::Request& request) {
        std::unique_lock lock(Lock);
        // Recorded before the wait, so a test can see a request that is still being held.
        Requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Waiting gives up the mutex, which lets the test change replies, read Requests or call
        // Release meanwhile. The reply is chosen only afterwards, so one queued during the hold
        // still counts.
        Released.wait(lock, [this] { return !IsHeld; });
        if (Queued.empty()) return Standing;
        const Reply reply = Queued.front();
        Queued.pop_front();
        return reply;
    }

    std::mutex Lock;
    std::condition_variable Released;
    bool IsHeld = false;
    Reply Standing;
    std::deque<Reply> Queued;
    std::vector<ReceivedRequest> Requests;

    std::unique_ptr<httplib::Server> Server;
    std::string Origin;
    std::thread Listener;
};

LoopbackServer::LoopbackServer(Reply reply, Transport transport) : _state(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy. It stays
    // set for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    SetReply(std::move(reply));

    const httplib::Server::Handler handle = [this](const httplib::Request& request, httplib::Response& response) {
        Fill(response, _state->Take(request));
    };
    const bool isPlain = transport == Transport::Plain;
    _state->Server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *_state->Server;
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    // The server takes ownership of the pool that this returns.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would keep the server from stopping.
    server.set_keep_alive_max_count(1);

    // The system picks a free port, so several servers can run side by side.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("Could not open a port on 127.0.0.1");
    _state->Origin = fmt::format("{}://127.0.0.1:{}", isPlain ? "http" : "https", port);
    _state->Listener = std::thread([&server] { server.listen_after_bind(); });
    // It cannot be stopped before it runs.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A worker still waiting in Take would never finish, and the join below would hang. The join
    // must also come before State goes, as the listener and the workers use it.
    Release();
    _state->Server->stop();
    _state->Listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->Origin + path;
}

void LoopbackServer::SetReply(Reply reply) {
    const std::scoped_lock lock(_state->Lock);
    _state->Standing = std::move(reply);
}

void LoopbackServer::QueueReply(Reply reply) {
    const std::scoped_lock lock(_state->Lock);
    _state->Queued.push_back(std::move(reply));
}

void LoopbackServer::Hold() {
    const std::scoped_lock lock(_state->Lock);
    _state->IsHeld = true;
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->Lock);
    _state->IsHeld = false;
    _state->Released.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->Lock);
    return _state->Requests;
}

}  // namespace halvane::test
