#include "services/links/link_processors.h"

#include "services/links/deep_link.h"

namespace halvane {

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
    // A query with a key twice is for no processor; the list logs it once, after them all.
    const std::optional<QueryParameters>& query = contexts.app.dynamicLink().Value->Query;
    if (query && Take(*query)) {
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
