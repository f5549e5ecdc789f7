/*
 * Decodes a Theora clip into RGB pictures, one per call. The constructor loads the packets into
 * memory, feeds the headers to libtheora and sets up the codec; NextFrame then walks through the
 * rest, with State::Next as its position. Times come from packet indices, since each packet after
 * the headers stands for one frame. A packet that repeats the picture is passed over but still
 * takes up its time.
 */
#include "engine/video/theora_decoder.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <theora/theoradec.h>

#include "engine/video/ogg_packets.h"

namespace halvane::engine {
namespace {

constexpr std::size_t kHeaderPackets = 3;
constexpr unsigned kLongestSide = 4096;

// Borrows the packet's bytes, so the vector must outlive the view. A granule position of -1 means
// that it is unknown.
ogg_packet View(std::vector<OggPacket>& packets, std::size_t index) {
    return {.packet = packets[index].data(),
            .bytes = long(packets[index].size()),
            .b_o_s = index == 0,
            .granulepos = -1,
            .packetno = ogg_int64_t(index)};
}

// The input has 8 fractional bits. Adding 128 rounds to the nearest, and the clamp catches colours
// outside the RGB range.
std::uint8_t ToByte(int fixedPoint) {
    return std::uint8_t(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

// BT.601 in studio range, which Theora always uses.
Pixel ToRgb(int luma, int blue, int red) {
    // Stretches luma from 16..235 to 0..255. White, with luma 235 and both chromas 128, gives y =
    // 298 * 219 = 65262, and (65262 + 128) >> 8 = 255.
    const int y = 298 * (luma - 16), u = blue - 128, v = red - 128;
    return {ToByte(y + 409 * v), ToByte(y - 100 * u - 208 * v), ToByte(y + 516 * u), 255};
}

// The coded frame is padded to a multiple of 16; the picture is a window in it.
std::vector<Pixel> ConvertPicture(const th_info& info, const th_ycbcr_buffer planes) {
    // Chroma has half the columns except in 4:4:4, and half the rows only in 4:2:0.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto row = [planes](int plane, unsigned y) {
        // The signed cast keeps the product right even for a negative stride.
        return planes[plane].data + std::ptrdiff_t(y) * planes[plane].stride;
    };

    std::vector<Pixel> pixels(std::size_t(info.pic_width) * info.pic_height);
    Pixel* out = pixels.data();
    for (unsigned y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* const luma = row(0, y);
        // The chroma row follows from the row in the coded frame, not in the picture, so an odd
        // offset works too: in 4:2:0, row 5 uses chroma row 2.
        const unsigned char* const blue = row(1, y >> chromaShiftY);
        const unsigned char* const red = row(2, y >> chromaShiftY);
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
            *out++ = ToRgb(luma[x], blue[x >> chromaShiftX], red[x >> chromaShiftX]);
        }
    }
    return pixels;
}

}  // namespace

struct TheoraDecoder::State {
    State() {
        th_info_init(&Info);
        th_comment_init(&Comment);
    }
    // Also runs when the decoder's constructor throws halfway. Codec and Setup may then still be
    // null, which libtheora accepts.
    ~State() {
        th_decode_free(Codec);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
    }

    // Needs an index of at least kHeaderPackets, as the subtraction is unsigned. At 30 frames a
    // second, packet 3 is at 0 and packet 33 at 1 second.
    double TimeOf(std::size_t packet) const {
        return double(packet - kHeaderPackets) * Info.fps_denominator / Info.fps_numerator;
    }

    std::vector<OggPacket> Packets;
    std::size_t Next = 0;
    th_info Info{};
    th_comment Comment{};
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Codec = nullptr;
};

TheoraDecoder::TheoraDecoder(const std::filesystem::path& file) : _state(std::make_unique<State>()) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("it cannot be opened");
    State& state = *_state;
    state.Packets = ReadTheoraPackets(stream);
    if (state.Packets.size() <= kHeaderPackets) throw std::runtime_error("it has no frames");

    for (; state.Next < kHeaderPackets; ++state.Next) {
        ogg_packet header = View(state.Packets, state.Next);
        // A positive result is a header; 0 means that a frame came where a header was due.
        if (th_decode_headerin(&state.Info, &state.Comment, &state.Setup, &header) <= 0) {
            throw std::runtime_error("its headers are malformed");
        }
    }
    const th_info& info = state.Info;
    // Checked before the codec allocates its buffers, whose size depends on the frame's.
    if (info.pic_width == 0 || info.pic_height == 0 || std::max(info.frame_width, info.frame_height) > kLongestSide) {
        throw std::runtime_error(fmt::format("each side must be from 1 to {} pixels long", kLongestSide));
    }
    state.Codec = th_decode_alloc(&info, state.Setup);
    if (!state.Codec) throw std::runtime_error("its format is not supported");
}

TheoraDecoder::~TheoraDecoder() = default;

double TheoraDecoder::Duration() const {
    // The index is one past the last packet, so the last frame keeps its full length: 90 frames at
    // 30 a second give 3 seconds.
    return _state->TimeOf(_state->Packets.size());
}

std::optional<VideoFrame> TheoraDecoder::NextFrame() {
    State& state = *_state;
    while (state.Next < state.Packets.size()) {
        const std::size_t index = state.Next++;
        const ogg_packet packet = View(state.Packets, index);
        const int result = th_decode_packetin(state.Codec, &packet, nullptr);
        // Before the first frame there is nothing to repeat, so a duplicate there falls through
        // and counts as malformed.
        if (result == TH_DUPFRAME && index > kHeaderPackets) continue;

        th_ycbcr_buffer planes;
        if (result != 0 || th_decode_ycbcr_out(state.Codec, planes) != 0) {
            throw std::runtime_error(fmt::format("its frame {} is malformed", index - kHeaderPackets + 1));
        }
        return VideoFrame{state.TimeOf(index), int(state.Info.pic_width), int(state.Info.pic_height),
                          ConvertPicture(state.Info, planes)};
    }
    return std::nullopt;
}

}  // namespace halvane::engine
