// Spoils good input. A seed gives the same changes on every platform.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/math/random.h"

namespace halvane::fuzzer {

class Mutator {
public:
    explicit Mutator(int seed) : _random(seed) {}

    // Each makes from one to `most` changes.
    // Overwrites bytes in place, mostly near the start, where a file's headers are.
    std::string SpoilBytes(std::string bytes, int most);
    // Cuts, copies and repeats stretches, exchanges numbers, and puts in markup and bad characters.
    std::string SpoilText(std::string text, int most);
    // Mostly keeps the syntax and the types, so that the result gets past the reader's first checks.
    std::string SpoilJson(std::string_view text, int most);

    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::size_t Below(std::size_t limit);
    int ChangeCount(int most) { return _random.NextInt(1, most + 1); }

    void ChangeText(std::string& text);
    engine::Json ChangeSomewhere(const engine::Json& value);
    engine::Json ChangeValue(const engine::Json& value);
    std::string ChangeString(const std::string& text);
    engine::Json ChangeNumber(const engine::Json& number);
    template <class List>
    List ChangeLength(List list);

    engine::RandomGenerator _random;
};

}  // namespace halvane::fuzzer
