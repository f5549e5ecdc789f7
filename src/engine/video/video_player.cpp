/*
 * Drives playback from Update, which moves the clip's time on, takes the due items from the
 * decoder and shows the newest picture. Play and Stop switch the decoder over, and _playing is set
 * between them. An end or a failure stops the player before its callback runs.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/video/decoding_thread.h"

namespace halvane::engine {

// Constructor and destructor are defined here because unique_ptr needs DecodingThread to be
// complete.
VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (IsPlaying() || !_clip) return;
    if (!_decoder) _decoder = std::make_unique<DecodingThread>();
    _playing = _clip;
    _hasBegun = false;
    _time = 0;
    _decoder->Start(_playing->File);
}

void VideoPlayer::Stop() {
    if (std::exchange(_playing, nullptr)) _decoder->Stop();
}

void VideoPlayer::WaitForDecoder() {
    if (_decoder) _decoder->WaitUntilAhead();
}

void VideoPlayer::Update() {
    if (!IsPlaying()) return;
    // Time stands at 0 until the first picture is shown, so a slow opening skips no frames.
    if (_hasBegun) _time += Clock::Instance().UnscaledDeltaTime();

    // Of several frames that are due, only the last is shown.
    std::optional<VideoFrame> frame;
    bool ended = false;
    while (auto item = _decoder->Take(_time)) {
        if (const auto* const failure = std::get_if<DecodingThread::Failure>(&*item)) return Fail(failure->Reason);
        if (auto* const next = std::get_if<VideoFrame>(&*item)) {
            frame = std::move(*next);
        } else {
            ended = true;
        }
    }
    if (frame) Present(*frame);
    if (!ended) return;
    // Stopping first lets the callback call Play, which does nothing while a clip is playing.
    Stop();
    if (OnEnded) OnEnded();
}

void VideoPlayer::Present(const VideoFrame& frame) {
    _hasBegun = true;
    if (!_picture || _picture->Size() != Vector2(frame.Width, frame.Height)) {
        _picture = std::make_shared<Texture>(frame.Width, frame.Height);
    }
    std::ranges::copy(frame.Pixels, _picture->EditPixels().begin());
    ShowOnTarget();
}

void VideoPlayer::Fail(std::string_view reason) {
    // Logged before Stop, which clears _playing.
    LogError("Cannot play the video {}: {}", _playing->File.string(), reason);
    Stop();
    _picture.reset();
    ShowOnTarget();
    if (OnFailed) OnFailed();
}

void VideoPlayer::ShowOnTarget() const {
    if (!Target) return;
    Target->SetTexture(_picture);
    Target->SetBehaviourEnabled(_picture != nullptr);
    if (!_picture) return;

    // The smaller ratio lets the whole picture fit: 1280 x 720 in 1920 x 1200 has ratios 1.5 and
    // 1.67, and becomes 1920 x 1080.
    const Vector2 scales = RectTransform::Of(*Target->GetNode().Parent()).Size() / _picture->Size();
    const Vector2 size = _picture->Size() * std::min(scales.x, scales.y);
    if (Target->GetRect().SizeDelta() != size) Target->GetRect().Place(align::kCenter, size);
}

}  // namespace halvane::engine
