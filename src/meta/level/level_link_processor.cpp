/*
 * Parses the level value of a link and passes it to LevelService::StartLevel, or logs a warning
 * and changes nothing.
 */
#include "meta/level/level_link_processor.h"

#include <charconv>

#include "meta/level/level_service.h"
#include "util/logging/logger.h"
#include "util/strings.h"

namespace halvane {
namespace {

constexpr Logger kLogger("LevelDynamicLinkProcessor");
constexpr char kLevelKey[] = "level";
constexpr int kNoLevel = -1;

}  // namespace

std::vector<std::string> LevelDynamicLinkProcessor::RequiredKeys() const {
    return {kLevelKey};
}

int LevelDynamicLinkProcessor::Level() const {
    std::string_view text = Trim(Data.at(kLevelKey));
    // std::from_chars takes a minus sign but no plus, so one plus is dropped. "+-5" is left whole
    // and fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int level = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    // The whole text must be used up: "7" gives 7, while "7a", an empty value or an overflowing
    // number gives kNoLevel.
    return error == std::errc() && stop == end ? level : kNoLevel;
}

void LevelDynamicLinkProcessor::Execute(Contexts&) {
    if (const int level = Level(); level != kNoLevel) {
        LevelService::StartLevel(level);
    } else {
        kLogger.Warn("Ignoring a link: \"{}\" is not a level number", PercentEncode(Data.at(kLevelKey)));
    }
}

}  // namespace halvane
