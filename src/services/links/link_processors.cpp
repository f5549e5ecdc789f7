#include "services/links/link_processors.h"

#include "util/logging/logger.h"

namespace halvane {
namespace {

constexpr Logger kLogger("DynamicLinks");

}  // namespace

bool KeyedProcessor::Take(const QueryParameters& values) {
    QueryParameters required;
    for (const std::string& key : RequiredKeys()) {
        const auto value = values.find(key);
        if (value == values.end()) return false;
        required.insert(*value);
    }
    Data = std::move(required);
    return true;
}

void AbstractDynamicLinkProcessor::Process(Contexts& contexts) {
    if (!contexts.app.hasDynamicLink()) return;
    const Uri& link = *contexts.app.dynamicLink().Value;
    const auto query = HttpUtility::ParseQueryString(link);
    if (!query) {
        kLogger.Warn("Ignoring the link \"{}\": a key occurs twice", link.ToString());
    } else if (Take(*query)) {
        contexts.app.RemoveDynamicLink();
        Execute(contexts);
    }
}

void AbstractNotificationDataProcessor::Process(Contexts& contexts) {
    if (!contexts.app.hasFirebaseMessagingMessage() || !Take(contexts.app.firebaseMessagingMessage().Value)) return;
    contexts.app.RemoveFirebaseMessagingMessage();
    Execute(contexts);
}

}  // namespace halvane
