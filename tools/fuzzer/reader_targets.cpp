// The targets that call one reader, and so manage many runs a second.
#include <cmath>
#include <fstream>

#include <ogg/ogg.h>

#include "app/localization/text_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/text/font_files.h"
#include "engine/text/text_block.h"
#include "engine/video/theora_decoder.h"
#include "quick_uses.h"
#include "support/theora_clip.h"
#include "util/svg/svg_parser.h"
#include "util/uri.h"

// SDL_image loses a few bytes whenever it refuses a drawing.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
    // The pattern is matched against the function names in a leak's stack, so it covers what is
    // allocated beneath DecodeSprite below, and has to change along with that function's name.
    return "leak:DecodeSprite";
}

namespace halvane::fuzzer {
namespace {

constexpr char kRichText[] =
    "Read <link=\"terms\">our <color=#1592E6>terms</color></link>,<br><u>fluffily</u> 12.5% \u00d73 well-known words";
// The path runs numbers together, as in `L3-4`, and has one with an exponent, `1e1`. The drawing
// must be accepted as it stands, since a campaign's first run uses it unspoilt.
constexpr char kDrawing[] = R"svg(<svg width="100%" height="64"><g><rect x="1" y="2" width="3" height="4" fill="red"
transform="rotate(45 1 1)"/><path id="a" d="M1,2L3-4H5V6C7,8 9,10 11,1e1Z"
style="fill:rgba(1,2,3,0.5);stroke-width:2px"/><circle cx="1" cy="2" r="3" stroke="rgb(4, 5, 6)"/>
<ellipse cx="1" cy="2" rx="3" ry="4" fill="#abc"/></g></svg>)svg";

// For a reader that refuses by throwing an Error.
template <class Error>
auto RefusingWith(void (*read)(const Input&)) {
    // Only `Error` and what derives from it count as a refusal. Anything else that is thrown, such
    // as the std::logic_error of a failed check, passes through and ends the campaign's child
    // process as a failure.
    return [read](const Input& input) {
        try {
            read(input);
            return true;
        } catch (const Error&) {
            return false;
        }
    };
}

std::string SpoilAsText(Mutator& mutator, const Input& sample) {
    return mutator.SpoilText(sample.Content, 5);
}

std::string SpoilAsBytes(Mutator& mutator, const Input& sample) {
    return mutator.SpoilBytes(sample.Content, 3);
}

// Puts each page's checksum right afterwards, or nothing would reach the decoder.
std::string SpoilClip(Mutator& mutator, const Input& sample) {
    constexpr std::size_t kFixedHeader = 27;
    std::string clip = SpoilAsBytes(mutator, sample);
    auto* const bytes = reinterpret_cast<unsigned char*>(clip.data());
    for (std::size_t start = 0, end = 0; start < clip.size(); start = end) {
        // Page starts are looked up in the unspoilt sample, since the spoiling may have hit an
        // `OggS` mark. That works because the bytes keep their places. The min covers both the
        // last page, where find gives npos, and a clip that was cut short.
        end = std::min(sample.Content.find("OggS", start + 1), clip.size());
        if (end - start < kFixedHeader) break;
        // The whole page is passed as the header, with an empty body: the checksum runs over one
        // and then the other, so the split makes no difference.
        ogg_page page{bytes + start, long(end - start), bytes + end, 0};
        ogg_page_checksum_set(&page);
    }
    return clip;
}

// The checksum of a chunk of a PNG file, over its type and data.
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size) {
    std::uint32_t crc = 0xffffffff;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The bracket masks the polynomial with all ones when the lowest bit is set and with zero
        // otherwise, which saves a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Puts each chunk's checksum right afterwards, or the decoder would look no further.
std::string SpoilPng(Mutator& mutator, const Input& sample) {
    constexpr std::size_t kSignature = 8, kLengthAndType = 8, kChecksum = 4;
    std::string png = SpoilAsBytes(mutator, sample);
    auto* const bytes = reinterpret_cast<unsigned char*>(png.data());
    for (std::size_t start = kSignature; start + kLengthAndType <= png.size();) {
        // The length is big-endian and counts the data alone. If the first chunk has 13, end is 8
        // + 8 + 13 = 29, the checksum takes bytes 29 to 32, and the next chunk starts at 33.
        const std::size_t length = std::size_t(bytes[start]) << 24 | std::size_t(bytes[start + 1]) << 16 |
                                   std::size_t(bytes[start + 2]) << 8 | bytes[start + 3];
        const std::size_t end = start + kLengthAndType + length;
        // A spoilt length may point past the file. The walk stops there, and the checksums from
        // that chunk on stay as they are. The first test also catches a sum that wrapped round in
        // a 32-bit size_t.
        if (length > png.size() || end + kChecksum > png.size()) break;
        const std::uint32_t checksum = Crc32(bytes + start + 4, end - start - 4);
        for (std::size_t i = 0; i < kChecksum; ++i)
            bytes[end + i] = static_cast<unsigned char>(checksum >> (24 - 8 * i));
        start = end + kChecksum;
    }
    return png;
}

void ReadTable(const Input& input) {
    const TextTable table(input.Content);
    for (const std::string& key : table.Keys()) table.Find(key).value();
}

bool LayOutText(const Input& input) {
    SharedHarness();
    engine::TextBlock block;
    block.SetSource(input.Content);
    block.SetStyle({.MinSize = 20});
    // No width at all, an ordinary box, and just the width that the text asks for, where a line
    // barely fits.
    for (const Vector2 box : {Vector2(0), Vector2(300, 100), Vector2(block.PreferredWidth(), 50)}) {
        block.PreferredHeight(box.x);
        block.LinkAt(box, box / 2.0f);
    }
    return true;
}

bool ReadUri(const Input& input) {
    // Has to hold for any bytes. This target is not wrapped in RefusingWith, so the throw is a
    // find and not a refusal.
    if (PercentDecode(PercentEncode(input.Content)) != input.Content) throw std::logic_error("Encoding changed it");
    const auto uri = Uri::Parse(input.Content);
    return uri && HttpUtility::ParseQueryString(*uri);
}

void ReadDrawing(const Input& input) {
    SharedHarness();
    SvgParser::Parse(input.Content, 1, 0.5f);
}

void DecodeSprite(const Input& input) {
    SharedHarness().Step();
    engine::Sprite("Spoilt", {input.Name, input.Content}).Region(0.5f);
}

// The typefaces that the game draws with.
std::vector<Input> FontFiles() {
    const engine::Resources resources({BELVEX_ASSETS_FOLDER});
    std::vector<Input> files;
    for (const char* name : {"Quicksand-Bold", "Quicksand-Regular"}) {
        const auto path = engine::FindFontFile(resources, name);
        if (!path) continue;
        std::ifstream stream(*path, std::ios::binary);
        files.push_back({path->filename().string(), {std::istreambuf_iterator<char>(stream), {}}});
    }
    return files;
}

void UseFont(const Input& input) {
    const engine::Font font(SharedHarness().Folder().Write(input.Name, input.Content));
    // One test covers both values, as an infinity or a NaN in either leaves the sum not finite.
    if (!std::isfinite(font.Ascent() + font.Descent())) throw std::logic_error("The font has no height");
    for (const float size : {9.0f, 64.0f}) {
        // Takes the shaper through an accent, a possible ligature, digits, a currency sign, and
        // Arabic, whose letters join and run right to left.
        for (const engine::ShapedGlyph& glyph :
             font.Shape(U"Belvex \u00c4fi 12\u20ac \u0645\u0631\u062d\u0628\u0627")) {
            font.Rasterise(glyph.Id, size, 0.3f);
        }
    }
}

void DecodeSound(const Input& input) {
    SharedHarness().WriteAsset("sounds/Spoilt.wav", input.Content);
    engine::AudioClip::LoadResource(engine::Resources::Instance(), "Spoilt");
}

void DecodeClip(const Input& input) {
    engine::TheoraDecoder decoder(SharedHarness().Folder().Write(input.Name, input.Content));
    while (decoder.NextFrame()) continue;
}

std::string SampleClip() {
    // The channels wrap at 256: at x = y = 20 the first is 400 - 256 = 144. The second depends on
    // the frame, so that the frames differ.
    return test::EncodeTheoraClip({.Frames = 4, .Paint = [](int frame, int x, int y) {
                                       return engine::Pixel{std::uint8_t(x * y), std::uint8_t(frame * x), 0, 255};
                                   }});
}

}  // namespace

test::EngineHarness& SharedHarness() {
    static test::EngineHarness harness;
    // Every call empties the log, so one run's messages do not pile up on the next; a second call
    // within a run also drops what that run has logged so far.
    harness.Log().Clear();
    return harness;
}

std::vector<Target> ReaderTargets() {
    using engine::ResourceError;
    // Building the list already reads the shipped files and encodes the clip, whichever target is
    // run later. The error named in RefusingWith has to be the one that its reader refuses with,
    // or plain refusals would count as finds.
    return {
        {"table", ShippedFiles("text", "base.txt"), SpoilAsText, RefusingWith<std::invalid_argument>(ReadTable), 100},
        {"rich-text", {{"label", kRichText}}, SpoilAsText, LayOutText, 200},
        {"uri", {{"link", "belvex://me@open:80/a/b?level=12&id=a%20b+c#top"}}, SpoilAsText, ReadUri, 1000},
        {"svg", {{"drawing", kDrawing}}, SpoilAsText, RefusingWith<SvgError>(ReadDrawing), 300},
        {"sprite", ShippedFiles("sprites", ".svg"), SpoilAsText, RefusingWith<ResourceError>(DecodeSprite), 50},
        {"png", ShippedFiles("sprites", ".png"), SpoilPng, RefusingWith<ResourceError>(DecodeSprite), 50},
        {"font", FontFiles(), SpoilAsBytes, RefusingWith<ResourceError>(UseFont), 20},
        {"sound", ShippedFiles("sounds"), SpoilAsBytes, RefusingWith<ResourceError>(DecodeSound), 100},
        {"video", {{"clip.ogv", SampleClip()}}, SpoilClip, RefusingWith<std::runtime_error>(DecodeClip), 100},
    };
}

}  // namespace halvane::fuzzer
