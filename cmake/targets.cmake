# Helpers shared by every CMakeLists.txt.

# Sets VARIABLE to the .cpp files below the given folders, so that a new file needs no entry anywhere.
function(halvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file reads, and any further ones given.
function(halvane_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <unordered_set> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()
