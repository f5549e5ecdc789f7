// How each type of value is kept in the preference store.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/date_time.h"

namespace halvane {

// A preference key that may depend on the running game.
class PreferenceKey {
public:
    PreferenceKey(const char* key) : _text(key) {}
    PreferenceKey(std::string_view key) : _text(key) {}

    // The active game's name followed by a suffix such as ".CompletedLevels".
    static PreferenceKey OfGame(std::string_view suffix);

    std::string Resolve() const;

private:
    std::string _text;
    bool _perGame = false;
};

// Each gives the fallback when the key is absent or holds something else. An integer beyond the range of int, which
// only damage or a hand can store, reads as the nearer end of it: a count, a balance or a level stops there.
int LoadPreference(std::string_view key, int fallback);
float LoadPreference(std::string_view key, float fallback);
bool LoadPreference(std::string_view key, bool fallback);  // stored as 1 or 0; only 1 is true
std::string LoadPreference(std::string_view key, const std::string& fallback);
DateTime LoadPreference(std::string_view key, DateTime fallback);                 // stored as decimal ticks
std::string LoadPreference(std::string_view key, const char* fallback) = delete;  // would pass for a bool

void StorePreference(std::string_view key, int value);
void StorePreference(std::string_view key, float value);
void StorePreference(std::string_view key, bool value);
void StorePreference(std::string_view key, const std::string& value);
void StorePreference(std::string_view key, DateTime value);
void StorePreference(std::string_view key, const char* value) = delete;

// An enum is stored as its number.
template <class Enum>
requires std::is_enum_v<Enum> Enum LoadPreference(std::string_view key, Enum fallback) {
    return static_cast<Enum>(LoadPreference(key, static_cast<int>(fallback)));
}

template <class Enum>
requires std::is_enum_v<Enum>
void StorePreference(std::string_view key, Enum value) {
    StorePreference(key, static_cast<int>(value));
}

}  // namespace halvane
