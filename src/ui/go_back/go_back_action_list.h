// What the back key does: a stack of actions, of which only the last one runs.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace halvane {

enum class GoBackKind { GoBack, BlockGoBack };

// An entry counts only while its owner lives, so a view that dies without removing it cannot block the key.
class GoBackActionList {
public:
    // An entry without an action swallows the key.
    void Add(const Trackable& owner, GoBackKind kind, std::function<void()> action = {});

    // Removes the owner's first entry of that kind, if it has one.
    void Remove(const Trackable& owner, GoBackKind kind);

    // The action may change the list.
    void RunLast();

    int Count() const;

private:
    struct Entry {
        Ref<const Trackable> Owner;
        GoBackKind Kind;
        std::function<void()> Action;
    };

    std::vector<Entry> _entries;
};

}  // namespace halvane
