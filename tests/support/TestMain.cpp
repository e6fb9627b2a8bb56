// Shared entry of every test program.
//
// Run by hand, a program runs its tests in one process, as GoogleTest does.
// CTest runs each program in a few shards (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX)
// with DROVO_TEST_EACH_IN_CHILD=1: the shard's process starts once (a sanitized
// program pays seconds of loading before its first test), deals itself whole test
// suites, and runs each suite in a child forked from that untouched start. A
// child's exit costs as much as a small test (the leak check scans the library's
// data), so a suite's tests share one child; when that child fails, crashes or
// reports a leak, each of the suite's tests runs again in a child of its own, so
// the fault is listed by its test's name and no test is failed by what another
// left behind. A test running longer than DROVO_TEST_TIMEOUT seconds (300 by
// default) is stopped and listed by name.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

struct Suite {
    std::string name;
    std::vector<std::string> tests;
};

// Every test the filter selects, by suite, in GoogleTest's order. The listing
// selects without running anything, not even a fixture's or an environment's
// set-up; the sharding variables are set aside for it, since this program deals
// its shard itself.
std::vector<Suite> selectedSuites() {
    const char* totalText = std::getenv("GTEST_TOTAL_SHARDS");
    const char* indexText = std::getenv("GTEST_SHARD_INDEX");
    const std::string total = totalText != nullptr ? totalText : "";
    const std::string index = indexText != nullptr ? indexText : "";
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");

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
    if (totalText != nullptr) setenv("GTEST_TOTAL_SHARDS", total.c_str(), 1);
    if (indexText != nullptr) setenv("GTEST_SHARD_INDEX", index.c_str(), 1);

    std::vector<Suite> suites;
    const auto* unit = testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto* suite = unit->GetTestSuite(i);
        Suite selected{suite->name(), {}};
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const auto* info = suite->GetTestInfo(j);
            if (info->should_run()) selected.tests.push_back(std::string(suite->name()) + "." + info->name());
        }
        if (!selected.tests.empty()) suites.push_back(std::move(selected));
    }
    return suites;
}

// A whole number from the environment; `fallback` when the variable is unset.
bool wholeNumberFromEnv(const char* name, long fallback, long& value) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        value = fallback;
        return true;
    }
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

// The suites of this shard. Whole suites are dealt, larger ones first, each to
// the shard with the fewest tests so far (ties to the lower shard), so every
// shard computes the same deal and each test runs in exactly one shard.
bool dealShard(std::vector<Suite>& suites) {
    long total = 1;
    long index = 0;
    if (!wholeNumberFromEnv("GTEST_TOTAL_SHARDS", 1, total) || !wholeNumberFromEnv("GTEST_SHARD_INDEX", 0, index) || total < 1 ||
        index >= total) {
        std::fprintf(stderr, "GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX must be whole numbers, the index below the total\n");
        return false;
    }
    if (total == 1) return true;
    std::vector<std::size_t> order(suites.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return suites[a].tests.size() > suites[b].tests.size(); });
    std::vector<std::size_t> load(static_cast<std::size_t>(total), 0);
    std::vector<bool> mine(suites.size(), false);
    for (const auto i : order) {
        const auto lightest = static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += suites[i].tests.size();
        mine[i] = lightest == static_cast<std::size_t>(index);
    }
    std::vector<Suite> kept;
    for (std::size_t i = 0; i < suites.size(); ++i) {
        if (mine[i]) kept.push_back(std::move(suites[i]));
    }
    suites = std::move(kept);
    return true;
}

// Tells the parent, one line per test, which test the child has started.
class StartReporter : public testing::EmptyTestEventListener {
public:
    explicit StartReporter(int fd) : fd_(fd) {}

    void OnTestStart(const testing::TestInfo& info) override {
        const std::string line = std::string(info.test_suite_name()) + "." + info.name() + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = write(fd_, line.data() + written, line.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            written += static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
};

struct ChildRun {
    int status = 0;
    bool inTime = true;
    std::string stuck; // the test that outlived the limit
};

// Runs `tests` in one child forked from this untouched process and waits for it.
// Each test has `timeoutSeconds` from its own start; a child that outlives it is
// killed. Returns false when no child could be started.
bool runInChild(const std::vector<std::string>& tests, long timeoutSeconds, ChildRun& run) {
    std::string filter;
    for (const auto& name : tests) filter += (filter.empty() ? "" : ":") + name;
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // The child runs these tests as a program of its own would; the programs
        // its tests start do not inherit the report pipe.
        close(fds[0]);
        fcntl(fds[1], F_SETFD, FD_CLOEXEC);
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        GTEST_FLAG_SET(filter, filter);
        testing::UnitTest::GetInstance()->listeners().Append(new StartReporter(fds[1]));
        std::exit(RUN_ALL_TESTS());
    }
    close(fds[1]);

    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    std::string current = tests.front();
    std::string pending;
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    // Without a process descriptor (an old kernel) the report pipe's end, when
    // the child exits, ends the wait; CTest's limit of the shard stays.
    pollfd watched[2] = {{fds[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    bool exited = false;
    while (!exited && (watched[0].fd >= 0 || pidfd >= 0)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            run.inTime = false;
            run.stuck = current;
            kill(child, SIGKILL);
            break;
        }
        const int ready = poll(watched, pidfd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (watched[0].revents != 0) {
            char buffer[4096];
            const ssize_t n = read(watched[0].fd, buffer, sizeof buffer);
            if (n > 0) {
                pending.append(buffer, static_cast<std::size_t>(n));
                for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                    current = pending.substr(0, end);
                    pending.erase(0, end + 1);
                    deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
                }
            } else if (n == 0 || errno != EINTR) {
                close(watched[0].fd);
                watched[0].fd = -1;
                if (pidfd < 0) exited = true;
            }
        }
        if (pidfd >= 0 && watched[1].revents != 0) exited = true;
    }
    if (watched[0].fd >= 0) close(watched[0].fd);
    if (pidfd >= 0) close(pidfd);
    while (waitpid(child, &run.status, 0) < 0 && errno == EINTR) {}
    return true;
}

bool clean(const ChildRun& run) { return run.inTime && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

std::string describe(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    return "status " + std::to_string(status);
}

int runEachInChild() {
    auto suites = selectedSuites();
    if (!dealShard(suites)) return 1;
    const long timeout = testTimeoutSeconds();
    std::vector<std::string> failures;
    std::size_t tests = 0;
    std::size_t children = 0;
    auto timedOut = [&](const std::string& name) {
        std::fprintf(stderr, "\n[ TIMEOUT  ] %s ran longer than %ld s and was stopped\n", name.c_str(), timeout);
        failures.push_back(name + " (ran longer than " + std::to_string(timeout) + " s)");
    };
    for (const auto& suite : suites) {
        tests += suite.tests.size();
        ChildRun run;
        ++children;
        if (!runInChild(suite.tests, timeout, run)) {
            for (const auto& name : suite.tests) {
                failures.push_back(name + " (could not start its process: " + std::strerror(errno) + ")");
            }
            continue;
        }
        if (clean(run)) continue;
        std::vector<std::string> again;
        for (const auto& name : suite.tests) {
            if (run.inTime || name != run.stuck) again.push_back(name);
        }
        if (!run.inTime) timedOut(run.stuck);
        if (suite.tests.size() == 1) {
            if (run.inTime) failures.push_back(suite.tests.front() + " (" + describe(run.status) + ")");
            continue;
        }
        if (again.empty()) continue;
        std::printf("\n[ AGAIN    ] %s: %s; each of its tests again in a process of its own\n", suite.name.c_str(),
                    run.inTime ? describe(run.status).c_str() : "a test was stopped");
        const auto failedBefore = failures.size();
        for (const auto& name : again) {
            ChildRun alone;
            ++children;
            if (!runInChild({name}, timeout, alone)) {
                failures.push_back(name + " (could not start its process: " + std::strerror(errno) + ")");
            } else if (!alone.inTime) {
                timedOut(name);
            } else if (!clean(alone)) {
                failures.push_back(name + " (" + describe(alone.status) + ")");
            }
        }
        if (run.inTime && failures.size() == failedBefore) {
            std::printf("[ WARNING  ] %s: its tests pass alone but not in one process: one leaves state behind\n",
                        suite.name.c_str());
        }
    }
    std::printf("\n[==========] %zu tests in %zu processes: %zu passed, %zu failed\n", tests, children, tests - failures.size(),
                failures.size());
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

// Libraries that come uninstrumented from the distribution and keep buffers
// for the process's life say nothing about the code under test: the pages'
// script engine (what its own threads still hold at exit), and the session
// bus and X11 libraries SDL's X11 driver starts (the window's tests).
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libjavascriptcoregtk-4.1.so\nleak:libdbus-1.so\nleak:libX11.so\n";
}
