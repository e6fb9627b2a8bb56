/*
 * Runs the program as a child process, sends it console commands through a pipe and reads its text
 * replies, which tests then question as screens. A command goes from the fixture's run to
 * Program::run, which retries refused touches, and on to runOnce, which finds the end of the
 * reply. Screen works on the reply's text alone, reading the view tree from its indentation. The
 * back-end has to exist before the configuration is written, and the program starts after both.
 * Stopping goes the other way: the program quits first, then the back-end.
 */
#include "TourSupport.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/BuildPaths.hpp"

#include "Platform/Foundation/Data.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace drovo::tour {
namespace tour_support {

// A line of nothing but spaces counts as indented by its whole length, so an empty line gives 0.
std::size_t indentOf(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

// A pipe may take only part of the text, so the rest is offered again from where the last write
// ended. On false, part of the text may already have gone out.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace tour_support

// Returns once the program has answered its first mark, or with a test failure recorded. The
// forked child only rearranges its descriptors and executes the binary; everything after that
// block is the parent.
Program::Program(const std::vector<std::string>& args, std::filesystem::path errorLog, bool permissionBitsBind)
    : errorLog_(std::move(errorLog)) {
    int in[2], out[2];
    // Close-on-exec keeps the original pipe ends out of the executed program, while the copies
    // dup2 makes on 0 and 1 stay open. If the program held the write end of its own input, closing
    // input_ would not show it an end of file.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes for the program";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // Errors go to a file of their own, so they cannot mix with the replies on standard output
        // that are matched line by line.
        const int err = ::open(errorLog_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (err >= 0) dup2(err, 2);
        // Run as root, the program would otherwise gain capabilities that pass over file
        // permission bits, and a file made unreadable for a test would still open.
        if (permissionBitsBind) // dropped from what the program may hold once it is executed
            for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        // execv wants writable char pointers. They point into these strings, so the copy must not
        // change once argv is filled.
        std::vector<std::string> copy = args;
        std::string binary = DROVO_BINARY;
        std::vector<char*> argv{binary.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output the
        // child inherited from the test process, which would otherwise run twice.
        _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // Stored before the fork's result is checked, so the destructor closes both ends even when no
    // program started.
    input_ = in[1];
    output_ = out[0];
    if (pid_ < 0) {
        ADD_FAILURE() << "the program did not start";
        return;
    }
    // A first mark answers once the program has landed and reads commands.
    landed_ = run("", std::chrono::seconds(240));
}

// quit closes input_ and sets it to -1, so it is not closed a second time here.
Program::~Program() {
    if (pid_ > 0) quit();
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
}

// Reads the file afresh at each call; a log that does not exist gives an empty string.
std::string Program::errors() const {
    std::ifstream in(errorLog_);
    return {std::istreambuf_iterator<char>(in), {}};
}

namespace {

// Where a refused target lies, from the console's refusal ("error: "T" is
// covered by X at (x, y)" or "... is out of view at (x, y)"): the target and
// the point; false for any other reply.
bool programRefusedReach(const std::string& reply, std::string& target, ui::Point& at) {
    // The refusal may open the reply or follow other lines; the newline in the second search keeps
    // the words from matching in mid-line.
    const auto error = reply.rfind("error: \"", 0) == 0 ? 0 : reply.find("\nerror: \"");
    if (error == std::string::npos) return false;
    const auto begin = reply.find('"', error) + 1;
    const auto lineEnd = std::min(reply.find('\n', begin + 1), reply.size());
    const std::string line = reply.substr(begin, lineEnd - begin);
    for (const char* why : {"\" is covered by ", "\" is out of view at "}) {
        // Searched from the end, so a target that itself holds such words is cut at the last
        // match. For "Salva" is covered by X at (120, 700), the target is Salva and the point
        // (120, 700).
        const auto cut = line.rfind(why);
        if (cut == std::string::npos) continue;
        const auto open = line.rfind(" at (");
        if (open == std::string::npos || open < cut) return false;
        target = line.substr(0, cut);
        return std::sscanf(line.c_str() + open, " at (%lf, %lf)", &at.x, &at.y) == 2;
    }
    return false;
}

// The screen's height, from the window's line of a dump.
double programScreenHeight(const std::string& dump) {
    // The first line with a readable frame decides: " (0 0; 390 844)" gives 844. The "screen: "
    // line is passed over, since a name in it could hold a parenthesis too. Without a frame the
    // result is 0, which the caller takes as unknown.
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screen: ", 0) == 0) continue;
        ui::Rect frame;
        const auto open = line.find(" (");
        if (open != std::string::npos && std::sscanf(line.c_str() + open, " (%lf %lf; %lf %lf)", &frame.origin.x, &frame.origin.y,
                                                     &frame.size.width, &frame.size.height) == 4)
            return frame.size.height;
    }
    return 0;
}

} // namespace

// Sends the line and, for commands that touch a view, tries again when the reply is a refusal that
// waiting or scrolling may cure. The replies to the extra wait, dump and scroll commands go to the
// transcript only; the caller gets the last reply to its own line.
std::string Program::run(const std::string& line, std::chrono::seconds bound) {
    std::string out = runOnce(line, bound);
    const std::string command = line.substr(0, line.find(' '));
    if (command != "tap" && command != "type" && command != "press" && command != "drag" && command != "swipe") return out;
    // A banner or a toast over the target leaves by itself: a person waits for it.
    for (int waited = 0; waited < 8 && out.rfind("error: \"", 0) == 0 && out.find("\" is covered by ") != std::string::npos &&
                         (out.find("Toast") != std::string::npos || out.find("Banner") != std::string::npos);
         ++waited) {
        // One wait a round, at most eight rounds, after which the refusal is handled like one for
        // a target out of reach.
        runOnce("wait 1", bound);
        out = runOnce(line, bound);
    }
    // Two rounds, because the target can still be refused after the first scroll; the second works
    // from the point given in the new refusal.
    for (int tries = 0; tries < 2; ++tries) {
        std::string target;
        ui::Point at;
        if (!programRefusedReach(out, target, at)) return out;
        const double height = programScreenHeight(runOnce("dump", bound));
        if (height <= 0) return out;
        // The distance that brings the point to mid-screen. On a screen 800 high, a target at y
        // 900 needs 500, and one at y -100 needs -500. At 0 it is already in the middle and
        // scrolling would change nothing.
        const double by = std::round(at.y - height / 2);
        // A list that cannot move it there leaves the refusal as it was.
        if (by == 0 ||
            runOnce("scroll " + target + " " + std::to_string(static_cast<long long>(by)), bound).rfind("error: ", 0) == 0)
            return out;
        out = runOnce(line, bound);
    }
    return out;
}

// Sends the line once, without retries, and returns what was printed up to its mark. A failure
// ends the program, so later calls fail at once instead of each waiting out its bound.
std::string Program::runOnce(const std::string& line, std::chrono::seconds bound) {
    if (pid_ <= 0) {
        ADD_FAILURE() << "the program is not running; it printed:\n" << transcript_;
        return {};
    }
    // Each line is followed by an unknown command: its one error line marks
    // the end of the reply, as the console answers lines in order.
    const std::string mark = "tour-mark-" + std::to_string(++marks_);
    // For "tap X" with the third mark this is "tap X", then "tour-mark-3". An empty line sends the
    // mark alone. The growing number keeps an earlier mark's answer from ending a later reply.
    const std::string sent = (line.empty() ? std::string() : line + "\n") + mark + "\n";
    std::string out;
    const auto began = std::chrono::steady_clock::now();
    if (!tour_support::writeAll(input_, sent) || !readUntilLine("error: unknown command \"" + mark + "\"", bound, out)) {
        ADD_FAILURE() << "the program did not answer \"" << line << "\"; it printed:\n"
                      << transcript_ << out << "\nits errors:\n"
                      << errors();
        // With the mark not seen, the rest of this reply could still arrive and be taken for the
        // next one's, so the program is not used further.
        kill();
        return out;
    }
    transcript_ += (line.empty() ? "" : "> " + line + "\n") + out;
    // Covers writing the line as well as waiting for the answer, in real time even when the
    // program runs on a virtual clock.
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    secondsAnswering_ += took;
    timed_.emplace_back(took, line.empty() ? std::string("(start)") : line);
    return out;
}

double Program::cpuSeconds() const {
    if (pid_ <= 0) return 0;
    // /proc/PID/stat: the 14th and 15th fields (user, system) follow the
    // command's name in parentheses, which may hold spaces.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The last closing parenthesis is taken, as the command's name may contain some itself.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    // Two characters on, past the parenthesis and the space, begins field 3. The loop below drops
    // fields 3 to 13, leaving user time as the next to read.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 14 && fields >> field; ++i) {}
    unsigned long long user = 0, system = 0;
    if (!(fields >> user >> system)) return 0;
    // The kernel counts in clock ticks: 150 user and 50 system ticks at 100 a second make 2.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Sorts a copy, so timed_ keeps the order the lines were sent in. A count above the number of
// lines gives them all.
std::vector<std::string> Program::slowestLines(std::size_t count) const {
    auto sorted = timed_;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sorted.size() && i < count; ++i) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f s  ", sorted[i].first);
        out.push_back(seconds + sorted[i].second);
    }
    return out;
}

// No mark follows the line, so whatever it prints comes at the front of the next runOnce reply.
// True means only that the line was written.
bool Program::send(const std::string& line) {
    if (pid_ <= 0) return false;
    transcript_ += "> " + line + " (not waited for)\n";
    return tour_support::writeAll(input_, line + "\n");
}

// Appends whole lines to out until one begins with the wanted text; that line is consumed but not
// added. A line that has arrived in part stays in pending_ for the next round or the next call.
bool Program::readUntilLine(const std::string& line, std::chrono::seconds bound, std::string& out) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // Whole lines from what has arrived.
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            const std::string got = pending_.substr(0, end + 1);
            pending_.erase(0, end + 1);
            // Only the beginning is compared. The closing quote in the caller's mark keeps
            // tour-mark-1 from matching tour-mark-10.
            if (got.rfind(line, 0) == 0) return true;
            out += got;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{output_, POLLIN, 0};
        // Waits at most 200 ms at a time, then the deadline is looked at again. A poll that times
        // out or fails just goes round until then.
        const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 200)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[8192];
        const auto n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 means the program closed its output, so the answer is false at once, without
        // waiting out the bound. quit relies on this.
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

// Asks the program to stop and reports whether it exited by itself with status 0. Whatever the
// result, it leaves pid_ at -1, so a second call returns false.
bool Program::quit() {
    if (pid_ <= 0) return false;
    tour_support::writeAll(input_, "quit\n");
    ::close(input_);
    input_ = -1;
    // What it prints while stopping, until its output closes.
    std::string rest;
    // Waits for a line that is not expected, so reading ends when the output closes or after 120
    // seconds. Reading on matters: a program blocked on a full output pipe could not finish
    // stopping.
    readUntilLine("\x01never", std::chrono::seconds(120), rest);
    transcript_ += rest;
    int status = 0;
    // Up to 600 looks 50 ms apart, about 30 seconds, before it is killed.
    for (int i = 0; i < 600; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the number may be given to another process, so it must not be signalled
            // again.
            pid_ = -1;
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill();
    return false;
}

// SIGKILL cannot be caught, so the blocking wait after it ends, and no zombie is left. The pipe
// ends stay open for the destructor or quit to close.
void Program::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// Leaves out hidden views together with everything inside them, which a dump shows by deeper
// indentation. Most of Screen's questions go through here, so a hidden text is not counted as
// shown.
std::vector<std::string> Screen::shownLines() const {
    std::vector<std::string> out;
    std::size_t hiddenAt = std::string::npos;
    std::size_t begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        const auto indent = tour_support::indentOf(line);
        if (hiddenAt != std::string::npos) {
            // With a hidden view at indent 4, lines at 6 and 8 are dropped. The next line at 4 or
            // less ends the hidden part and is then judged by its own mark.
            if (indent > hiddenAt) continue;
            hiddenAt = std::string::npos;
        }
        // "[hidden]" stands after the frame; a text in quotes that reads so does not count.
        const auto close = line.find(')');
        if (line.find(" [hidden]", close == std::string::npos ? 0 : close) != std::string::npos) {
            hiddenAt = indent;
            continue;
        }
        out.push_back(std::move(line));
    }
    return out;
}

// Takes the last "screen: " in the text, up to the end of its line; 8 is the length of that word
// with its space. Empty when there is none.
std::string Screen::name() const {
    const auto at = text.rfind("screen: ");
    if (at == std::string::npos) return {};
    const auto end = text.find('\n', at);
    return text.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
}

// The quotes make it a match on the whole text: "Lega" is not found in a view showing "Lega Demo".
// The comparison is with the dump as written, where backslash escapes are not undone as they are
// in texts().
bool Screen::shows(const std::string& wanted) const {
    const std::string quoted = "\"" + wanted + "\"";
    for (const auto& line : shownLines())
        if (line.find(quoted) != std::string::npos) return true;
    return false;
}

// The name must end at a space or at the line's end, so "Banner" does not match a "BannerView".
bool Screen::hasView(const std::string& className) const {
    for (const auto& line : shownLines()) {
        const auto indent = tour_support::indentOf(line);
        if (line.compare(indent, className.size(), className) == 0 &&
            (line.size() == indent + className.size() || line[indent + className.size()] == ' '))
            return true;
    }
    return false;
}

// Matches anywhere in the line, be it class name, identifier or text.
std::vector<std::string> Screen::linesWith(const std::string& piece) const {
    std::vector<std::string> out;
    for (const auto& line : shownLines())
        if (line.find(piece) != std::string::npos) out.push_back(line);
    return out;
}

// Gives the quoted pieces in dump order, duplicates included.
std::vector<std::string> Screen::texts() const {
    std::vector<std::string> out;
    for (const auto& line : shownLines()) {
        for (auto open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
            auto close = open + 1;
            std::string piece;
            while (close < line.size() && line[close] != '"') {
                // A backslash is dropped and the character after it taken as it is, so an escaped
                // quote belongs to the text and does not end it.
                if (line[close] == '\\' && close + 1 < line.size()) ++close;
                piece += line[close++];
            }
            // A quote that is not closed on its line gives no text.
            if (close >= line.size()) break;
            out.push_back(piece);
            open = close + 1;
        }
    }
    return out;
}

std::vector<std::string> Screen::textsOf(const std::string& identifier) const {
    std::vector<std::string> out;
    // The space after the identifier keeps "#Login" from matching "#Login.username". Each matching
    // line is then read as a small dump of its own.
    for (const auto& line : linesWith("#" + identifier + " "))
        for (auto& text : Screen{line}.texts()) out.push_back(std::move(text));
    return out;
}

// At most one identifier a line: from the first " #" to the next space. An empty prefix takes them
// all.
std::vector<std::string> Screen::identifiers(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : shownLines()) {
        const auto hash = line.find(" #");
        if (hash == std::string::npos) continue;
        const auto end = line.find(' ', hash + 2);
        auto id = line.substr(hash + 2, end == std::string::npos ? std::string::npos : end - hash - 2);
        if (id.rfind(prefix, 0) == 0) out.push_back(std::move(id));
    }
    return out;
}

// The console's own refusals start a line; the program's log lines may hold the words elsewhere.
static bool tourConsoleError(const std::string& text) {
    return text.rfind("error: ", 0) == 0 || text.find("\nerror: ") != std::string::npos;
}

// True for a console error, and also for a toast or banner on screen, whatever it says. The
// fixture's run fails a test on the console error alone.
bool Screen::showsError() const {
    if (tourConsoleError(text)) return true;
    return hasView("ToastView") || hasView("Banner");
}

TourTest::TourTest() : TourTest(sample::SampleBackend::Options{}) {}

TourTest::TourTest(sample::SampleBackend::Options options) {
    // Lies in the test's temporary folder, and the path is kept in backendOptions_, so a back-end
    // made anew is given the same file.
    options.stateFile = tmp_.path() / "backend-state.json";
    // The quiz's floating button would cover the tabs of any run near its
    // evening: half a day on, where only a test that waits for it gets.
    if (!options.quizIn) options.quizIn = 12 * 60;
    // Copied before the options are moved away below; restartWithBackEnd needs them.
    backendOptions_ = options;
    backend_ = std::make_unique<sample::SampleBackend>(std::move(options));
    config_ = tmp_.path() / "config.json";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // program reads it.
    std::ofstream(config_) << backend_->configurationJson();
    data_ = tmp_.path() / "data";
}

// An unclean exit of a program still running fails the test even here. The back-end stops last, so
// the program can still reach it while quitting.
TourTest::~TourTest() {
    if (program_ && program_->running()) {
        EXPECT_TRUE(program_->quit()) << program_->transcript();
    }
    program_.reset();
    if (backend_) backend_->stop();
}

// Turns the frames of a dump, each relative to its parent, into rectangles on the screen, for
// shown views of a class or, with a leading "#", of an identifier. The scrolled map gives the
// offsets of scrolling views by identifier.
std::vector<ui::Rect> shownRectsOf(const Screen& screen, const std::string& piece,
                                   const std::map<std::string, ui::Point>& scrolled) {
    std::vector<ui::Rect> found;
    std::vector<ui::Point> origins;
    std::vector<bool> hidden;
    std::istringstream lines(screen.text);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        const auto open = line.find(" (");
        if (start == std::string::npos || open == std::string::npos || line.rfind("screen: ", 0) == 0) continue;
        ui::Rect frame;
        if (std::sscanf(line.c_str() + open, " (%lf %lf; %lf %lf)", &frame.origin.x, &frame.origin.y, &frame.size.width,
                        &frame.size.height) != 4)
            continue;
        // Two spaces make one level. Resizing drops what deeper, earlier branches left, so the
        // entry at depth - 1 belongs to this line's parent.
        const std::size_t depth = start / 2;
        origins.resize(depth + 1);
        hidden.resize(depth + 1);
        const ui::Point parent = depth > 0 ? origins[depth - 1] : ui::Point{0, 0};
        const bool parentHidden = depth > 0 && hidden[depth - 1];
        // A child at (5, 20) in a parent at (10, 100) lies at (15, 120).
        origins[depth] = {parent.x + frame.minX(), parent.y + frame.minY()};
        // The offset shifts the scrolling view's stored origin and with it everything inside. In a
        // list at y 100 scrolled by 300, a row at 400 lies at 100 - 300 + 400 = 200.
        for (const auto& [identifier, offset] : scrolled)
            if (line.find("#" + identifier + " ") != std::string::npos)
                origins[depth] = {origins[depth].x - offset.x, origins[depth].y - offset.y};
        // Inherited from the parent, as in shownLines, but here a transparent view counts as
        // hidden too.
        hidden[depth] =
            parentHidden || line.find("[hidden]") != std::string::npos || line.find("[transparent]") != std::string::npos;
        const std::string name = line.substr(start, line.find_first_of(" ", start) - start);
        const bool named = piece.starts_with("#") ? line.find(piece + " ") != std::string::npos : name == piece;
        if (named && !hidden[depth]) found.push_back({origins[depth], frame.size});
    }
    return found;
}

Program& TourTest::start(const std::vector<std::string>& extraArgs, bool permissionBitsBind) {
    // The old program has to stop first: make_unique below launches the new one before the
    // assignment destroys the old, and both use the same data folder.
    if (program_ && program_->running()) {
        EXPECT_TRUE(program_->quit()) << program_->transcript();
    }
    // Remembered so that restart can repeat this start, and so that shortReplyWait knows the
    // arguments in force.
    lastArgs_ = extraArgs;
    lastPermissionBitsBind_ = permissionBitsBind;
    lastOnRealClock_ = false;
    std::vector<std::string> args{"--data-dir",      data_.string(), "--config",  config_.string(),
                                  "--virtual-clock", "--tracking",   "authorized"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // A numbered error log for each run, so errors() shows the current run's alone.
    program_ = std::make_unique<Program>(args, tmp_.path() / ("errors-" + std::to_string(++runs_) + ".txt"), permissionBitsBind);
    return *program_;
}

// Same as start, but without the virtual clock, so the program's time passes as real time does.
Program& TourTest::startOnRealClock(const std::vector<std::string>& extraArgs) {
    if (program_ && program_->running()) {
        EXPECT_TRUE(program_->quit()) << program_->transcript();
    }
    lastArgs_ = extraArgs;
    lastPermissionBitsBind_ = false;
    lastOnRealClock_ = true;
    std::vector<std::string> args{"--data-dir", data_.string(), "--config", config_.string(), "--tracking", "authorized"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    program_ = std::make_unique<Program>(args, tmp_.path() / ("errors-" + std::to_string(++runs_) + ".txt"), false);
    return *program_;
}

// Needs an earlier start, and a clean exit is part of what is checked. The data folder and
// configuration stay, so the new run meets what the last one saved.
Program& TourTest::restart() {
    EXPECT_TRUE(program_ && program_->quit()) << (program_ ? program_->transcript() : std::string());
    // Copied: a start records its own arguments.
    const auto args = lastArgs_;
    return lastOnRealClock_ ? startOnRealClock(args) : start(args, lastPermissionBitsBind_);
}

Program& TourTest::restartWithBackEnd() {
    EXPECT_TRUE(program_ && program_->quit()) << (program_ ? program_->transcript() : std::string());
    // Gone before the next one binds: it takes the same port again where it can.
    backend_.reset();
    backend_ = std::make_unique<sample::SampleBackend>(backendOptions_);
    // Written again because the new back-end may have another port, and before the start, so the
    // program is given the current one.
    std::ofstream(config_, std::ios::trunc) << backend_->configurationJson();
    const auto args = lastArgs_;
    return lastOnRealClock_ ? startOnRealClock(args) : start(args, lastPermissionBitsBind_);
}

static bool tourRepliesUnderWay(const std::string& text) { return text.find(" still under way after ") != std::string::npos; }

bool TourTest::shortReplyWait() const { return std::find(lastArgs_.begin(), lastArgs_.end(), "--reply-wait") != lastArgs_.end(); }

// Starts the program on first use. A console error is recorded as a failure but the test goes on;
// refusals that Program::run cured by waiting or scrolling do not count.
Screen TourTest::run(const std::string& line) {
    if (!program_) start();
    Screen screen{program_->run(line)};
    // A tour that shortened the wait for replies reads screens while some are
    // still under way (a busy machine answers later): only other errors count.
    const bool waitedOut = shortReplyWait() && tourRepliesUnderWay(screen.text);
    EXPECT_FALSE(tourConsoleError(screen.text) && !waitedOut) << "> " << line << "\n" << screen.text;
    return screen;
}

// Looks before it waits, so a text already shown costs no step. Ten steps are ten commands of half
// a second, five seconds of the program's time.
Screen TourTest::stepUntilShown(const std::string& text, int steps) {
    Screen screen = run("dump");
    for (int i = 0; i < steps && !screen.shows(text); ++i) screen = run("wait 0.5");
    EXPECT_TRUE(screen.shows(text)) << "\"" << text << "\" never showed:\n" << screen.text;
    return screen;
}

// Meant for a start with "--reply-wait": otherwise run takes an error line about replies under way
// as a failure.
Screen TourTest::stepUntilAnswered(int steps) {
    Screen screen = run("wait 0.5");
    for (int i = 0; i < steps && repliesUnderWay(screen); ++i) screen = run("wait 0.5");
    EXPECT_FALSE(repliesUnderWay(screen)) << screen.text;
    return screen;
}

void TourTest::stallUntilReleased(const std::string& method, const std::string& prefix, bool routeOnly) {
    backend().armStall({{method, prefix}, sample::Stall::longestSeconds, routeOnly});
}

void TourTest::stepUntilTimedOut(int steps) {
    // How the program's log records a request it gave up on.
    constexpr const char* timedOutInLog = "Code=-1001";
    // The log is read again at each step. A timeout already among its last 400 lines ends the loop
    // at once.
    for (int i = 0; i < steps && logTail(400).find(timedOutInLog) == std::string::npos; ++i) run("wait 0.5");
    EXPECT_NE(logTail(400).find(timedOutInLog), std::string::npos) << "the request never timed out\n" << logTail();
}

Screen TourTest::stepUntilHeld(int count, int steps) {
    Screen screen = run("wait 0.5");
    // The count comes from the back-end, not the screen; more held requests than asked for are
    // accepted too.
    for (int i = 0; i < steps && backend().heldRequests() < count; ++i) screen = run("wait 0.5");
    EXPECT_GE(backend().heldRequests(), count) << "the back-end holds fewer requests\n" << screen.text;
    return screen;
}

bool TourTest::repliesUnderWay(const Screen& screen) { return tourRepliesUnderWay(screen.text); }

// The reverse of run: the test fails when no console error comes. A touch still goes through the
// retries, so the error must outlast them.
Screen TourTest::runExpectingError(const std::string& line) {
    if (!program_) start();
    Screen screen{program_->run(line)};
    EXPECT_TRUE(tourConsoleError(screen.text)) << "> " << line << "\n" << screen.text;
    return screen;
}

// Pauses two seconds, then up to 60 more while the back-end has requests in flight, before sending
// the line.
Screen TourTest::runAtPersonsPace(const std::string& line) {
    if (!program_) startOnRealClock();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // A busy machine answers later: the pause counts from the back-end's last
    // answer, and the program's own work on it runs before the line does.
    for (int i = 0; i < 600 && backend_->server().requestsInFlight() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // runOnce rather than run: a refused tap is not helped by waits or scrolls and shows up as a
    // failure.
    Screen screen{program_->runOnce(line)};
    EXPECT_FALSE(tourConsoleError(screen.text)) << "> " << line << "\n" << screen.text;
    return screen;
}

void TourTest::switchCompetition(const std::string& name) {
    run("tap Calendario");
    run("wait 2");
    run("tap CalendarController.competitionButton");
    run("wait 1");
    run("tap " + name);
    run("wait 3");
    // Goes back at most three times, looking at the screen's name before each, and stops at the
    // tab bar.
    for (int i = 0; i < 3 && run("dump").name() != "MainTabBarController"; ++i) run("back");
}

// Like stepUntilShown in whole seconds: seconds counts "wait 1" commands and is no limit on real
// time.
Screen TourTest::waitFor(const std::string& text, int seconds) {
    Screen screen = run("dump");
    for (int waited = 0; waited < seconds && !screen.shows(text); ++waited) screen = run("wait 1");
    EXPECT_TRUE(screen.shows(text)) << "\"" << text << "\" after " << seconds << " s:\n" << screen.text;
    return screen;
}

// Signs in with the sample back-end's demo account, starting from the first choice screen, and
// expects to end on the tab bar.
Screen TourTest::login() {
    if (!program_) start();
    if (lastOnRealClock_) {
        // As a person types the README's login: no line that only looks.
        for (const auto& line :
             {std::string("tap OnBoardingChoice.login"),
              std::string("type Login.username.field ") + sample::SampleBackend::demoUsername,
              std::string("type Login.password.field ") + sample::SampleBackend::demoPassword, std::string("tap Login.login")})
            runAtPersonsPace(line);
        // The tab bar comes as real time passes.
        Screen screen = run("dump");
        // Up to 30 waits of a second, ended as soon as the tab bar is there.
        for (int i = 0; i < 30 && screen.name() != "MainTabBarController"; ++i) screen = run("wait 1");
        EXPECT_EQ(screen.name(), "MainTabBarController") << logTail() << screen.text;
        return screen;
    }
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    // With the usual wait for replies this one look has to find the tab bar; the loop below runs
    // only under "--reply-wait".
    Screen screen = run("wait 3");
    // With a short wait for replies, the login's may still be under way.
    for (int i = 0; i < 60 && shortReplyWait() && (screen.name() != "MainTabBarController" || tourRepliesUnderWay(screen.text));
         ++i)
        screen = run("wait 1");
    EXPECT_EQ(screen.name(), "MainTabBarController") << logTail() << screen.text;
    return screen;
}

// Keeps no more than the wanted number of lines in memory while reading through. A missing log
// gives the heading with 0 lines.
std::string TourTest::logTail(std::size_t lines) const {
    std::ifstream in(data_ / "Logs" / "drovo.log", std::ios::binary);
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);) {
        last.push_back(std::move(line));
        if (last.size() > lines) last.pop_front();
    }
    std::string out = "the program's log, its last " + std::to_string(last.size()) + " lines:\n";
    for (const auto& line : last) out += "  " + line + "\n";
    return out;
}

ui::Bitmap TourTest::shot(const std::string& name) {
    const auto file = folder() / name;
    const auto reply = run("shot " + file.string());
    // The reply confirms the picture was written before the file is read back below.
    EXPECT_NE(reply.text.find("wrote "), std::string::npos) << reply.text;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto decoded = ui::ImageCodec::decode(fnd::Data(bytes.begin(), bytes.end()));
    EXPECT_TRUE(decoded.isSuccess()) << name;
    // A picture that does not decode has failed the test already; an empty bitmap lets it carry
    // on.
    return decoded.isSuccess() ? decoded.value() : ui::Bitmap();
}

Screen TourTest::openFromSideMenu(const std::string& entry) {
    Screen menu = run("tap MainTabBar.sideMenu");
    run("wait 1");
    // The menu may not be there yet in the tap's own reply, so a fresh dump after the wait is
    // asked for when the entry is missing from it.
    EXPECT_TRUE(menu.shows(entry) || run("dump").shows(entry)) << "the side menu has no \"" << entry << "\"\n" << menu.text;
    run("tap " + entry);
    return run("wait 2");
}

} // namespace drovo::tour
