// The fixture of tests that drive the real app. Any error in the log that a test did not expect fails it.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace halvane::test {

class AppTest : public testing::Test, public AppHarness {
protected:
    // By the end of the test at least one error must contain this text; all that do are excused.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }

    // Stops the app while the members of a derived fixture are still there for its callbacks.
    void TearDown() override {
        StopEngine();
        const auto errors = Log().Errors();
        auto unexpected = errors;
        for (const std::string& text : _expectedErrors) {
            const auto matches = [&](const std::string& line) { return line.find(text) != std::string::npos; };
            EXPECT_TRUE(std::ranges::any_of(errors, matches)) << "This error was not logged: " << text;
            std::erase_if(unexpected, matches);
        }
        for (const std::string& line : unexpected) ADD_FAILURE() << "Unexpected error: " << line;
    }

private:
    std::vector<std::string> _expectedErrors;
};

// For the framework on its own: no game is registered unless the test calls UseGames.
class FrameworkTest : public AppTest {
protected:
    FrameworkTest() { UseGames({}); }
};

}  // namespace halvane::test
