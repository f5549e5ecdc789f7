// Lets a second start of the program hand its deep links to the one that already runs on the same data folder, which
// then raises its window. They meet at a Unix socket in $XDG_RUNTIME_DIR/<program>/, or in
// ${TMPDIR:-/tmp}/<program>-<uid>/ when that is unset. The folder has to be the user's own and closed to others, and
// each side checks that the other runs as the same user.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace halvane::engine {

// Where the program that uses that data folder listens. Reads the environment and touches nothing.
std::filesystem::path LinkSocketPath(std::string_view program, const std::filesystem::path& dataFolder);

// One hand-over carries links that come to at most this many bytes, with a zero byte after each.
constexpr std::size_t kMostHandOverBytes = 256 * 1024;
// A start opens at most this many links, and drops the others. Links that arrive together replace one another before
// any processor sees them, so only the last can act, and the others could only add lines to the log. Words that are no
// links are only logged, and have a bound of the same size of their own.
constexpr std::size_t kMostLinksOfAStart = 16;

// The bytes that the links take in a hand-over.
std::size_t HandOverSize(const std::vector<std::string>& links);

// The words of a command line that are links. The others are handed over too, to be logged, and counted apart.
std::size_t LinkCount(const std::vector<std::string>& words);

// Keeps the last kMostLinksOfAStart links, which include the one that acts, and the last kMostLinksOfAStart words that
// are no links, in their order; drops the others with one warning for each kind that counts them.
void DropLinksPastTheBound(std::vector<std::string>& words, std::string_view whose);

enum class HandOver {
    Taken,     // the running program has them, and acts on them
    NotTaken,  // no program of this user listens there, or it went away without them
    NoAnswer,  // a program listens but did not answer in time, as when stopped or stalled; it never acts on them
    Stopped,   // `stopped` said to give up before a program that listens answered; it never acts on them
};

// The second start's side: hands the links over, none or many, and waits up to `patience` in all for the running
// program to take them. NotTaken at once, without asking, when they come to more than kMostHandOverBytes. While it
// waits, it asks `stopped` every few milliseconds, and at once after a signal that the thread takes.
HandOver HandOverLinks(const std::filesystem::path& socket, const std::vector<std::string>& links,
                       std::chrono::milliseconds patience = std::chrono::seconds(10),
                       const std::function<bool()>& stopped = {});

// The running program's side. Only the holder of the data folder may make one: it replaces a socket left behind by a
// program that was killed. When it cannot listen it says why in the log, and hears nothing.
class LinkListener {
public:
    explicit LinkListener(std::filesystem::path socket);
    // Removes the socket.
    ~LinkListener();
    LinkListener(const LinkListener&) = delete;
    LinkListener& operator=(const LinkListener&) = delete;

    bool IsListening() const { return _descriptor >= 0; }

    // Without waiting: calls `onStart` with the links of each start that has handed them over in full since the last
    // call, bounded as DropLinksPastTheBound does, and lets that start go. A start that sends too much, is too slow
    // about it, or has stopped waiting for the answer, is dropped with a warning.
    void Poll(const std::function<void(std::vector<std::string> links)>& onStart);

private:
    struct Caller {
        int Descriptor;
        std::string Received;
        std::chrono::steady_clock::time_point Deadline;
    };

    // Whether the caller is done with, for better or worse.
    bool Serve(Caller& caller, const std::function<void(std::vector<std::string>)>& onStart) const;

    std::filesystem::path _socket;
    int _descriptor = -1;
    ino_t _node = 0;  // of the socket file, so that one which replaced it is left alone
    std::vector<Caller> _callers;
};

}  // namespace halvane::engine
