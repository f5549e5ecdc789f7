# Read by cpack before it packs. Without dpkg-shlibdeps, CPack's Debian generator would leave out the libraries that
# the game links to and only say so in passing, and without `file` it stops with a message that names `file` alone.
foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "Packaging needs the Debian packages dpkg-dev and file, and ${tool} is missing. "
                            "Install them with: sudo apt install dpkg-dev file")
    endif()
endforeach()
