// Component ids, sets of them, and what a context must know of each record type.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace halvane::ecs {

inline constexpr int kMaxComponents = 256;

// A set of component ids.
class ComponentMask {
public:
    constexpr bool Has(int id) const { return _words[unsigned(id) / 64] & Bit(id); }
    constexpr void Add(int id) { _words[unsigned(id) / 64] |= Bit(id); }
    constexpr void Remove(int id) { _words[unsigned(id) / 64] &= ~Bit(id); }

    constexpr void AddAll(const ComponentMask& other) {
        for (int i = 0; i < kWords; ++i) _words[i] |= other._words[i];
    }

    constexpr bool HasAll(const ComponentMask& other) const {
        std::uint64_t missing = 0;
        for (int i = 0; i < kWords; ++i) missing |= other._words[i] & ~_words[i];
        return missing == 0;
    }

    constexpr bool HasAny(const ComponentMask& other) const {
        std::uint64_t common = 0;
        for (int i = 0; i < kWords; ++i) common |= other._words[i] & _words[i];
        return common != 0;
    }

    constexpr bool IsEmpty() const { return !HasAny(*this); }

    // Visits the ids in ascending order.
    template <class Visit>
    constexpr void ForEach(Visit visit) const {
        for (int i = 0; i < kWords; ++i) {
            for (std::uint64_t rest = _words[i]; rest; rest &= rest - 1) visit(i * 64 + std::countr_zero(rest));
        }
    }

    friend constexpr bool operator==(const ComponentMask&, const ComponentMask&) = default;

private:
    static constexpr int kWords = kMaxComponents / 64;
    static constexpr std::uint64_t Bit(int id) { return std::uint64_t{1} << unsigned(id) % 64; }

    std::uint64_t _words[kWords] = {};
};

// Lets a context pool records without knowing their type. A flag is only a bit of its entity and has no record.
struct ComponentType {
    const char* RecordName;
    const std::type_info* Identity;
    void* (*Create)();
    void (*Copy)(void* target, const void* source);
    void (*Delete)(void* record);

    template <class Record>
    static constexpr ComponentType Of(const char* recordName) {
        return {recordName, &typeid(Record), []() -> void* { return new Record{}; },
                [](void* target, const void* source) {
                    *static_cast<Record*>(target) = *static_cast<const Record*>(source);
                },
                [](void* record) { delete static_cast<Record*>(record); }};
    }
};

// Both arrays are in id order and outlive the context.
struct ContextInfo {
    const char* Name;
    int TotalComponents;
    const char* const* ComponentNames;
    const ComponentType* ComponentTypes;
};

// How a field reaches a callback: numbers, enums and pointers by value, the rest by reference.
template <class T>
using Argument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace halvane::ecs
