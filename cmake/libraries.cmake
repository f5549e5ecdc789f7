# The system libraries, as imported targets. scripts/packages/ names their packages: play.txt those of the program,
# test.txt those that only the tests, the tools and the benchmarks link.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED libcurl)  # for its header: the library is loaded by the first request
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Theora REQUIRED IMPORTED_TARGET theoradec ogg)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
if(BELVEX_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(TheoraEncoder REQUIRED IMPORTED_TARGET theoraenc theoradec ogg)
    pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# Only the debug panel uses stb, through Dear ImGui. Linked statically, it is not even loaded until the panel opens.
list(TRANSFORM ImGui_LINK_LIBRARIES REPLACE "libstb\\.so$" "libstb.a")
set_property(TARGET PkgConfig::ImGui PROPERTY INTERFACE_LINK_LIBRARIES ${ImGui_LINK_LIBRARIES})
