// Takes the Theora stream out of an Ogg file.
#pragma once

#include <istream>
#include <vector>

namespace halvane::engine {

using OggPacket = std::vector<unsigned char>;

// All packets of the first Theora stream, its headers first. Throws std::runtime_error, with the reason, unless the
// stream is there from its first page to its last and every checksum holds.
std::vector<OggPacket> ReadTheoraPackets(std::istream& file);

}  // namespace halvane::engine
