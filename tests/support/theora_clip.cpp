/*
 * Encodes painted frames with libtheora and wraps the packets in Ogg pages, all in memory. The
 * encoder is created first, then its header packets are written, then each frame is fed in and its
 * packets are drained before the next.
 */
#include "support/theora_clip.h"

#include <array>

#include <theora/theoraenc.h>

namespace halvane::test {
namespace {

// The picture starts this far into the coded frame, so that a decoder which ignores the offset is found out.
constexpr int kMargin = 8;

int Padded(int length) {
    // Theora codes frames in blocks of 16, so margin and picture are rounded up together: 40 gives
    // 48, while 41 gives 64.
    return (kMargin + length + 15) / 16 * 16;
}

th_enc_ctx* CreateEncoder(const ClipRecipe& recipe) {
    th_info info;
    th_info_init(&info);
    info.frame_width = unsigned(Padded(recipe.Width));
    info.frame_height = unsigned(Padded(recipe.Height));
    info.pic_width = unsigned(recipe.Width);
    info.pic_height = unsigned(recipe.Height);
    info.pic_x = info.pic_y = kMargin;
    info.fps_numerator = unsigned(recipe.FramesPerSecond);
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 56;
    th_enc_ctx* const encoder = th_encode_alloc(&info);
    // Thrown before anything else is allocated, so there is nothing to release.
    if (!encoder) throw std::invalid_argument("No clip can be made to this recipe");
    return encoder;
}

void EncodeFrame(th_enc_ctx* encoder, const ClipRecipe& recipe, int frame) {
    std::array<std::vector<unsigned char>, 3> samples;
    th_ycbcr_buffer planes;
    for (std::size_t plane = 0; plane < samples.size(); ++plane) {
        // In 4:2:0 both colour planes have half the width and height: for a padded frame of 48 by
        // 32 they are 24 by 16.
        const int step = plane == 0 ? 1 : 2;
        const int width = Padded(recipe.Width) / step, height = Padded(recipe.Height) / step;
        // Samples outside the picture stay 0, which differs from black, with its luma of 16 and
        // chroma of 128.
        samples[plane].resize(std::size_t(width * height));
        planes[plane] = {width, height, width, samples[plane].data()};
    }
    const auto put = [&](int plane, int x, int y, int value) {
        planes[plane].data[y * planes[plane].stride + x] = static_cast<unsigned char>(value);
    };
    for (int y = kMargin; y < kMargin + recipe.Height; ++y) {
        for (int x = kMargin; x < kMargin + recipe.Width; ++x) {
            const auto [r, g, b, a] = recipe.Paint(frame, x - kMargin, y - kMargin);
            // Integer BT.601 conversion to the limited range: white, at 255 each, gives 16 + 219 =
            // 235.
            put(0, x, y, 16 + (66 * r + 129 * g + 25 * b) / 256);
            // Four pixels share one chroma sample and the last one painted wins, so fine colour
            // detail is lost. Tests should compare colours on areas of at least 2 by 2.
            put(1, x / 2, y / 2, 128 + (-38 * r - 74 * g + 112 * b) / 256);
            put(2, x / 2, y / 2, 128 + (112 * r - 94 * g - 18 * b) / 256);
        }
    }
    th_encode_ycbcr_in(encoder, planes);
}

}  // namespace

std::string EncodeTheoraClip(const ClipRecipe& recipe) {
    th_enc_ctx* const encoder = CreateEncoder(recipe);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet forces a page out at once, where Ogg would otherwise gather
        // small packets. The page points into the stream's memory, so its bytes are copied before
        // the next call.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) write(packet);
    for (int frame = 0; frame < recipe.Frames; ++frame) {
        EncodeFrame(encoder, recipe, frame);
        while (th_encode_packetout(encoder, frame + 1 == recipe.Frames, &packet) > 0) write(packet);
    }

    th_comment_clear(&comment);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

}  // namespace halvane::test
