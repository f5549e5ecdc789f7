// What the back key does: a stack of actions, of which only the last one runs.
#include "ui/go_back/go_back_action_list.h"

#include <algorithm>

namespace halvane {

void GoBackActionList::Add(const Trackable& owner, GoBackKind kind, std::function<void()> action) {
    // Entries of dead owners are swept only here and, at the end of the list, in RunLast, so Count
    // has to skip them.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Owner; });
    _entries.push_back({&owner, kind, std::move(action)});
}

void GoBackActionList::Remove(const Trackable& owner, GoBackKind kind) {
    auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.Owner.Get() == &owner && entry.Kind == kind; });
    if (found != _entries.end()) _entries.erase(found);
}

void GoBackActionList::RunLast() {
    while (!_entries.empty() && !_entries.back().Owner) _entries.pop_back();
    if (_entries.empty()) return;
    // Copied before the call, because the action may add or remove entries and so destroy the one
    // it came from. Running an entry does not pop it: it stays until Remove is called or its owner
    // dies.
    if (auto action = _entries.back().Action) action();
}

int GoBackActionList::Count() const {
    return int(std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.Owner); }));
}

}  // namespace halvane
