// An ordered list of systems, itself a system.
#include "ecs/feature.h"

#include <algorithm>

#include "ecs/scope_exit.h"

namespace halvane::ecs {

namespace {

enum class Step { Initialize, Execute, Cleanup, TearDown };

class OneStepSystem final : public System {
public:
    OneStepSystem(std::string name, Step step, std::function<void()> body)
        : System(std::move(name)), _step(step), _body(std::move(body)) {}

    void Initialize() override { RunAt(Step::Initialize); }
    void Execute() override { RunAt(Step::Execute); }
    void Cleanup() override { RunAt(Step::Cleanup); }
    void TearDown() override { RunAt(Step::TearDown); }

private:
    void RunAt(Step step) {
        if (step == _step) _body();
    }

    Step _step;
    std::function<void()> _body;
};

Feature::FailureReporter& Reporter() {
    static Feature::FailureReporter reporter;
    return reporter;
}

// An exception passes every feature that it leaves, and a system that runs a feature of its own in its step: only the
// first to catch it reports it. The record keeps the exception alive until the next one is reported, so that no other
// can take its address meanwhile; the same object thrown again later is not reported twice. A step that ends well
// reads nothing.
thread_local std::exception_ptr reported;

void Report(const System& culprit, const std::exception& error) {
    std::exception_ptr current = std::current_exception();
    if (current == reported) return;
    reported = std::move(current);
    if (Reporter()) Reporter()(culprit, error);
}

}  // namespace

void Feature::SetFailureReporter(FailureReporter reporter) {
    Reporter() = std::move(reporter);
}

Feature::~Feature() {
    // Later members may rely on earlier ones. Each takes itself out of the list as it dies.
    while (!_owned.empty()) {
        const std::unique_ptr<System> last = std::move(_owned.back());
        _owned.pop_back();
    }
    for (System* member : Members()) std::erase(member->_hosts, this);
}

System& Feature::Add(std::unique_ptr<System> system) {
    Attach(*system);
    return *_owned.emplace_back(std::move(system));
}

void Feature::AddInitialize(std::string name, std::function<void()> step) {
    Add<OneStepSystem>(std::move(name), Step::Initialize, std::move(step));
}

void Feature::AddExecute(std::string name, std::function<void()> step) {
    Add<OneStepSystem>(std::move(name), Step::Execute, std::move(step));
}

void Feature::AddCleanup(std::string name, std::function<void()> step) {
    Add<OneStepSystem>(std::move(name), Step::Cleanup, std::move(step));
}

void Feature::AddTearDown(std::string name, std::function<void()> step) {
    Add<OneStepSystem>(std::move(name), Step::TearDown, std::move(step));
}

void Feature::Attach(System& system) {
    _members.push_back(&system);
    system._hosts.push_back(this);
}

void Feature::Remove(System& system) {
    const auto place = std::ranges::find(_members, &system);
    if (place == _members.end()) return;
    *place = nullptr;
    system._hosts.erase(std::ranges::find(system._hosts, this));
    _hasGaps = true;
    if (_runningSteps == 0) Compact();
}

std::vector<System*> Feature::Members() const {
    std::vector<System*> members = _members;
    std::erase(members, nullptr);
    return members;
}

void Feature::Compact() {
    _hasGaps = false;
    std::erase(_members, nullptr);
    // Their destructors may come back here, so they run only once both lists are in order.
    std::vector<std::unique_ptr<System>> removed;
    for (std::unique_ptr<System>& system : _owned) {
        if (std::ranges::count(system->_hosts, this) == 0) removed.push_back(std::move(system));
    }
    std::erase(_owned, nullptr);
}

template <void (System::*step)(), bool isExecute>
void Feature::Run() {
    ++_runningSteps;
    const ScopeExit leave([this] {
        if (--_runningSteps == 0 && _hasGaps) Compact();
    });
    std::size_t position = 0;
    try {
        for (; position < _members.size(); ++position) {
            System* member = _members[position];
            if (!member || (isExecute && member->MaySkipExecute())) continue;
            (member->*step)();
        }
    } catch (const std::exception& error) {
        Report(_members[position] ? *_members[position] : *this, error);
        throw;
    }
}

void Feature::Initialize() {
    Run<&System::Initialize>();
}

void Feature::Execute() {
    Run<&System::Execute, true>();
}

void Feature::Cleanup() {
    Run<&System::Cleanup>();
}

void Feature::TearDown() {
    Run<&System::TearDown>();
}

void Feature::ActivateReactiveSystems() {
    Run<&System::ActivateReactiveSystems>();
}

void Feature::DeactivateReactiveSystems() {
    Run<&System::DeactivateReactiveSystems>();
}

}  // namespace halvane::ecs
