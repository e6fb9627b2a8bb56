// Shared entry of every test program.
//
// Run by hand, a program runs its tests in one process, as GoogleTest does.
// CTest runs each program in a few shards (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX)
// with DROVO_TEST_EACH_IN_CHILD=1: the shard's process starts once (a sanitized
// program pays seconds of loading before its first test) and then runs every test
// of its shard in a child of its own, forked from that untouched start, so no test
// sees what another left behind. A child that fails, crashes or runs longer than
// DROVO_TEST_TIMEOUT seconds (300 by default) is listed by its test's name.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool envFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

long testTimeoutSeconds() {
    const char* text = std::getenv("DROVO_TEST_TIMEOUT");
    if (text == nullptr || *text == '\0') return 300;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0) {
        std::fprintf(stderr, "DROVO_TEST_TIMEOUT=%s is not a positive whole number of seconds: using 300\n", text);
        return 300;
    }
    return value;
}

// The tests this process would run (its filter and its shard), in GoogleTest's
// order, by asking GoogleTest to list them: the listing selects without running
// anything, not even a fixture's or an environment's set-up.
std::vector<std::string> selectedTests() {
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDOUT_FILENO);
    GTEST_FLAG_SET(list_tests, true);
    if (RUN_ALL_TESTS() != 0) std::fprintf(stderr, "listing the tests failed\n");
    GTEST_FLAG_SET(list_tests, false);
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    if (null >= 0) close(null);

    std::vector<std::string> names;
    const auto* unit = testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const auto* info = suite->GetTestInfo(j);
            if (info->should_run()) names.push_back(std::string(suite->name()) + "." + info->name());
        }
    }
    return names;
}

// Waits for the child; false when it outlives the limit (it is then killed).
bool waitForChild(pid_t child, long timeoutSeconds, int& status) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    bool inTime = true;
    if (pidfd >= 0) {
        pollfd watched{pidfd, POLLIN, 0};
        int ready;
        do {
            ready = poll(&watched, 1, static_cast<int>(timeoutSeconds * 1000));
        } while (ready < 0 && errno == EINTR);
        close(pidfd);
        if (ready == 0) {
            inTime = false;
            kill(child, SIGKILL);
        }
    }
    // Without a process descriptor (an old kernel) CTest's limit of the shard stays.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return inTime;
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    return "status " + std::to_string(status);
}

int runEachInChild() {
    const auto names = selectedTests();
    const long timeout = testTimeoutSeconds();
    std::vector<std::string> failures;
    for (const auto& name : names) {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) {
            failures.push_back(name + " (could not start its process: " + std::strerror(errno) + ")");
            continue;
        }
        if (child == 0) {
            // The child runs this one test as a program of its own would.
            unsetenv("GTEST_TOTAL_SHARDS");
            unsetenv("GTEST_SHARD_INDEX");
            GTEST_FLAG_SET(filter, name);
            std::exit(RUN_ALL_TESTS());
        }
        int status = 0;
        if (!waitForChild(child, timeout, status)) {
            std::fprintf(stderr, "\n[ TIMEOUT  ] %s ran longer than %ld s and was stopped\n", name.c_str(), timeout);
            failures.push_back(name + " (ran longer than " + std::to_string(timeout) + " s)");
        } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            failures.push_back(name + " (" + describe(status) + ")");
        }
    }
    std::printf("\n[==========] %zu tests, each in a process of its own: %zu passed, %zu failed\n", names.size(),
                names.size() - failures.size(), failures.size());
    for (const auto& failure : failures) std::printf("[  FAILED  ] %s\n", failure.c_str());
    std::fflush(stdout);
    return failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (envFlag("DROVO_TEST_EACH_IN_CHILD") && !GTEST_FLAG_GET(list_tests)) return runEachInChild();
    return RUN_ALL_TESTS();
}
