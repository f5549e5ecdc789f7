// Writes what the drawing screen hands the rasteriser of every shipped sprite, at several sizes, one file each:
// `screened_sprites FOLDER`. Two builds' folders compared with `diff -r` show whether a change to the screen
// changed what is drawn.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/render/drawing_screen/drawing_screen.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// Its own size, then the sizes of icons, buttons, panels and a large picture.
constexpr int kWidths[] = {0, 32, 128, 512, 2048};

std::string Screened(const fs::path& file, int width) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    try {
        return halvane::engine::ScreenDrawing(file.filename().string(), content.str(), width);
    } catch (const halvane::engine::ResourceError& error) {
        return fmt::format("refused: {}\n", error.what());
    }
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: screened_sprites FOLDER\n";
        return 2;
    }
    const fs::path out = arguments[1];
    fs::create_directories(out);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BELVEX_ASSETS_FOLDER) / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        for (const int width : kWidths) {
            std::ofstream(out / fmt::format("{}.{}.svg", entry.path().stem().string(), width), std::ios::binary)
                << Screened(entry.path(), width);
            ++written;
        }
    }
    std::cout << written << " screened drawings in " << out.string() << "\n";
}
