// The library's log lines and platform description.
#include <gtest/gtest.h>

#include "Tresk/Tresk.hpp"

using namespace tresk;

TEST(TreskLog, LinesAreTagDashMessageAndNeverFormatted) {
    std::vector<std::string> lines;
    // The receiver writes into a local vector by reference, so it has to be removed before the
    // test ends. Removing it also sends the later lines past it.
    setThreadLogReceiver([&](const std::string& line) { lines.push_back(line); });
    Log::shared().d("Switch", "abc");
    Log::shared().e("Switch", "abc");
    // A failure is logged as its kind, a colon and its message. Without a message the colon goes
    // too, leaving just the kind.
    Log::shared().e("Switch", Failure{"SomeFailure", "went wrong"});
    Log::shared().e("Switch", Failure{"SomeFailure", std::nullopt});
    Log::shared().d("Switch", "100%s %d %n");
    setThreadLogReceiver({});
    EXPECT_EQ(lines, (std::vector<std::string>{"Switch - abc", "Switch - abc", "Switch - SomeFailure: went wrong",
                                               "Switch - SomeFailure", "Switch - 100%s %d %n"}));
    // Straight to the system log: a message full of directives must not be read as a format.
    platformLog("%s%s%s%n%n");
    Log::shared().d("Switch", "%s%n");
    EXPECT_EQ(&Log::shared(), &TreskLog::shared());
}

TEST(TreskPlatformName, DistinctObjectsSameName) {
    const auto a = getPlatform();
    const auto b = getPlatform();
    // Both objects are alive here, so different addresses prove that two were made.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->name(), b->name());
    EXPECT_FALSE(a->name().empty());
    EXPECT_NE(a->name().find(' '), std::string::npos);
    EXPECT_EQ(Greeting().greet(), "Hello, " + a->name() + "!");
}
