#pragma once
// Tours drive the real drovo program, as a person would through its console,
// against a sample back-end running in the test's own process (so a tour can
// read what the back-end holds and recorded). The program runs on its virtual
// clock: time moves only by `wait`.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Geometry.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace drovo::tour {

// One run of the program, its console on pipes.
class Program {
public:
    // Starts `drovo` with the arguments and reads what it prints until the
    // console takes commands.
    // With `permissionBitsBind`, a program started by root lacks root's
    // right to pass over permission bits, as a user's program does.
    explicit Program(const std::vector<std::string>& args, std::filesystem::path errorLog, bool permissionBitsBind = false);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // What it printed before the first command: "landed: <screen>" and its tree.
    const std::string& landed() const { return landed_; }
    // Sends one console line and answers what the program printed for it
    // (a command's reply is the top screen's tree, or one "error: " line).
    // A program that stops answering within the bound fails the test.
    // A tap, type, press, drag or swipe refused because its target lies under
    // a bar or out of view scrolls the target's list first, as a person does
    // (the target brought to the middle of the screen), and is sent again.
    std::string run(const std::string& line, std::chrono::seconds bound = std::chrono::seconds(240));
    // The line alone, answered as the console answers it.
    std::string runOnce(const std::string& line, std::chrono::seconds bound = std::chrono::seconds(240));
    // Ends it with `quit`; true when it then exits cleanly (status 0).
    bool quit();
    // Sends one console line without waiting for its reply.
    bool send(const std::string& line);
    // Ends it at once with SIGKILL, as a phone ends an app mid-way.
    void killNow() { kill(); }
    bool running() const { return pid_ > 0; }
    // Everything printed so far, for failure messages.
    const std::string& transcript() const { return transcript_; }
    // The program's standard error so far (the log's echo, sanitizer reports).
    std::string errors() const;
    // The real time its console lines took, all of them and the slowest few
    // ("12.3 s  wait 1900"): a virtual wait still lets replies in step by step.
    double secondsAnswering() const { return secondsAnswering_; }
    // The CPU time (user and system) the running program has taken so far; 0
    // when it is not running.
    double cpuSeconds() const;
    std::vector<std::string> slowestLines(std::size_t count = 3) const;

private:
    // Reads until a line starting with `line` has been printed; false on
    // the bound, the end of output or a dead program.
    bool readUntilLine(const std::string& line, std::chrono::seconds bound, std::string& out);
    void kill();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int marks_ = 0;
    std::string pending_;
    std::string landed_;
    std::string transcript_;
    std::filesystem::path errorLog_;
    double secondsAnswering_ = 0;
    std::vector<std::pair<double, std::string>> timed_;
};

// A console reply read as a person reads the screen.
struct Screen {
    std::string text;

    // The top screen's class, from the "screen: " line; "" when none.
    std::string name() const;
    // True when the text stands in quotes on a shown line (not inside a hidden view).
    bool shows(const std::string& text) const;
    // True when a view of that class is on a shown line ("EmptyTableView").
    bool hasView(const std::string& className) const;
    // The shown lines holding the piece (an identifier "#X.y", a class, a text).
    std::vector<std::string> linesWith(const std::string& piece) const;
    // The texts in quotes of the shown lines, in order.
    std::vector<std::string> texts() const;
    // The texts of the shown lines carrying the identifier ("X.y", without "#"), in order.
    std::vector<std::string> textsOf(const std::string& identifier) const;
    // The identifiers (without "#") of the shown lines starting with the prefix.
    std::vector<std::string> identifiers(const std::string& prefix = "") const;
    // An error toast or an "error: " reply.
    bool showsError() const;
    // The lines that are not inside a hidden view.
    std::vector<std::string> shownLines() const;
};

// Where each shown view lies on screen, from the dump: the frames of its
// ancestors added up (the lines nest two spaces a level), less the content
// offset of each scrolled list named in `scrolled` by its identifier. The
// piece is a view's class ("AnimationView") or its identifier ("#X.y").
std::vector<ui::Rect> shownRectsOf(const Screen& screen, const std::string& piece,
                                   const std::map<std::string, ui::Point>& scrolled = {});

// Starts a back-end with a state file in a temporary folder, writes the
// program's configuration for it and runs the program on one data folder.
class TourTest : public ::testing::Test {
protected:
    TourTest();
    // A back-end of those options (its state file is the test's own).
    explicit TourTest(sample::SampleBackend::Options options);
    ~TourTest() override;

    sample::SampleBackend& backend() { return *backend_; }
    const std::filesystem::path& dataFolder() const { return data_; }
    const std::filesystem::path& folder() const { return tmp_.path(); }
    // The program's configuration file (the back-end's addresses), read at each start.
    const std::filesystem::path& configFile() const { return config_; }

    // Starts the program (ending a running one first) on the same data folder
    // (see Program for `permissionBitsBind`).
    Program& start(const std::vector<std::string>& extraArgs = {}, bool permissionBitsBind = false);
    // The same on the real clock: each wait and held press lasts as long as it says.
    Program& startOnRealClock(const std::vector<std::string>& extraArgs = {});
    Program& program() { return *program_; }
    // Ends the running program cleanly and starts it again on the same data,
    // the way it was last started (its arguments and clock).
    Program& restart();
    // The same, the back-end ended too and started again on its state file
    // (with the options it was first given), before the program starts.
    Program& restartWithBackEnd();

    // From the onboarding on a fresh data folder: logs the demo user in and
    // answers the tab bar's screen. On the real clock its lines go at a
    // person's pace (runAtPersonsPace), none of them a wait.
    Screen login();
    // The last lines of the program's log (its data folder's), for a failure
    // message: what the program recorded of a step that went wrong, such as
    // a request the transport gave up on.
    std::string logTail(std::size_t lines = 30) const;
    // Sends a console line to the running program, expecting no "error: " reply
    // (but replies still under way, when the tour started with a --reply-wait).
    Screen run(const std::string& line);
    // Sends a line whose "error: " reply the tour expects.
    Screen runExpectingError(const std::string& line);
    // Sends a line at a person's pace on the real clock: two real seconds
    // after the last answer, once the back-end has answered what it was
    // asked meanwhile; the line alone (no second try, no scrolling first),
    // expecting no "error: " reply.
    Screen runAtPersonsPace(const std::string& line);
    // Waits on the program's clock (in steps) until the dump shows the text; the last screen.
    Screen waitFor(const std::string& text, int seconds = 30);
    // For a tour whose server holds replies: steps of half a second on the
    // program's clock (each up to a second of real time while a reply is
    // under way) until the dump shows the text, bounded only against a hang;
    // the last screen.
    Screen stepUntilShown(const std::string& text, int steps = 300);
    // Steps of half a second until no reply is under way any more.
    Screen stepUntilAnswered(int steps = 300);
    // Arms a stall from the route's first request (every request held, or
    // with `routeOnly` those of the route) that lasts until the tour lets it
    // go with backend().releaseReplies(): the tour, never the clock, says when
    // the server answers again, so a busy machine cannot end it before the
    // program's own time-out.
    void stallUntilReleased(const std::string& method, const std::string& prefix, bool routeOnly = false);
    // Steps of half a second until the program's log records a request it
    // gave up on (a toast can come and go between two steps of a busy machine).
    void stepUntilTimedOut(int steps = 400);
    // Steps of half a second until the back-end holds at least that many requests; the last screen.
    Screen stepUntilHeld(int count, int steps = 300);
    // Whether the console said replies were still under way after the step.
    static bool repliesUnderWay(const Screen& screen);
    // Opens the side menu and taps the entry with that text; answers its screen.
    Screen openFromSideMenu(const std::string& entry);
    // Makes the competition of that name current through the calendar's
    // competition switch and goes back to the tab bar (on the calendar).
    void switchCompetition(const std::string& name);
    // The console's `shot` into the test's folder under that name, read back
    // (empty, with a failure, when it cannot be taken or read).
    ui::Bitmap shot(const std::string& name);

private:
    test::TempDir tmp_;
    std::filesystem::path config_;
    std::filesystem::path data_;
    sample::SampleBackend::Options backendOptions_;
    std::unique_ptr<sample::SampleBackend> backend_;
    std::unique_ptr<Program> program_;
    int runs_ = 0;
    // How the last start began the program, so a restart begins it the same way.
    std::vector<std::string> lastArgs_;
    bool shortReplyWait() const;
    bool lastPermissionBitsBind_ = false, lastOnRealClock_ = false;
};

} // namespace drovo::tour
