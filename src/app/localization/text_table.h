// A table of texts, read from key=value lines. The format is described in docs/localization.md.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

class TextTable {
public:
    TextTable() = default;
    // Many times the longest label, in any language. The menu slows at once when a label is far longer.
    static constexpr std::size_t kMostLineBytes = 4096;

    // Throws std::invalid_argument for a line without "=", or one longer than kMostLineBytes once joined.
    explicit TextTable(std::string_view text);

    // The table assets/text/<name>.txt, read anew. Nothing when it is missing, engine::ResourceError when malformed.
    static std::optional<TextTable> Load(std::string_view name);
    static std::string FileName(std::string_view name);

    // The value, with each ${name} that this table defines replaced. What is put in is not searched again.
    std::optional<std::string> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;

private:
    void AddLine(std::string_view line);

    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace halvane
