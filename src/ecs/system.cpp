// A unit of behaviour, run by a feature in four steps.
#include "ecs/system.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "ecs/feature.h"

namespace halvane::ecs {

// A system placed several times is listed once for each place, so this goes on until Remove has
// emptied the list.
System::~System() {
    while (!_hosts.empty()) _hosts.back()->Remove(*this);
}

std::string System::Name() const {
    if (!_systemName.empty()) return _systemName;
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // Searching back from the first '<' passes over any :: in template arguments: a::B<c::D> gives
    // B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace halvane::ecs
