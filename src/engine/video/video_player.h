// Plays a clip, without sound, into an image on a canvas.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/video/video_clip.h"

namespace halvane::engine {

class DecodingThread;
class RawImage;
class Texture;
struct VideoFrame;

// The clip runs in unscaled time from its first picture on, and rests while the player is not running.
class VideoPlayer final : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Optional. It is hidden while there is no picture, and fitted undistorted into its parent's rectangle.
    RawImage* Target = nullptr;
    // Both are called with the player stopped, and may start another clip. A failure has been logged.
    std::function<void()> OnEnded;
    std::function<void()> OnFailed;

    // For the next Play from a stop.
    void SetClip(std::shared_ptr<const VideoClip> clip) { _clip = std::move(clip); }
    // From the start, unless it is playing already. Does nothing without a clip.
    void Play();
    // The last picture stays.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }

    // Null before the first picture, and after a failure.
    std::shared_ptr<const Texture> Picture() const { return _picture; }

    // For a simulated clock, which would otherwise outrun the decoder.
    void WaitForDecoder();

private:
    void OnCreate() override { ShowOnTarget(); }
    void Update() override;

    void Present(const VideoFrame& frame);
    void Fail(std::string_view reason);
    void ShowOnTarget() const;

    std::shared_ptr<const VideoClip> _clip;
    std::shared_ptr<const VideoClip> _playing;
    std::unique_ptr<DecodingThread> _decoder;  // from the first Play on
    std::shared_ptr<Texture> _picture;
    bool _hasBegun = false;
    double _time = 0;
};

}  // namespace halvane::engine
