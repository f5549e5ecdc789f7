/*
 * Converts each supported type to and from what the preference store holds. Bools go in as ints
 * and dates as decimal text, so a Load and the Store of the same type must change together or
 * values already saved become unreadable.
 */
#include "app/user_data/preference_values.h"

#include <charconv>

#include "app/games/active_game.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"

namespace halvane {

using engine::Preferences;

PreferenceKey PreferenceKey::OfGame(std::string_view suffix) {
    PreferenceKey key(suffix);
    key._perGame = true;
    return key;
}

std::string PreferenceKey::Resolve() const {
    // The game's name is looked up at each call, so one key follows a change of game:
    // ".CompletedLevels" resolves to "Maze.CompletedLevels" while a game named "Maze" is active.
    return _perGame ? ActiveGameName(Contexts::sharedInstance().app) + _text : _text;
}

int LoadPreference(std::string_view key, int fallback) {
    return Preferences::Instance().GetInt(key, fallback);
}

float LoadPreference(std::string_view key, float fallback) {
    return Preferences::Instance().GetFloat(key, fallback);
}

bool LoadPreference(std::string_view key, bool fallback) {
    // Only 1 is true, so a number beyond the range of int is false, not missing.
    return Preferences::Instance().GetInt(key, fallback ? 1 : 0) == 1;
}

std::string LoadPreference(std::string_view key, const std::string& fallback) {
    return Preferences::Instance().GetString(key, fallback);
}

DateTime LoadPreference(std::string_view key, DateTime fallback) {
    const std::string text = Preferences::Instance().GetString(key);
    const char* const end = text.data() + text.size();
    DateTime date;
    const auto [stop, error] = std::from_chars(text.data(), end, date.Ticks);
    // The whole text must be a number in range. "12x" stops early, empty text is an error and "-5"
    // is below zero, so all three give the fallback.
    const bool isDate = error == std::errc() && stop == end && date.Ticks >= 0 && date.Ticks <= DateTime::kMaxTicks;
    return isDate ? date : fallback;
}

void StorePreference(std::string_view key, int value) {
    Preferences::Instance().SetInt(key, value);
}

void StorePreference(std::string_view key, float value) {
    Preferences::Instance().SetFloat(key, value);
}

void StorePreference(std::string_view key, bool value) {
    Preferences::Instance().SetInt(key, value ? 1 : 0);
}

void StorePreference(std::string_view key, const std::string& value) {
    Preferences::Instance().SetString(key, value);
}

void StorePreference(std::string_view key, DateTime value) {
    // Plain digits, with nothing around them, are what the strict reading in LoadPreference
    // accepts.
    Preferences::Instance().SetString(key, std::to_string(value.Ticks));
}

}  // namespace halvane
