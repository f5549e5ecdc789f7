# Generates the typed contexts from the component tables.

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(HALVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# Sets VARIABLE to the generated files. The generator leaves unchanged ones alone, so only what differs is rebuilt.
function(halvane_generate_contexts variable)
    set(generator ${PROJECT_SOURCE_DIR}/tools/context_generator)
    set(folder ${HALVANE_GENERATED_DIR}/contexts)
    file(GLOB scripts CONFIGURE_DEPENDS ${generator}/*.py)
    file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/contexts/*.toml)

    set(outputs ${folder}/shared_components.h)
    foreach(table ${tables})
        cmake_path(GET table STEM name)
        list(APPEND outputs ${folder}/${name}_context.h ${folder}/${name}_context.cpp)
    endforeach()

    add_custom_command(OUTPUT ${outputs}
        COMMAND Python3::Interpreter -B ${generator}/generate.py --output ${folder} ${tables}
        DEPENDS ${scripts} ${tables}
        COMMENT "Generating the contexts" VERBATIM)
    set(${variable} ${outputs} PARENT_SCOPE)
endfunction()
