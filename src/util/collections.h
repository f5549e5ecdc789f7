// Helpers for lists and maps.
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "util/math/integers.h"
#include "util/random/random_service.h"

namespace halvane {

// The order of the repeated levels rests on exactly these draws.
template <class List>
void Shuffle(List& list, RandomService& random = RandomService::Game()) {
    // Works from the back: each pass swaps a drawn element into the last open place. A list of
    // four draws with the bounds 4, 3 and 2; an empty list or one of a single element draws
    // nothing.
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + random.Int(n), list.begin() + (n - 1));
    }
}

// What indexing an empty list gives.
template <class T>
T EmptyValue() {
    if constexpr (std::is_same_v<T, Color>)
        return kClear;
    else
        return T{};
}

template <class List, class T = typename List::value_type>
T GetAtIndexClamped(const List& list, int index) {
    // The empty case must come first, because std::clamp needs an upper limit that is not below
    // the lower one, and here it would be -1. With three elements, -4 gives the first and 7 the
    // last.
    return list.empty() ? EmptyValue<T>() : list.begin()[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

template <class List>
auto GetAtIndexWrapped(const List& list, int index) {
    // An empty list makes Mod return 0 and then takes the empty branch of the clamped getter. With
    // three elements, -1 becomes 2 and 3 becomes 0.
    return GetAtIndexClamped(list, Mod(index, static_cast<int>(list.size())));
}

// These three return a changed copy.
template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> source, std::type_identity_t<T> element) {
    // T is deduced from the source alone, so the element may be of a type that converts to T.
    source.push_back(std::move(element));
    return source;
}

template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> source, const std::type_identity_t<T>& element) {
    // Takes out the first equal element only; later duplicates stay, and without a match the copy
    // equals the source.
    if (const auto first = std::ranges::find(source, element); first != source.end()) source.erase(first);
    return source;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> source, int index) {
    // std::ssize is signed, so both tests compare signed numbers.
    if (index < 0 || index >= std::ssize(source)) throw std::out_of_range("No element " + std::to_string(index));
    source.erase(source.begin() + index);
    return source;
}

// Throws std::invalid_argument when a key is in both.
template <class Map>
[[nodiscard]] Map Combine(Map dictionary, const Map& other) {
    for (const auto& entry : other) {
        // A failed insert leaves the entry already there untouched.
        if (!dictionary.insert(entry).second) throw std::invalid_argument("Both maps have the same key");
    }
    return dictionary;
}

// A lazy view of the first element of each key. Every pass starts afresh; the source must outlive it.
template <class Source, class KeySelector>
class Distinct {
    using Position = std::ranges::iterator_t<const Source>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector, std::iter_reference_t<Position>>>;

public:
    // Each iterator carries its own set of seen keys, so two passes over one view don't disturb
    // each other. Copying an iterator copies that set.
    class Iterator {
    public:
        explicit Iterator(const Distinct& view) : _view(&view), _position(view._source.begin()) { SkipSeen(); }

        decltype(auto) operator*() const { return *_position; }
        Iterator& operator++() {
            ++_position;
            SkipSeen();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _position == _view->_source.end(); }

    private:
        void SkipSeen() {
            // The end test must come before the key selector, which reads the current element. For
            // the keys 1, 1, 2 the constructor records 1, and the first increment steps over the
            // second 1 and stops at 2.
            while (*this != std::default_sentinel && !_seen.insert(std::invoke(_view->_keySelector, **this)).second) {
                ++_position;
            }
        }

        // Points back to the view for its source and selector, so the view must outlive its
        // iterators.
        const Distinct* _view;
        Position _position;
        std::set<Key> _seen;
    };

    Distinct(const Source& source, KeySelector keySelector) : _source(source), _keySelector(std::move(keySelector)) {}
    // A temporary source would leave the reference dangling, so passing one doesn't compile.
    Distinct(const Source&&, KeySelector) = delete;

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Source& _source;
    KeySelector _keySelector;
};

}  // namespace halvane
