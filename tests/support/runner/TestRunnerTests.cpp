// The shared test entry's way of running a shard, tried on a sample program whose
// tests pass, fail, crash, hang, leak and leave state behind.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace drovo::test_runner_tests {

struct Run {
    std::string output;
    // Stays -1 when the pipe cannot be opened or the command does not exit normally, so such a run
    // matches neither the 0 nor the 1 the tests expect.
    int exitStatus = -1;
};

// The sample program sits beside this test program.
std::string samplePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drovo_runner_sample").string();
}

Run runSample(const std::string& environment, const std::string& arguments = "") {
    // The shard variables are removed first because this test program may itself run as a shard,
    // and an inherited index would drop sample tests. Since env applies its removals before its
    // assignments, a test can still set both through `environment`. The shell parses `arguments`
    // as they stand, so a filter holding `*` needs its own quotes.
    const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX DROVO_TEST_EACH_IN_CHILD=1 " + environment +
                                " '" + samplePath() + "' " + arguments + " 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.output += buffer.data();
    // pclose gives a wait status, not an exit code; it has to be unpacked before it can be
    // compared with 0 or 1.
    const int status = pclose(pipe);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can only match at the start of the line. The prefix
        // is cut off, so "[  FAILED  ] Failing.Fails (0 ms)" is kept as "Failing.Fails (0 ms)".
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

// The final list: the lines after the closing count.
std::vector<std::string> failedList(const std::string& output) {
    // Searches for the last marker, since gtest prints the same one around its own runs. Failure
    // lines printed before it are left out; without any marker the list is empty.
    const auto closing = output.rfind("[==========]");
    return closing == std::string::npos ? std::vector<std::string>{} : linesStartingWith(output.substr(closing), "[  FAILED  ] ");
}

bool listed(const std::vector<std::string>& failed, const std::string& test) {
    for (const auto& line : failed) {
        // The " (" after the name makes the match whole: "Failing.Fails" does not match a line
        // that begins "Failing.FailsLater (".
        if (line.rfind(test + " (", 0) == 0) return true;
    }
    return false;
}

// Tells whether Leaking.Leaks should fail in this build. GCC defines a macro for the address
// sanitizer, Clang answers through __has_feature, and that test is nested because a preprocessor
// lacking it could not parse the call. Unset ASAN_OPTIONS counts as leak checking on.
bool leaksAreChecked() {
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool sanitized = true;
#else
    constexpr bool sanitized = false;
#endif
#else
    constexpr bool sanitized = false;
#endif
    const char* options = std::getenv("ASAN_OPTIONS");
    return sanitized && (options == nullptr || std::strstr(options, "detect_leaks=0") == nullptr);
}

TEST(TestRunner, EachFaultIsListedByItsTestAndTheRestOfTheShardRuns) {
    // The short limit is what ends Hanging.Waits, which never returns by itself.
    const auto run = runSample("DROVO_TEST_TIMEOUT=2");
    const auto failed = failedList(run.output);

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(listed(failed, "Failing.Fails")) << run.output;
    EXPECT_NE(run.output.find("the sample's own failure text"), std::string::npos);
    EXPECT_TRUE(listed(failed, "Crashing.Aborts")) << run.output;
    // Signal 6 is SIGABRT, raised by std::abort.
    EXPECT_NE(run.output.find("[  FAILED  ] Crashing.Aborts (killed by signal 6"), std::string::npos);
    EXPECT_NE(run.output.find("[ TIMEOUT  ] Hanging.Waits ran longer than 2 s and was stopped"), std::string::npos);
    EXPECT_NE(run.output.find("[  FAILED  ] Hanging.Waits (ran longer than 2 s)"), std::string::npos);
    // Compares two booleans, so a leak listed in an unchecked build fails as well as one missed in
    // a checked build.
    EXPECT_EQ(listed(failed, "Leaking.Leaks"), leaksAreChecked()) << run.output;

    // The neighbours of each fault still run and pass, each is listed once.
    const auto passed = linesStartingWith(run.output, "[       OK ] ");
    for (const std::string test : {"Failing.PassesBesideIt", "Crashing.RunsAfterIt", "Hanging.RunsAfterIt",
                                   "Leaking.RunsBesideIt", "Passing.AddsUp", "LeavesState.ExpectsNone"}) {
        EXPECT_FALSE(listed(failed, test)) << test;
        bool ran = false;
        for (const auto& line : passed) ran = ran || line.rfind(test + " (", 0) == 0;
        EXPECT_TRUE(ran) << test << " did not pass\n" << run.output;
    }
    // Fails, Aborts and Waits make three, and Leaks the fourth where leaks are checked. The exact
    // size also catches a test listed twice.
    EXPECT_EQ(failed.size(), leaksAreChecked() ? 4U : 3U) << run.output;
    // Twelve tests in the six behaviour suites and eleven in the Dealt suites; adding a test to
    // the sample changes this number.
    EXPECT_NE(run.output.find("[==========] 23 tests in "), std::string::npos) << run.output;
}

TEST(TestRunner, ASuiteWhoseTestsFailOnlyTogetherPassesAndIsNamed) {
    const auto run = runSample("", "--gtest_filter='LeavesState.*:Passing.*'");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("[ WARNING  ] LeavesState: its tests pass alone but not in one process"), std::string::npos)
        << run.output;
    // Two suites in two children, then the two tests of the one that failed alone.
    EXPECT_NE(run.output.find("[==========] 4 tests in 4 processes: 4 passed, 0 failed"), std::string::npos) << run.output;
}

TEST(TestRunner, ShardsGetWholeSuitesAndEveryTestOnce) {
    const std::string filter = "--gtest_filter='Dealt*:Passing.*'";
    std::set<std::string> seen;
    std::set<std::string> suitesSeen;
    for (int index = 0; index < 3; ++index) {
        const auto run = runSample("GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=" + std::to_string(index), filter);
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        // Collected per shard first, so that several tests of one suite in the same shard are not
        // taken for a split; only a suite met again in a later shard fails the insert below.
        std::set<std::string> suites;
        for (const auto& line : linesStartingWith(run.output, "[ RUN      ] ")) {
            EXPECT_TRUE(seen.insert(line).second) << line << " ran in two shards";
            suites.insert(line.substr(0, line.find('.')));
        }
        for (const auto& suite : suites) EXPECT_TRUE(suitesSeen.insert(suite).second) << suite << " was split";
    }
    // Eleven Dealt tests and two Passing ones. With the duplicate check above, this shows that no
    // test was left out.
    EXPECT_EQ(seen.size(), 13U);
}

TEST(TestRunner, AShardOutsideItsTotalIsRefused) {
    // With a total of 3 the valid indexes are 0 to 2, so 3 is the first one out of range.
    const auto run = runSample("GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=3");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find("the index below the total"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[ RUN      ]"), std::string::npos);
}

} // namespace drovo::test_runner_tests
