// Decodes one clip at a time on a thread of its own, a few frames ahead of the player.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "engine/video/theora_decoder.h"

namespace halvane::engine {

// Only the destructor and WaitUntilAhead wait for the thread.
class DecodingThread {
public:
    struct End {
        double Time = 0;
    };
    struct Failure {
        std::string Reason;
    };
    // A clip gives its frames in order, and then one of the other two.
    using Item = std::variant<VideoFrame, End, Failure>;

    // Both drop what is left of the clip before.
    void Start(std::filesystem::path file) { SwitchTo(std::move(file)); }
    void Stop() { SwitchTo(std::nullopt); }

    // The next item, if it is ready and due at that time of the clip.
    std::optional<Item> Take(double time);
    // Until the thread has nothing to do.
    void WaitUntilAhead();

private:
    void SwitchTo(std::optional<std::filesystem::path> file);
    bool HasWork() const;
    void Run(const std::stop_token& stop);

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::optional<std::filesystem::path> _file;  // while there is more to decode
    unsigned _playback = 0;                      // tells the work for this clip from that for an earlier one
    std::deque<Item> _ready;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace halvane::engine
