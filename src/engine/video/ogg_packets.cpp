/*
 * Reads an Ogg file page by page and gathers the packets of one stream in it. PageReader cuts the
 * file into pages, ReadTheoraPackets picks the first stream that opens with the signature, and
 * Stream joins the page bodies into packets. Pages of other streams are skipped. The libogg states
 * are freed by destructors, so an exception on the way leaks nothing.
 */
#include "engine/video/ogg_packets.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include <ogg/ogg.h>

namespace halvane::engine {
namespace {

constexpr long kChunkSize = 64 * 1024;
constexpr std::string_view kTheoraSignature = "\x80theora";

class PageReader {
public:
    explicit PageReader(std::istream& file) : _file(file) { ogg_sync_init(&_state); }
    PageReader(const PageReader&) = delete;
    ~PageReader() { ogg_sync_clear(&_state); }

    // False at the end of the file. The page is good until the next call.
    bool Next(ogg_page& page) {
        while (true) {
            // A positive result is a whole page, 0 asks for more data, and a negative one means
            // that bytes were skipped to find the next page.
            const int result = ogg_sync_pageout(&_state, &page);
            if (result > 0) return true;
            if (result < 0) throw std::runtime_error("it is damaged, or not an Ogg file");
            _file.read(ogg_sync_buffer(&_state, kChunkSize), kChunkSize);
            // A short last chunk is still used; the file has ended when a read gives nothing.
            if (_file.gcount() == 0) return false;
            ogg_sync_wrote(&_state, _file.gcount());
        }
    }

private:
    std::istream& _file;
    ogg_sync_state _state{};
};

class Stream {
public:
    explicit Stream(int serial) { ogg_stream_init(&_state, serial); }
    Stream(const Stream&) = delete;
    ~Stream() { ogg_stream_clear(&_state); }

    bool Owns(const ogg_page& page) const { return ogg_page_serialno(&page) == _state.serialno; }

    void Unpack(ogg_page& page, std::vector<OggPacket>& packets) {
        if (ogg_stream_pagein(&_state, &page) != 0) throw std::runtime_error("one of its pages cannot be read");
        ogg_packet packet{};
        while (const int result = ogg_stream_packetout(&_state, &packet)) {
            if (result < 0) throw std::runtime_error("a part of it is missing");
            // The packet points into the stream's own buffer, which later calls reuse, so its
            // bytes are copied.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

private:
    ogg_stream_state _state{};
};

bool OpensTheoraStream(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    return ogg_page_bos(&page) && body.starts_with(kTheoraSignature);
}

}  // namespace

std::vector<OggPacket> ReadTheoraPackets(std::istream& file) {
    PageReader pages(file);
    std::optional<Stream> video;
    std::vector<OggPacket> packets;
    for (ogg_page page{}; pages.Next(page);) {
        // The opening page goes on to Unpack as well, since it holds the first header.
        if (!video && OpensTheoraStream(page)) video.emplace(ogg_page_serialno(&page));
        if (!video || !video->Owns(page)) continue;
        video->Unpack(page, packets);
        if (ogg_page_eos(&page)) return packets;
    }
    throw std::runtime_error(video ? "it is cut short" : "it holds no Theora video");
}

}  // namespace halvane::engine
