#include "engine/platform/link_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/log/log.h"
#include "engine/platform/folders.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Each link goes over with a zero byte after it; the listener answers with this byte once it has them all.
constexpr char kTaken = '\x06';
constexpr std::size_t kMostCallers = 16;
constexpr auto kLongestHandOver = std::chrono::seconds(5);

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

// FNV-1a, which is the same in every build.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

std::optional<sockaddr_un> AddressOf(const fs::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.native().size() >= sizeof address.sun_path) return {};
    std::memcpy(address.sun_path, socket.c_str(), socket.native().size());
    return address;
}

bool IsOfThisUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Makes the folder if need be and closes it to others. Throws when it is not the user's own.
void PrepareFolder(const fs::path& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error(fmt::format("{} cannot be made: {}", folder.string(), std::strerror(errno)));
    }
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0 || status.st_uid != geteuid()) {
        throw std::runtime_error(fmt::format("{} is not a folder of this user's own", folder.string()));
    }
    if ((status.st_mode & 077) != 0 && fchmod(opened.Get(), 0700) != 0) {
        throw std::runtime_error(
            fmt::format("{} cannot be closed to others: {}", folder.string(), std::strerror(errno)));
    }
}

bool IsTimeOut(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

enum class Waited { Ready, TimedOut, Stopped };

// Waits for the connection to be ready for `events`, or with none only sleeps, until `until`, and no longer once
// `stopped` says so. Ready too when polling fails, so that the call that follows says why.
Waited Wait(SteadyClock::time_point until, const std::function<bool()>& stopped, int connection = -1,
            short events = 0) {
    // A signal that comes just before poll(), or goes to another thread, does not wake it, so it looks now and then.
    constexpr auto kLongestPoll = std::chrono::milliseconds(50);
    for (;;) {
        if (stopped && stopped()) return Waited::Stopped;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
        if (left <= std::chrono::milliseconds(0)) return Waited::TimedOut;
        pollfd ready{.fd = connection, .events = events, .revents = 0};
        const int count = poll(&ready, 1, int(std::min(left, kLongestPoll).count()));
        if (count > 0 || (count < 0 && errno != EINTR)) return Waited::Ready;
    }
}

// Sends what the connection takes now, and drops it from `bytes`. False, with errno set, when some is left.
bool SendSome(int connection, std::string_view& bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

// The links in what a caller sent, or nothing when it was cut short.
std::optional<std::vector<std::string>> SplitLinks(std::string_view received) {
    if (!received.empty() && received.back() != '\0') return {};
    std::vector<std::string> links;
    while (!received.empty()) {
        const std::size_t end = received.find('\0');
        links.emplace_back(received.substr(0, end));
        received.remove_prefix(end + 1);
    }
    return links;
}

}  // namespace

std::size_t HandOverSize(const std::vector<std::string>& links) {
    std::size_t size = 0;
    for (const std::string& link : links) size += link.size() + 1;
    return size;
}

std::size_t LinkCount(const std::vector<std::string>& words) {
    return std::size_t(std::ranges::count_if(words, IsAbsoluteLink));
}

void DropLinksPastTheBound(std::vector<std::string>& words, std::string_view whose) {
    const std::size_t links = LinkCount(words);
    const std::size_t others = words.size() - links;
    if (links <= kMostLinksOfAStart && others <= kMostLinksOfAStart) return;
    if (links > kMostLinksOfAStart) {
        LogWarn("Dropping {} of the {} links of {}: a start opens {} at most", links - kMostLinksOfAStart, links, whose,
                kMostLinksOfAStart);
    }
    if (others > kMostLinksOfAStart) {
        LogWarn("Dropping {} of the {} words of {} that are no links: a start logs {} at most",
                others - kMostLinksOfAStart, others, whose, kMostLinksOfAStart);
    }
    // The first of each kind go, for the last link is the one that acts.
    std::size_t linksToDrop = links - std::min(links, kMostLinksOfAStart);
    std::size_t othersToDrop = others - std::min(others, kMostLinksOfAStart);
    std::erase_if(words, [&](const std::string& word) {
        std::size_t& toDrop = IsAbsoluteLink(word) ? linksToDrop : othersToDrop;
        if (toDrop == 0) return false;
        --toDrop;
        return true;
    });
}

fs::path LinkSocketPath(std::string_view program, const fs::path& dataFolder) {
    const fs::path folder = UserRuntimeFolder(program);
    std::error_code failed;
    fs::path key = fs::weakly_canonical(fs::absolute(dataFolder, failed), failed);
    if (failed) key = dataFolder.lexically_normal();
    return folder / fmt::format("links-{:016x}.socket", Fingerprint(key.native()));
}

HandOver HandOverLinks(const fs::path& socket, const std::vector<std::string>& links,
                       std::chrono::milliseconds patience, const std::function<bool()>& stopped) {
    // The listener would hang up half way, and take a start that it cannot hear for one that it can.
    if (HandOverSize(links) > kMostHandOverBytes) return HandOver::NotTaken;
    const auto address = AddressOf(socket);
    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!address || connection.Get() < 0) return HandOver::NotTaken;
    // One deadline for the whole wait, which no signal puts off.
    const auto deadline = SteadyClock::now() + patience;
    const auto lateness = [](Waited waited) {
        return waited == Waited::Stopped ? HandOver::Stopped : HandOver::NoAnswer;
    };

    // No socket, or one that a killed program left behind, means that nobody listens. A listener that has not taken
    // the callers before this one lets it wait; then it is tried again now and then.
    constexpr auto kConnectRetry = std::chrono::milliseconds(10);
    while (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        if (errno != EAGAIN && errno != EINTR) return HandOver::NotTaken;
        const Waited waited = Wait(std::min(deadline, SteadyClock::now() + kConnectRetry), stopped);
        if (waited == Waited::Stopped || SteadyClock::now() >= deadline) return lateness(waited);
    }
    if (!IsOfThisUser(connection.Get())) return HandOver::NotTaken;

    // What a listener gets only in part, it ignores.
    std::string message;
    for (const std::string& link : links) message.append(link).push_back('\0');
    for (std::string_view rest = message; !SendSome(connection.Get(), rest);) {
        if (!IsTimeOut(errno)) return HandOver::NotTaken;
        if (const Waited waited = Wait(deadline, stopped, connection.Get(), POLLOUT); waited != Waited::Ready) {
            return lateness(waited);
        }
    }
    if (shutdown(connection.Get(), SHUT_WR) != 0) return HandOver::NotTaken;

    char answer = 0;
    for (;;) {
        const ssize_t received = recv(connection.Get(), &answer, 1, 0);
        if (received < 0 && errno == EINTR) continue;
        if (received >= 0 || !IsTimeOut(errno)) break;
        const Waited waited = Wait(deadline, stopped, connection.Get(), POLLIN);
        if (waited == Waited::Ready) continue;
        // Too late, or told to stop. Once the way in is shut, the listener cannot send its answer, and then drops the
        // links; an answer that came before can still be read. So the two sides never differ on whether the links
        // were taken.
        shutdown(connection.Get(), SHUT_RD);
        if (recv(connection.Get(), &answer, 1, 0) != 1) return lateness(waited);
        break;
    }
    return answer == kTaken ? HandOver::Taken : HandOver::NotTaken;
}

LinkListener::LinkListener(fs::path socket) : _socket(std::move(socket)) {
    try {
        const auto address = AddressOf(_socket);
        if (!address) throw std::runtime_error(fmt::format("the path {} is too long for a socket", _socket.string()));
        PrepareFolder(_socket.parent_path());

        Descriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        struct stat status {};
        // The data folder is held, so a socket there was left by a program that has gone.
        if (lstat(_socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) unlink(_socket.c_str());
        if (listening.Get() < 0 ||
            bind(listening.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
            chmod(_socket.c_str(), 0600) != 0 || lstat(_socket.c_str(), &status) != 0 ||
            listen(listening.Get(), int(kMostCallers)) != 0) {
            throw std::runtime_error(fmt::format("{}: {}", _socket.string(), std::strerror(errno)));
        }
        _node = status.st_ino;
        _descriptor = listening.Release();
    } catch (const std::runtime_error& error) {
        LogWarn("Links opened while the game runs cannot reach it: {}", error.what());
    }
}

LinkListener::~LinkListener() {
    for (const Caller& caller : _callers) close(caller.Descriptor);
    if (!IsListening()) return;
    close(_descriptor);
    struct stat status {};
    if (lstat(_socket.c_str(), &status) == 0 && status.st_ino == _node) unlink(_socket.c_str());
}

void LinkListener::Poll(const std::function<void(std::vector<std::string>)>& onStart) {
    if (!IsListening()) return;
    while (_callers.size() < kMostCallers) {
        const int connection = accept4(_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) break;
        if (!IsOfThisUser(connection)) {
            LogWarn("Refused links from a program of another user");
            close(connection);
            continue;
        }
        _callers.push_back({connection, {}, SteadyClock::now() + kLongestHandOver});
    }
    std::erase_if(_callers, [&](Caller& caller) {
        const bool done = Serve(caller, onStart);
        if (done) close(caller.Descriptor);
        return done;
    });
}

bool LinkListener::Serve(Caller& caller, const std::function<void(std::vector<std::string>)>& onStart) const {
    char buffer[4096];
    for (;;) {
        const ssize_t received = recv(caller.Descriptor, buffer, sizeof buffer, 0);
        if (received > 0) {
            caller.Received.append(buffer, std::size_t(received));
            if (caller.Received.size() <= kMostHandOverBytes) continue;
            LogWarn("Ignoring the links of another start: they come to more than {} bytes", kMostHandOverBytes);
            return true;
        }
        if (received == 0) break;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            LogWarn("Ignoring the links of another start: {}", std::strerror(errno));
            return true;
        }
        if (SteadyClock::now() < caller.Deadline) return false;
        LogWarn("Ignoring the links of another start: they did not come in time");
        return true;
    }
    auto links = SplitLinks(caller.Received);
    if (!links) {
        LogWarn("Ignoring the links of another start: they were cut short");
        return true;
    }
    // A start that has stopped waiting has told its player that the links were not handed over, and has shut its end
    // or gone, so that this answer cannot reach it.
    if (std::string_view answer(&kTaken, 1); !SendSome(caller.Descriptor, answer)) {
        LogWarn("Ignoring the links of another start: it stopped waiting for them to be taken");
        return true;
    }
    DropLinksPastTheBound(*links, "another start");
    onStart(std::move(*links));
    return true;
}

}  // namespace halvane::engine
