/*
 * Encodes small Theora clips, writes them as assets and plays them through a real player, checking
 * the pictures, the end and failure callbacks and the logged errors. Playing a clip replaces the
 * one before it, and watching advances the engine in step with the decoder, so that results do not
 * depend on how fast decoding runs.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"
#include "support/theora_clip.h"

namespace halvane::test {
namespace {

using engine::Pixel;

constexpr Pixel kRed{220, 30, 30, 255}, kGreen{30, 200, 60, 255}, kBlue{40, 60, 230, 255};

// Encoding is lossy, so the three colour differences may add up to just under 30; alpha has to be
// exact.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 30 && arg.a == 255;
}

// One second long. Its top left corner is blue; the rest is red, and green in the second half.
std::string TrafficLight() {
    // The odd corner tells an upright picture from a flipped or mirrored one.
    return EncodeTheoraClip(
        {.Paint = [](int frame, int x, int y) { return x < 8 && y < 8 ? kBlue : (frame < 5 ? kRed : kGreen); }});
}

// The harness is a base class, so the engine is already up when the initialiser of _player creates
// its node.
class VideoPlayerTest : public testing::Test, public EngineHarness {
protected:
    VideoPlayerTest() {
        _player.OnEnded = [this] { ++_ends; };
        _player.OnFailed = [this] { ++_failures; };
    }

    void Play(const std::string& name, const std::string& bytes) {
        WriteAsset("videos/" + name + ".ogv", bytes);
        _player.Stop();
        _player.SetClip(engine::Resources::Instance().Load<engine::VideoClip>(name));
        _player.Play();
    }

    void Watch(float seconds) {
        for (float time = 0; time < seconds; time += FrameTime()) {
            // Without this wait a step could come before the picture due in it is decoded. A watch
            // of one FrameTime() makes exactly one step.
            _player.WaitForDecoder();
            Step();
        }
    }

    engine::VideoPlayer& _player = engine::Scene::Instance().CreateNode("Player").Add<engine::VideoPlayer>();
    int _ends = 0;
    int _failures = 0;
};

TEST_F(VideoPlayerTest, ShowsEachPictureUprightAtItsTimeAndEndsOnce) {
    Play("Light", TrafficLight());
    Watch(0.45f);
    ASSERT_EQ(_player.Picture()->Size(), Vector2(40, 24));
    EXPECT_THAT(_player.Picture()->At(2, 2), LooksLike(kBlue));
    EXPECT_THAT(_player.Picture()->At(12, 12), LooksLike(kRed));
    Watch(0.1f);
    EXPECT_THAT(_player.Picture()->At(39, 23), LooksLike(kGreen));

    Watch(0.4f);
    EXPECT_EQ(_ends, 0);
    Watch(2);
    EXPECT_EQ(_ends, 1);
    EXPECT_FALSE(_player.IsPlaying());
}

TEST_F(VideoPlayerTest, NothingOfAStoppedClipShowsInTheNext) {
    const std::string blue =
        EncodeTheoraClip({.Width = 16, .Height = 16, .Paint = [](int, int, int) { return kBlue; }});
    const std::string light = TrafficLight();
    for (int round = 0; round < 20; ++round) {
        Play(fmt::format("Light{}", round), light);
        // No frame passes between the two clips, so the first may still be decoding when it is
        // stopped. The sizes, 40 by 24 against 16 by 16, tell whose picture is shown, and
        // repeating gives a late one many chances to slip through.
        Play(fmt::format("Blue{}", round), blue);
        Watch(FrameTime());
        ASSERT_EQ(_player.Picture()->Size(), Vector2(16, 16));
    }
}

TEST_F(VideoPlayerTest, ABrokenFileIsNamedAndShowsNoPicture) {
    const std::string good = TrafficLight();
    // Every Ogg page begins with these four letters, so searching backwards finds where the last
    // two pages start.
    const std::size_t lastPage = good.rfind("OggS");
    const std::size_t pageBefore = good.rfind("OggS", lastPage - 1);
    std::string flipped = good;
    // One changed bit is enough, as each page carries a checksum.
    flipped[good.size() / 2] ^= 1;

    // The cut at a page and the gap leave only whole, undamaged pages. The first can be told by
    // the missing end of the stream, the second by a jump in the page numbers.
    const struct {
        std::string Name, Bytes, Reason;
    } cases[] = {
        {"Empty", "", "it holds no Theora video"},
        {"Text", std::string(500, 'x'), "it is damaged, or not an Ogg file"},
        {"CutInAPage", good.substr(0, good.size() - 3), "it is cut short"},
        {"CutAtAPage", good.substr(0, lastPage), "it is cut short"},
        {"Gap", good.substr(0, pageBefore) + good.substr(lastPage), "a part of it is missing"},
        {"Flipped", flipped, "it is damaged, or not an Ogg file"},
        {"Huge", EncodeTheoraClip({.Width = 5000, .Height = 2, .Frames = 1}),
         "each side must be from 1 to 4096 pixels long"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        // Clearing the log for each file lets the check below demand exactly one error, from this
        // file alone.
        Log().Clear();
        Play(name, bytes);
        Watch(FrameTime());
        EXPECT_THAT(Log().Errors(), testing::ElementsAre(testing::EndsWith(name + ".ogv: " + reason)));
        EXPECT_EQ(_player.Picture(), nullptr) << name;
    }
    EXPECT_EQ(_failures, int(std::size(cases)));
    EXPECT_EQ(_ends, 0);
}

}  // namespace
}  // namespace halvane::test
