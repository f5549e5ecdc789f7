#include "engine/storage/file_layout.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/storage/database.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;

using Bytes = std::span<const unsigned char>;

// The database's header.
constexpr std::string_view kDatabaseMagic{"SQLite format 3\0", 16};
constexpr std::size_t kDatabaseHeaderSize = 100;
constexpr std::size_t kPageSizeAt = 16, kChangeCounterAt = 24, kPageCountAt = 28, kValidForAt = 92;
// The oldest format that may write the file; SQLite opens a file of a later one read-only.
constexpr std::size_t kWriteVersionAt = 18;
constexpr unsigned char kLatestWriteVersion = 2;

// The log's header, and that of each frame, which the frame's page follows.
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the lowest bit says that the checksums read words big-endian
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::size_t kLogHeaderSize = 32, kFrameHeaderSize = 24;
constexpr std::size_t kLogSaltsAt = 16, kFrameSaltsAt = 8;  // eight bytes, that a frame has to match
constexpr std::size_t kLogChecksumAt = 24;                  // of the log's header, over the bytes in front of it
constexpr std::size_t kFrameCommitSizeAt = 4;               // the database's pages after a commit, zero in other frames
constexpr std::size_t kFrameChecksumAt = 16;                // over the frame's first eight bytes and its page
constexpr std::size_t kFrameChecksummedSize = 8;

// The log's index begins with two copies of a header in the machine's byte order, which a writer changes one after the
// other, so that they differ only while it writes.
constexpr std::size_t kIndexHeaderSize = 48;
constexpr std::size_t kIndexIsReadyAt = 12;   // a byte
constexpr std::size_t kIndexFramesAt = 16;    // the committed frames of the log
constexpr std::size_t kIndexSaltsAt = 32;     // those of the log's header, as they stand there
constexpr std::size_t kIndexChecksumAt = 40;  // over the bytes in front of it, read in the machine's byte order
// After the two copies, in the same byte order: how far a checkpoint has copied the log into the database.
constexpr std::size_t kIndexCopiedFramesAt = 96;

std::uint32_t BigEndian(Bytes bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint32_t LittleEndian(Bytes bytes, std::size_t at) {
    return std::uint32_t{bytes[at + 3]} << 24 | std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 |
           bytes[at];
}

bool IsPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// Reads at most `limit` bytes.
std::vector<unsigned char> ReadBytes(const fs::path& file, std::uintmax_t limit) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        const int error = errno;
        if (!fs::exists(file)) return {};
        throw DiskError(fmt::format("cannot open {}: {}", file.string(), std::strerror(error)),
                        DiskError::CauseOf(error));
    }
    std::vector<unsigned char> bytes(std::min<std::uintmax_t>(limit, fs::file_size(file)));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

using Sums = std::array<std::uint32_t, 2>;

// The log's running checksum: two sums over pairs of words, each frame going on from the sums of the one before.
class Checksum {
public:
    Checksum(bool isBigEndian, Sums start) : _isBigEndian(isBigEndian), _sums(start) {}

    Checksum& Add(Bytes bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            _sums[0] += Word(bytes, at) + _sums[1];
            _sums[1] += Word(bytes, at + 4) + _sums[0];
        }
        return *this;
    }

    Sums Result() const { return _sums; }

private:
    std::uint32_t Word(Bytes bytes, std::size_t at) const {
        return _isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

    bool _isBigEndian;
    Sums _sums;
};

Sums StoredSums(Bytes stored) {
    return {BigEndian(stored, 0), BigEndian(stored, 4)};
}

std::uint32_t NativeEndian(Bytes bytes, std::size_t at) {
    return std::endian::native == std::endian::big ? BigEndian(bytes, at) : LittleEndian(bytes, at);
}

struct Index {
    std::uint32_t Frames = 0;        // that it counts as committed
    std::uint32_t CopiedFrames = 0;  // those of them that a checkpoint has copied into the database
    std::array<unsigned char, 8> Salts{};
};

// What the index says, when its header is whole. An index that cannot be read tells nothing: SQLite makes it anew.
std::optional<Index> ReadIndex(const fs::path& index) {
    std::vector<unsigned char> content;
    try {
        content = ReadBytes(index, kIndexCopiedFramesAt + 4);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const Bytes bytes(content);
    if (bytes.size() < kIndexCopiedFramesAt + 4) return std::nullopt;
    const Bytes header = bytes.first(kIndexHeaderSize);
    const bool isBigEndian = std::endian::native == std::endian::big;
    const bool isWhole = std::ranges::equal(header, bytes.subspan(kIndexHeaderSize, kIndexHeaderSize)) &&
                         NativeEndian(header, 0) == kLogVersion && header[kIndexIsReadyAt] != 0 &&
                         Checksum(isBigEndian, {}).Add(header.first(kIndexChecksumAt)).Result() ==
                             Sums{NativeEndian(header, kIndexChecksumAt), NativeEndian(header, kIndexChecksumAt + 4)};
    if (!isWhole) return std::nullopt;
    Index read{NativeEndian(header, kIndexFramesAt), NativeEndian(bytes, kIndexCopiedFramesAt)};
    std::ranges::copy(header.subspan(kIndexSaltsAt, 8), read.Salts.begin());
    return read;
}

// Bytes from the start of the database's header, or nothing when it is not one.
std::vector<unsigned char> ReadDatabaseHeader(const fs::path& file) {
    std::vector<unsigned char> header = ReadBytes(file, kDatabaseHeaderSize);
    if (header.size() < kDatabaseHeaderSize ||
        std::memcmp(header.data(), kDatabaseMagic.data(), kDatabaseMagic.size()) != 0) {
        return {};
    }
    return header;
}

}  // namespace

LogReplay ReadLog(const fs::path& log, const fs::path& logIndex) {
    const std::vector<unsigned char> content = ReadBytes(log, UINTMAX_MAX);
    const Bytes bytes(content);
    LogReplay replay;
    // The header is written in one piece, together with the first frame after it. SQLite empties or removes a log only
    // once a checkpoint has copied all of it into the database, as the index records. So an index that counts frames
    // which the database lacks, beside a log too short to hold any, means that they are lost. There are no salts to
    // compare.
    if (bytes.size() < kLogHeaderSize) {
        if (!logIndex.empty() && fs::exists(log)) {
            const auto index = ReadIndex(logIndex);
            replay.IsBehindIndex = replay.IsDamaged = index && index->Frames > index->CopiedFrames;
        }
        return replay;
    }
    const std::uint32_t magic = BigEndian(bytes, 0);
    const std::uint32_t pageSize = BigEndian(bytes, 8);
    const Bytes header = bytes.first(kLogHeaderSize);
    const bool isBigEndian = (magic & 1) != 0;
    if ((magic & ~1U) != kLogMagic || BigEndian(bytes, 4) != kLogVersion || !IsPageSize(pageSize) ||
        Checksum(isBigEndian, {}).Add(header.first(kLogChecksumAt)).Result() !=
            StoredSums(header.subspan(kLogChecksumAt))) {
        replay.IsDamaged = bytes.size() > kLogHeaderSize;
        return replay;
    }
    replay.PageSize = pageSize;

    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    const auto frameAt = [&](std::size_t index) {
        return bytes.subspan(kLogHeaderSize + index * frameSize, frameSize);
    };
    const std::size_t frames = (bytes.size() - kLogHeaderSize) / frameSize;
    const auto sumsOf = [&](Bytes frame, Sums start) {
        return Checksum(isBigEndian, start)
            .Add(frame.first(kFrameChecksummedSize))
            .Add(frame.subspan(kFrameHeaderSize))
            .Result();
    };
    // Whether the frame belongs to this header, and follows on from the sums given.
    const auto isFrame = [&](Bytes frame, Sums start) {
        return std::ranges::equal(frame.subspan(kFrameSaltsAt, 8), header.subspan(kLogSaltsAt, 8)) &&
               BigEndian(frame, 0) != 0 && sumsOf(frame, start) == StoredSums(frame.subspan(kFrameChecksumAt));
    };

    // As SQLite replays it: up to the last commit before the first frame that does not follow on.
    Sums sums = StoredSums(header.subspan(kLogChecksumAt));
    std::set<std::uint32_t> pages;
    std::size_t index = 0;
    for (; index < frames && isFrame(frameAt(index), sums); ++index) {
        const Bytes frame = frameAt(index);
        pages.insert(BigEndian(frame, 0));
        sums = StoredSums(frame.subspan(kFrameChecksumAt));
        if (const std::uint32_t size = BigEndian(frame, kFrameCommitSizeAt); size != 0) {
            replay.PageCount = size;
            replay.Length = kLogHeaderSize + (index + 1) * frameSize;
            replay.Pages.merge(pages);  // what stays behind is there already
        }
    }
    // Frames of an earlier round of the log, after a checkpoint, have other salts, so only damage makes one of these.
    // A frame behind damage follows on from the sums that the frame in front of it stores, unless those are what is
    // damaged; then it follows on from the sums that SQLite adds up.
    for (std::size_t later = index + 1; later < frames && !replay.IsDamaged; ++later) {
        const Bytes before = frameAt(later - 1), frame = frameAt(later);
        sums = sumsOf(before, sums);
        replay.IsDamaged = BigEndian(frame, kFrameCommitSizeAt) != 0 &&
                           (isFrame(frame, StoredSums(before.subspan(kFrameChecksumAt))) || isFrame(frame, sums));
    }
    // The index counts a frame only once its commit is written whole, so a crash cannot leave it ahead of the log.
    if (!replay.IsDamaged && !logIndex.empty()) {
        const std::uintmax_t replayed = replay.Length == 0 ? 0 : (replay.Length - kLogHeaderSize) / frameSize;
        const auto index = ReadIndex(logIndex);
        replay.IsBehindIndex = replay.IsDamaged =
            index && std::ranges::equal(index->Salts, header.subspan(kLogSaltsAt, 8)) && index->Frames > replayed;
    }
    return replay;
}

void CheckDatabaseLength(const fs::path& file, const LogReplay& replay) {
    const std::vector<unsigned char> content = ReadDatabaseHeader(file);
    const Bytes header(content);
    if (header.empty()) return;
    // Two bytes, in which 1 stands for 65536.
    const std::uint32_t pageSizeField = std::uint32_t{header[kPageSizeAt]} << 8 | header[kPageSizeAt + 1];
    const std::uint32_t pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    if (!IsPageSize(pageSize)) return;
    // Writers older than SQLite's own checks leave a count that does not hold.
    const std::uint32_t counted =
        BigEndian(header, kChangeCounterAt) == BigEndian(header, kValidForAt) ? BigEndian(header, kPageCountAt) : 0;
    const std::uint32_t pages = replay.PageCount != 0 ? replay.PageCount : counted;
    for (std::uintmax_t page = fs::file_size(file) / pageSize + 1; page <= pages; ++page) {
        if (replay.PageSize != pageSize || !replay.Pages.contains(static_cast<std::uint32_t>(page))) {
            throw DamagedFileError("it is cut short");
        }
    }
}

void CheckDatabaseWritable(const fs::path& file, const fs::path& log) {
    const std::vector<unsigned char> header = ReadDatabaseHeader(file);
    if (header.empty() || header[kWriteVersionAt] <= kLatestWriteVersion) return;
    // SQLite takes the first page from the log when the log holds it.
    if (ReadLog(log).Pages.contains(1)) return;
    throw DamagedFileError(fmt::format("its header says that only a later format may write it ({} at byte {})",
                                       header[kWriteVersionAt], kWriteVersionAt));
}

}  // namespace halvane::engine
