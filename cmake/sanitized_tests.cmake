# Read by CTest before it runs the tests of a sanitized build, however it is called: hands every test the leaks that
# are not the program's, on top of any LSAN_OPTIONS that the caller has set.
set(ENV{LSAN_OPTIONS} "$ENV{LSAN_OPTIONS}:suppressions=${CMAKE_CURRENT_LIST_DIR}/../tests/leak_suppressions.txt")
