#pragma once
// The console that stands in for the touch screen: one command a line, acted
// on the key window through ScreenActions.
//   dump                       the top screen's tree
//   tap <identifier or text>   a button, bar or tab item, row or alert action
//   type <identifier> <text>   into a text field or text view
//   scroll <identifier> <pts>  a scroll view's content, down (negative: up)
//   scroll <target> <x> <y>    a finger drags the content by x right, y down
//   swipe <target> <direction> a finger flicks left, right, up or down
//   drag <from> <to>           a finger presses on one target, lets go on another
//   drag <from> <x> <y>        a finger presses on a target and moves by x right, y down
//   press <target> [<seconds>] a finger held on a target (half a second unless given)
//   back                       dismiss what is presented, else pop
//   open <address>             a link from outside (an e-mail's) handed to the application
//   wait <seconds>             let the clock run
//   shot <file>                a PNG of the screen as it stands
//   looks                      what a person would see wrong on it (LookCheck)
//   help                       the commands, one a line
//   quit                       end
// A target is an identifier (printed after "#" in the tree) or a shown text,
// inside bars' title views and items too. Each command but shot and looks answers the
// top screen's tree (help its list); an unknown command or a target that is not
// on screen answers one line starting "error: " and changes nothing. A page
// or another application the program opened since the last reply follows the
// tree as "opened: <address>", as a person would see it come up. A command
// that stopped waiting for replies still under way ends its reply with an
// "error: " line that says so: what it shows is not what they bring.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "UIExport.hpp"

namespace ui {

class Window;

class UI_EXPORT Console {
public:
    struct Hooks {
        // The window commands act on (the key window).
        std::function<std::shared_ptr<Window>()> window;
        // Lets the application run what a command started.
        std::function<void()> settle;
        // Lets the clock move by that many seconds.
        std::function<void(double seconds)> wait;
        // What the last settle or wait stopped waiting for while it was still
        // under way (a reply not yet in), as the reply's last line; empty when
        // nothing was, or without the hook.
        std::function<std::string()> underWay;
    };
    struct Reply {
        std::string text;
        bool quit = false;
        bool ok = true;
    };

    explicit Console(Hooks hooks);

    Reply execute(const std::string& line);
    // "screen: <class of the top screen>" and the window's tree.
    std::string screen() const;

    // The commands with what each does, one a line (what help answers).
    static std::string help();

    // The longest wait: a day.
    static constexpr double maxWaitSeconds = 86400;
    // The seconds of a wait command's argument: a finite number from 0 to
    // maxWaitSeconds.
    static bool parseSeconds(const std::string& text, double& seconds);

private:
    // The tree, then the addresses opened since the last reply.
    std::string reply();

    Hooks hooks_;
    std::size_t openedReported_ = 0;
};

} // namespace ui
