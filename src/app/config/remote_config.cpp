/*
 * Looks up override values in the remote document that the shared config context holds when a
 * RemoteOverrides is made. Each Read finds its key, checks the type and only then writes the
 * field.
 */
#include "app/config/remote_config.h"

#include <cctype>

#include "contexts/contexts.h"
#include "engine/json/json.h"
#include "engine/log/log.h"

namespace halvane {
namespace {

void ReportUnreadable(std::string_view name) {
    // The name must not be empty, because front() needs a character. "AdReward" is logged as
    // "adReward".
    engine::LogError("{}{} could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?",
                     static_cast<char>(std::tolower(name.front())), name.substr(1));
}

}  // namespace

RemoteOverrides::RemoteOverrides(std::string_view section) : _section(section) {
    const ConfigContext& config = Contexts::sharedInstance().config;
    // Without a document the pointer stays null, and each Read then reports its key and changes
    // nothing. Holding a share keeps the document alive while this object reads from it.
    if (config.hasRemoteConfig()) _document = config.remoteConfig().Value;
}

void RemoteOverrides::Read(std::string_view name, int& field) const {
    const engine::Json* const entry = Find(name);
    if (!entry || !entry->AsInteger()) return ReportUnreadable(name);
    // The cast narrows: 4294967297 becomes 1.
    field = static_cast<int>(*entry->AsInteger());
}

void RemoteOverrides::Read(std::string_view name, bool& field) const {
    const engine::Json* const entry = Find(name);
    // Tests for presence, not truth, so that a stored false is still applied.
    if (!entry || !entry->AsBool().has_value()) return ReportUnreadable(name);
    field = *entry->AsBool();
}

void RemoteOverrides::Read(std::string_view name, std::string& field) const {
    const engine::Json* const entry = Find(name);
    if (!entry || !(entry->AsString() || entry->IsNull())) return ReportUnreadable(name);
    field = entry->IsNull() ? "" : *entry->AsString();
}

const engine::Json* RemoteOverrides::Find(std::string_view name) const {
    return _document ? _document->Find(fmt::format("{}.{}", _section, name)) : nullptr;
}

}  // namespace halvane
