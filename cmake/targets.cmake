# Helpers shared by every CMakeLists.txt.

# Sets VARIABLE to the .cpp files below the given folders, so that a new file needs no entry anywhere.
function(halvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file reads, and any further ones given. A unity build reads them
# too few times for that to pay.
function(halvane_precompile target)
    if(CMAKE_UNITY_BUILD)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <unordered_set> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()

# With CMAKE_UNITY_BUILD on, compiles the target's files a folder at a time, which more than halves a clean build.
# DEPTH counts the folders, from the calling CMakeLists.txt down, that name a group. Names local to a file must
# therefore be unique in their group.
function(halvane_unite target depth)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR ${source} written_by_hand)
        if(written_by_hand)
            cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE path)
            cmake_path(NORMAL_PATH path)
            cmake_path(GET path PARENT_PATH folder)
            string(REPLACE "/" ";" folders "${folder};.")
            list(SUBLIST folders 0 ${depth} folders)
            string(MAKE_C_IDENTIFIER "${folders}" group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
endfunction()
