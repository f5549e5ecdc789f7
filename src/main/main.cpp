// The program: reads the command line and runs the app in a window.
#include <charconv>
#include <chrono>
#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/app_info.h"
#include "engine/platform/main_loop.h"
#include "main/app_controller.h"
#include "main/debug/debug_menu.h"

namespace {

// Refuses what is no number, such as "nan", which every comparison would let through, and what is out of range.
CLI::Validator Seconds(double least, double most) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            // A sign in front is no more than the number, as it is to the conversion that follows.
            std::string_view number = text;
            if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
            double seconds = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
            const bool outOfRange = error == std::errc::result_out_of_range;
            if ((error != std::errc() && !outOfRange) || end != number.data() + number.size() || std::isnan(seconds)) {
                return fmt::format("{} is not a number", text);
            }
            if (outOfRange || seconds < least || seconds > most) {
                return fmt::format("{} is not between {} and {}", text, least, most);
            }
            return {};
        },
        "");
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    halvane::engine::ProgramSettings settings{.Title = std::string(halvane::AppInfo::kProductName), .Name = "belvex"};
    bool debug = false;

    CLI::App commandLine("Turn the rod, and pour the rings into the hole.", settings.Name);
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.set_version_flag("--version", settings.Title + " " + std::string(halvane::AppInfo::Version()),
                                 "Print the version and exit");
    commandLine.add_option("--assets", settings.AssetFolder, "Read the assets from this folder")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
        ->type_name("DIR");
    commandLine.add_flag("--verbose", settings.Verbose, "Write debug lines to stderr");
    commandLine.add_flag("--debug", debug, "Offer the debug panel, which F1 opens");
    double handOverWait = std::chrono::duration<double>(settings.HandOverPatience).count();
    commandLine
        .add_option("--hand-over-wait", handOverWait,
                    "While the game runs, how long this start waits for it to take the links, before it gives up")
        ->check(Seconds(0.001, 3600))
        ->type_name("SECONDS")
        ->capture_default_str();
    // The desktop hands over whatever it was given, so a word that is no link is logged and skipped, not refused.
    commandLine
        .add_option("link", settings.Links,
                    "Deep links to open, such as belvex://open?level=3, which opens Level 4: links count levels from 0")
        ->type_name("URL");
    CLI11_PARSE(commandLine, argumentCount, arguments);
    settings.HandOverPatience =
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(handOverWait));

    return halvane::engine::RunProgram(settings, [debug] {
        auto app = std::make_unique<halvane::AppController>();
        if (debug) halvane::AddDebugPanel();
        return app;
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
