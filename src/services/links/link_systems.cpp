/*
 * Sets up the lists that run the link and message processors, and explains in the log why a link
 * was ignored. For links, the tracking member remembers what arrived, the processors run, and
 * Execute then checks whether that same link is still in the App context. The helpers compare the
 * keys the link has with those the list's members require. For messages there is only the
 * tracking.
 */
#include "services/links/link_systems.h"

#include <fmt/format.h>

#include "contexts/contexts.h"
#include "services/links/deep_link.h"
#include "services/links/link_processors.h"
#include "services/tracking/tracking_service.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

// A missing id gives an empty string, so the opening is still tracked.
std::string IdIn(const QueryParameters& values) {
    const auto id = values.find("id");
    return id == values.end() ? std::string() : std::string(id->second);
}

// "level, or gift and id": the keys that would have made one of the members act.
std::string KeysActedOn(const ecs::Feature& list) {
    std::vector<std::string> choices;
    for (ecs::System* member : list.Members()) {
        // The cast picks out the processor systems; members such as the tracking one have no
        // required keys and are skipped.
        if (const auto* keyed = dynamic_cast<const KeyedSystem*>(member)) {
            choices.push_back(fmt::format("{}", fmt::join(keyed->RequiredKeys(), " and ")));
        }
    }
    return choices.empty() ? "" : fmt::format("{}", fmt::join(choices, ", or "));
}

std::string WhyIgnored(const DeepLink& link, const std::string& keysActedOn) {
    // Must come first, since the code below dereferences Query.
    if (!link.Query) return "a key occurs twice";
    std::vector<std::string> keys;
    for (const auto& [key, value] : *link.Query) keys.emplace_back(key);
    // Tells three cases apart: no query at all, a query from which no keys were read, and keys
    // that suited no processor. The last might read "it has foo and bar, and the game acts on
    // links with level, or gift and id".
    const std::string found = link.Address.Query().empty() ? "it has no query"
                              : keys.empty()               ? "its query has no key=value"
                                                           : fmt::format("it has {}", fmt::join(keys, " and "));
    return keysActedOn.empty() ? found + ", and nothing in the game acts on links"
                               : fmt::format("{}, and the game acts on links with {}", found, keysActedOn);
}

}  // namespace

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts) : _app(contexts.app) {
    contexts.app.SetDynamicLinkSystems(this);
    // Added in the constructor, ahead of processors that features add later, and it relies on
    // members running in that order. A processor that ran first could remove the component before
    // it was tracked.
    AddReactive("TrackDynamicLinkSystem", contexts.app, AppMatcher::DynamicLink().Added(), [this](AppEntity& entity) {
        // Sharing ownership keeps the link readable after a processor removes the component.
        _arrived = entity.dynamicLink().Value;
        // The reports count a link as a notification.
        TrackingService::Instance().TrackNotificationOpen(_arrived->Query ? IdIn(*_arrived->Query) : std::string());
    });
}

void DynamicLinkSystems::Execute() {
    _arrived.reset();
    Feature::Execute();
    // Emptied as it is read, so the list does not keep the link alive between runs.
    const auto arrived = std::exchange(_arrived, nullptr);
    // Compares pointers, not addresses. If link A was consumed and link B took its place during
    // the run, B is not reported as ignored.
    if (!arrived || !_app.hasDynamicLink() || _app.dynamicLink().Value != arrived) return;
    Logger("DynamicLinks")
        .Warn("Ignoring the link \"{}\": {}", arrived->Address.ToString(), WhyIgnored(*arrived, KeysActedOn(*this)));
}

NotificationSystems::NotificationSystems(Contexts& contexts) {
    contexts.app.SetNotificationSystems(this);
    AddReactive("TrackNotificationSystem", contexts.app, AppMatcher::FirebaseMessagingMessage().Added(),
                [](AppEntity& entity) {
                    TrackingService::Instance().TrackNotificationOpen(IdIn(entity.firebaseMessagingMessage().Value));
                });
}

}  // namespace halvane
