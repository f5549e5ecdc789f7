/*
 * Passes decoded items from a worker thread to the player through a short queue. Run decodes with
 * the lock released, and Take removes what is due, which makes room for more. One condition
 * variable serves both directions: the worker waits on it for work, and WaitUntilAhead for the
 * lack of it.
 */
#include "engine/video/decoding_thread.h"

namespace halvane::engine {
namespace {

constexpr std::size_t kFramesAhead = 4;

DecodingThread::Item DecodeNext(std::optional<TheoraDecoder>& decoder, const std::filesystem::path& file) {
    try {
        if (!decoder) decoder.emplace(file);
        if (auto frame = decoder->NextFrame()) return std::move(*frame);
        return DecodingThread::End{decoder->Duration()};
    } catch (const std::exception& error) {
        return DecodingThread::Failure{error.what()};
    }
}

// A failure counts as due at 0, so it does not wait for the clock once it reaches the front.
double DueTime(const DecodingThread::Item& item) {
    if (const auto* const frame = std::get_if<VideoFrame>(&item)) return frame->Time;
    if (const auto* const end = std::get_if<DecodingThread::End>(&item)) return end->Time;
    return 0;
}

}  // namespace

void DecodingThread::SwitchTo(std::optional<std::filesystem::path> file) {
    const std::scoped_lock lock(_lock);
    _file = std::move(file);
    ++_playback;
    _ready.clear();
    _changed.notify_all();
}

std::optional<DecodingThread::Item> DecodingThread::Take(double time) {
    const std::scoped_lock lock(_lock);
    if (_ready.empty() || DueTime(_ready.front()) > time) return std::nullopt;
    Item item = std::move(_ready.front());
    _ready.pop_front();
    _changed.notify_all();
    return item;
}

void DecodingThread::WaitUntilAhead() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return !HasWork(); });
}

bool DecodingThread::HasWork() const {
    return _file && _ready.size() < kFramesAhead;
}

void DecodingThread::Run(const std::stop_token& stop) {
    std::optional<TheoraDecoder> decoder;
    unsigned decoding = 0;
    std::unique_lock lock(_lock);
    while (_changed.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        // exchange returns the number from the round before, so starting the same file again also
        // gets a fresh decoder.
        const bool isNewClip = std::exchange(decoding, _playback) != _playback;
        const std::filesystem::path file = *_file;

        lock.unlock();
        if (isNewClip) decoder.reset();
        Item item = DecodeNext(decoder, file);
        lock.lock();

        // SwitchTo may have run while the lock was released; the item then belongs to an earlier
        // clip and is dropped.
        if (decoding != _playback) continue;
        // An end or a failure is the clip's last item. Without a file HasWork is false, and the
        // thread rests until the next SwitchTo.
        if (!std::holds_alternative<VideoFrame>(item)) _file.reset();
        _ready.push_back(std::move(item));
        _changed.notify_all();
    }
}

}  // namespace halvane::engine
