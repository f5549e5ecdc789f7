// Appending to a vector on a path that runs for every change. Left inline, the vector's growing path makes each caller
// save registers for a call that it seldom makes.
#pragma once

#include <vector>

namespace halvane::ecs {

template <class T>
[[gnu::noinline, gnu::cold]] void AppendGrowing(std::vector<T>& list, T value) {
    list.push_back(value);
}

template <class T>
[[gnu::always_inline]] inline void Append(std::vector<T>& list, T value) {
    if (list.size() == list.capacity()) [[unlikely]]
        return AppendGrowing(list, value);
    list.push_back(value);
}

}  // namespace halvane::ecs
