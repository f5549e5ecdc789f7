// The authoring tools' command; README.md describes it.
#include <iostream>

#include <CLI/CLI.hpp>

#include "authoring/studio.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"
#include "engine/platform/main_loop.h"

namespace {

using namespace halvane;

// Not the game's name, so that the player's saves are left alone.
constexpr const char* kProgramName = "belvex-authoring";

// The try covers the whole body, so a failure while the engine starts or a picture is written also
// ends as a message and a failing exit code.
int MakeThumbnails(const std::filesystem::path& assets, const std::filesystem::path& icons) try {
    engine::Engine engine({.AssetFolders = {assets},
                           .DataFolder = engine::UserDataFolder(kProgramName),
                           .StateFolder = engine::UserStateFolder(kProgramName)});
    auto application = std::make_unique<belvex::ThumbnailStudio>();
    // Taken before the move below, after which the engine owns the studio and this reference is
    // the only way to ask it anything.
    const belvex::ThumbnailStudio& studio = *application;
    engine.Start(std::move(application));
    while (!studio.IsFinished()) engine.Step(1.0f / 60);
    // This has to wait for the loop, since the icons are made from the finished thumbnails on
    // disk.
    if (!icons.empty()) studio.WriteIcons(icons);
    // The empty name is a placeholder: parent_path drops the file and leaves the folder. FileOf
    // asks the running engine for it, so the engine must still be alive here.
    std::cout << "The thumbnails are in " << belvex::ThumbNailGenerator::FileOf("").parent_path() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    std::filesystem::path assets = BELVEX_ASSETS_FOLDER, icons;
    std::array<float, 3> normal{1, 0, 1};

    CLI::App commandLine("Tools for the authors of skins and meshes.", "authoring");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.require_subcommand(1);
    // The check applies to a folder given by the user, not to the built-in default.
    commandLine.add_option("--assets", assets, "Read the assets from this folder")->check(CLI::ExistingDirectory);
    CLI::App& thumbnails = *commandLine.add_subcommand("thumbnails", "Write a picture of every ring skin");
    thumbnails.add_option("--icons", icons, "Also write the skin screen's icons into this folder");
    CLI::App& bench = *commandLine.add_subcommand("bench", "Open the mesh test bench; the arrow keys turn the funnel");
    bench.add_option("--normal", normal, "The direction in which the ring faces");
    // The macro returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    // A subcommand converts to true when it was named on the command line. Exactly one is
    // required, so what remains is the bench.
    if (thumbnails) return MakeThumbnails(assets, icons);
    return engine::RunProgram({.Title = "Mesh test bench", .Name = kProgramName, .AssetFolder = assets}, [&] {
        return std::make_unique<belvex::MeshStudio>(Vector3(normal[0], normal[1], normal[2]));
    });
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
