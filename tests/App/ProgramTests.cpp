// Starts the real drovo program and drives it with signals.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/BuildPaths.hpp"
#include "support/TempDir.hpp"

namespace {

struct Run {
    pid_t pid = -1;
    std::filesystem::path output;
};

Run start(const std::vector<std::string>& args, const std::filesystem::path& output) {
    Run run{-1, output};
    run.pid = fork();
    if (run.pid == 0) {
        int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<char*> argv;
        std::string binary = DROVO_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    return run;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Waits for the child to exit, up to a bound; answers its wait status or -1.
int waitFor(pid_t pid, std::chrono::seconds bound) {
    auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The bounds are generous: a sanitizer build of the program starts slowly on a
// loaded machine, and each wait ends as soon as what it waits for happens.
bool waitForText(const std::filesystem::path& p, const std::string& text) {
    for (int i = 0; i < 3000; ++i) {
        if (readAll(p).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

class ProgramTest : public testing::TestWithParam<int> {};

TEST_P(ProgramTest, StartsWithPrivateDataFolderAndStopsCleanlyOnSignal) {
    drovo::test::TempDir tmp;
    auto data = tmp.path() / "data";
    auto run = start({"--data-dir", data.string()}, tmp.path() / "out.txt");
    ASSERT_TRUE(waitForText(run.output, "started")) << readAll(run.output);

    struct stat st {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    kill(run.pid, GetParam());
    int status = waitFor(run.pid, std::chrono::seconds(60));
    ASSERT_TRUE(WIFEXITED(status)) << readAll(run.output);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(readAll(run.output).find("stopped"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramTest, testing::Values(SIGINT, SIGTERM));

// The sound card, on SDL's disk driver as a machine without one runs it: the
// program plays into the driver's file; with no driver it says so and runs on.
TEST(Program, TheSoundCardIsUsedWhereNoFileIsNamedAndItsAbsenceIsNoFailure) {
    drovo::test::TempDir tmp;
    const auto card = tmp.path() / "card.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", card.c_str(), 1);
    auto run = start({"--data-dir", (tmp.path() / "data").string(), "--sound-card", "--audio-in", "/nonexistent.wav"},
                     tmp.path() / "refused.txt");
    EXPECT_EQ(WEXITSTATUS(waitFor(run.pid, std::chrono::seconds(60))), 1) << "a named file that is no sound is refused";
    run = start({"--data-dir", (tmp.path() / "data").string(), "--sound-card"}, tmp.path() / "out.txt");
    ASSERT_TRUE(waitForText(run.output, "started")) << readAll(run.output);
    for (int i = 0; i < 500 && !std::filesystem::exists(card); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(card)) << "the card's output is open";
    kill(run.pid, SIGTERM);
    EXPECT_EQ(WEXITSTATUS(waitFor(run.pid, std::chrono::seconds(60))), 0) << readAll(run.output);

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    run = start({"--data-dir", (tmp.path() / "data").string(), "--sound-card"}, tmp.path() / "none.txt");
    ASSERT_TRUE(waitForText(run.output, "started")) << readAll(run.output);
    const auto said = readAll(run.output);
    EXPECT_NE(said.find("no sound output on this machine"), std::string::npos) << said;
    EXPECT_NE(said.find("voice messages cannot be recorded"), std::string::npos) << said;
    kill(run.pid, SIGTERM);
    EXPECT_EQ(WEXITSTATUS(waitFor(run.pid, std::chrono::seconds(60))), 0) << readAll(run.output);
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) ::unsetenv(name);
}

TEST(Program, RejectsBadCommandLinesAndUnreadableConfiguration) {
    drovo::test::TempDir tmp;
    auto malformed = tmp.path() / "bad.json";
    std::ofstream(malformed) << "{ not json";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, 2, "unknown option --bogus"},
        {{"--data-dir"}, 2, "--data-dir needs a value"},
        {{"--sound-card", "--virtual-clock"}, 2, "--sound-card runs on the real clock"},
        {{"--reply-wait"}, 2, "--reply-wait needs a value"},
        {{"--reply-wait", "soon"}, 2, "--reply-wait takes 0 to 600 seconds, not \"soon\""},
        {{"--reply-wait", "-1"}, 2, "--reply-wait takes 0 to 600 seconds"},
        {{"--reply-wait", "601"}, 2, "--reply-wait takes 0 to 600 seconds"},
        {{"--notifications"}, 2, "--notifications needs a value"},
        {{"--notifications", "refused"}, 2, "--notifications takes notDetermined, authorized or denied"},
        {{"--installed-app"}, 2, "--installed-app needs a value"},
        {{"--installed-app", "ralvedo://"}, 2, "--installed-app takes a link's scheme"},
        {{"--installed-app", "9lives"}, 2, "--installed-app takes a link's scheme"},
        {{"--data-dir", (tmp.path() / "d").string(), "--config", (tmp.path() / "missing.json").string()}, 1, "configuration"},
        {{"--data-dir", (tmp.path() / "d").string(), "--config", malformed.string()}, 1, "configuration"},
    };
    for (const auto& c : cases) {
        auto run = start(c.args, tmp.path() / "out.txt");
        int status = waitFor(run.pid, std::chrono::seconds(60));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.args[0];
        EXPECT_NE(readAll(run.output).find(c.message), std::string::npos) << readAll(run.output);
    }
}

TEST(Program, HelpListsEveryConsoleCommand) {
    drovo::test::TempDir tmp;
    auto run = start({"--help"}, tmp.path() / "out.txt");
    int status = waitFor(run.pid, std::chrono::seconds(60));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto text = readAll(run.output);
    for (const char* command :
         {"  dump ", "  tap TARGET ", "  type TARGET TEXT ", "  clear TARGET ", "  scroll TARGET POINTS ", "  scroll TARGET X Y ",
          "  swipe TARGET DIRECTION ", "  drag FROM TO ", "  back ", "  wait SECONDS ", "  shot FILE ", "  help ", "  quit "})
        EXPECT_NE(text.find(std::string("\n") + command), std::string::npos) << command << "\n" << text;
    // The stand-ins' answers a person may start with, each named.
    for (const char* option : {"--tracking STATUS", "--microphone ANSWER", "--notifications ANSWER", "--installed-app SCHEME"})
        EXPECT_NE(text.find(std::string("\n  ") + option), std::string::npos) << option << "\n" << text;
}
