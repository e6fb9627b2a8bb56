#include "Platform/UI/Console.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationDelegate.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PNGFile.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

std::string consoleTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The first word and the rest of the line (trimmed).
std::pair<std::string, std::string> consoleSplit(const std::string& text) {
    const auto space = text.find_first_of(" \t");
    if (space == std::string::npos) return {text, {}};
    return {text.substr(0, space), consoleTrim(text.substr(space + 1))};
}

Console::Reply consoleError(const std::string& message) { return {"error: " + message + "\n", false, false}; }

// Whether a person can see the view: in this window, neither it nor a view
// around it hidden or transparent, and some of it inside the window.
bool consoleShownOn(const View& view, const Window& window) {
    if (view.window().get() != &window) return false;
    for (const View* v = &view; v; v = v->superview().get())
        if (v->isHidden() || v->alpha() <= 0.01) return false;
    const Rect frame = view.bounds();
    if (frame.size.width <= 0 || frame.size.height <= 0) return false;
    const Point a = view.convertToWindow(frame.origin);
    const Point b = view.convertToWindow({frame.origin.x + frame.size.width, frame.origin.y + frame.size.height});
    const Rect shown = window.bounds();
    return std::max(a.x, b.x) > shown.origin.x && std::min(a.x, b.x) < shown.origin.x + shown.size.width &&
           std::max(a.y, b.y) > shown.origin.y && std::min(a.y, b.y) < shown.origin.y + shown.size.height;
}

// Every controller whose view is on screen, outermost first: the screen's
// children (pages, tabs, embedded panels) and what is presented over it.
void consoleShownControllers(const std::shared_ptr<ViewController>& controller, const Window& window,
                             std::vector<std::string>& out) {
    if (!controller) return;
    if (const auto view = controller->viewIfLoaded(); view && consoleShownOn(*view, window)) {
        auto name = controller->className();
        name = name.substr(0, name.find('<'));
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    for (const auto& child : controller->children()) consoleShownControllers(child, window, out);
    // A stack's active search, over its screen with its results.
    if (auto* stack = dynamic_cast<NavigationController*>(controller.get()))
        if (auto search = stack->shownSearchController(); search && search->isActive())
            consoleShownControllers(search, window, out);
    consoleShownControllers(controller->presentedViewController(), window, out);
}

// The text inputs on screen a person can use that carry no identifier (the
// console could not type into them by name): text fields, search bars and
// editable text views, each named by its nearest identified ancestor and its
// class. A search bar's own field goes by the bar's name.
void consoleUnnamedInputs(const View& view, const Window& window, const std::string& within, std::vector<std::string>& out) {
    if (view.isHidden() || view.alpha() <= 0.01 || !view.isUserInteractionEnabled()) return;
    const auto* text = dynamic_cast<const TextView*>(&view);
    const bool input =
        dynamic_cast<const TextField*>(&view) || dynamic_cast<const SearchBar*>(&view) || (text && text->isEditable);
    if (input && view.accessibilityIdentifier.empty() && consoleShownOn(view, window)) {
        auto name = (within.empty() ? std::string() : within + "/") + view.className();
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    if (dynamic_cast<const SearchBar*>(&view)) return;
    const std::string named = view.accessibilityIdentifier.empty() ? within : view.accessibilityIdentifier;
    for (const auto& sub : view.subviews()) consoleUnnamedInputs(*sub, window, named, out);
}

struct ConsoleCommand {
    const char* usage;
    const char* description;
};

// Every command, in the order help lists them.
const ConsoleCommand consoleCommands[] = {
    {"dump", "print the top screen's tree"},
    {"tap TARGET",
     "tap a button, bar or tab item, list row, alert action or menu entry (IDENTIFIER@TEXT: that "
     "identifier in the list row showing TEXT)"},
    {"type TARGET TEXT",
     "type TEXT into a text field or text view; into a date picker, pick the date TEXT "
     "(yyyy-MM-dd HH:mm, the device's time zone, as the dump shows it); on a web page, into the "
     "field of that name, placeholder or label"},
    {"clear TARGET", "empty a text field or a search bar with its clear button"},
    {"return TARGET", "press the keyboard's return key in the text field, search bar or text view being edited"},
    {"scroll TARGET POINTS", "scroll a list or scroll view down by POINTS (negative: up)"},
    {"scroll TARGET X Y",
     "scroll TARGET with a finger to show X points further right and Y further down (the finger moves the other way; a negative "
     "Y at the top pulls to refresh)"},
    {"swipe TARGET DIRECTION", "flick a finger across TARGET: left, right, up or down (a pager turns a page)"},
    {"drag FROM TO",
     "press on FROM, move to TO and let go (targets with spaces in double quotes); on a slider the "
     "finger lands on its thumb, on a range slider on TARGET@lower's or TARGET@upper's handle; an item "
     "that can be dragged is held first, so it is lifted and dropped on TO"},
    {"drag FROM X Y",
     "press on FROM, move X points right and Y down, let go (a slider's thumb follows; "
     "over items that can be dragged, what holds them scrolls)"},
    {"press TARGET [SECONDS]",
     "hold a finger on TARGET for SECONDS (0.5 unless given) and lift it: a long press, "
     "a list item's or button's menu (a shorter hold is a tap)"},
    {"back", "dismiss what is presented, else go back one screen"},
    {"open ADDRESS", "follow a link from outside the program (an e-mail's), as the system hands it to the application"},
    {"wait SECONDS", "let the clock run"},
    {"shot FILE", "write a PNG picture of the screen to FILE"},
    {"looks",
     "check the screen as a person sees it: the controllers shown (\"shown: A B\"), the text inputs "
     "without an identifier (\"unnamed: A B\", when any), one line a fault, then \"looks: N faults\""},
    {"help", "list the commands"},
    {"quit", "end"},
};

std::string consoleHelp() {
    std::string out = "commands (TARGET: the identifier printed after \"#\" in the dump, or a text shown in quotes):\n";
    for (const auto& command : consoleCommands) {
        std::string usage = command.usage;
        usage.resize(std::max<std::size_t>(usage.size(), 22), ' ');
        out += "  " + usage + " " + command.description + "\n";
    }
    return out;
}

// "dump, tap, ...": the commands' names.
std::string consoleCommandNames() {
    std::string out;
    for (const auto& command : consoleCommands) {
        std::string usage = command.usage;
        if (!out.empty()) out += ", ";
        out += usage.substr(0, usage.find(' '));
    }
    return out;
}

// -- Strokes of a finger: scroll with two numbers, swipe and drag act through
// the window's own touch input, as a mouse drag in the window does.

// The words of a line; a word in double quotes keeps its spaces.
std::vector<std::string> consoleWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
            continue;
        }
        if (text[at] == '"') {
            const auto close = text.find('"', at + 1);
            if (close == std::string::npos) return {};
            words.push_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        const auto end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool consoleNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// Whether a word is written as a number at all, finite or not ("1e308",
// "-1", "nan", "inf").
bool consoleNumberWord(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// The target's middle in the window, where the finger goes down.
// A slider's middle is its thumb's; a range slider's, that of the handle
// named after "@" (lower unless "@upper").
ActionResult consoleTouchPoint(const ScreenActions& actions, const Window& window, const std::string& target, Point& point,
                               Rect& frame) {
    std::string name = target;
    std::optional<RangeSliderHandle> handle;
    for (const auto& [suffix, which] :
         {std::pair{"@lower", RangeSliderHandle::lower}, std::pair{"@upper", RangeSliderHandle::upper}}) {
        const std::string tail = suffix;
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
            std::dynamic_pointer_cast<RangeSlider>(actions.find(name.substr(0, name.size() - tail.size())))) {
            name.resize(name.size() - tail.size());
            handle = which;
        }
    }
    auto view = actions.find(name);
    // "IDENTIFIER@TEXT": that view of the row showing TEXT (a row's reorder control).
    if (!view && !handle) view = actions.findInRow(name);
    if (!view) view = actions.findByText(name);
    if (!view || !view->isEffectivelyVisible()) {
        if (auto row = actions.rowOutOfView(target); !row) return row;
        return ActionResult::failure("no \"" + target + "\" on screen");
    }
    const Rect b = view->bounds();
    // The finger goes down on the middle of what shows of the target.
    const Rect shown = actions.visiblePart(*view);
    if (shown.width() <= 0 || shown.height() <= 0) return actions.touchable(*view, target);
    point = {shown.midX(), shown.midY()};
    std::optional<Point> middle;
    if (auto slider = std::dynamic_pointer_cast<Slider>(view)) {
        middle = {b.minX() + slider->thumbCentreX({0, 0, b.width(), b.height()}, slider->value()), b.midY()};
    } else if (auto range = std::dynamic_pointer_cast<RangeSlider>(view)) {
        const Rect all{0, 0, b.width(), b.height()};
        const double value = handle == RangeSliderHandle::upper ? range->selectedMaxValue() : range->selectedMinValue();
        middle = Point{b.minX() + range->handleCentreX(all, value), b.minY() + range->lineY(all)};
    }
    if (middle) point = view->convert(*middle, &window);
    const Point corner = view->convert(b.origin, &window);
    frame = {corner, b.size};
    if (!window.bounds().contains(point)) return ActionResult::failure("\"" + target + "\" is outside the screen");
    auto reach = actions.touchable(*view, target, point);
    // A text under what covers it may be a row a list on top holds out of view.
    if (!reach && reach.error.find("\" is covered by ") != std::string::npos)
        if (auto row = actions.rowOutOfView(target); !row) return row;
    return reach;
}

// Handles scroll with two numbers, swipe and drag; false for any other line.
bool consoleStroke(const std::string& command, const std::string& rest, const std::shared_ptr<Window>& window,
                   ActionResult& result) {
    if (command != "scroll" && command != "swipe" && command != "drag") return false;
    auto words = consoleWords(rest);
    ScreenActions actions(window);
    actions.topmostFirst = true;
    actions.onlyWhereTouchable = true;
    TouchInput touch(window);
    Point from, to;
    Rect frame;
    // A target of several words without quotes: every word but the last ones.
    auto joined = [&](std::size_t keep) {
        std::string target;
        for (std::size_t i = 0; i + keep < words.size(); ++i) target += (i ? " " : "") + words[i];
        return target;
    };
    if (command == "scroll") {
        double x = 0, y = 0;
        if (words.size() < 3 || !consoleNumber(words[words.size() - 2], x) || !consoleNumber(words.back(), y))
            return false; // the one-number form
        if (!(result = consoleTouchPoint(actions, *window, joined(2), from, frame))) return true;
        // The finger moves against the content: up to scroll down.
        touch.stroke(from, {from.x - x, from.y - y}, {});
        return true;
    }
    if (command == "swipe") {
        if (words.size() < 2) {
            result = ActionResult::failure("swipe needs a target and left, right, up or down");
            return true;
        }
        const std::string direction = words.back();
        Point unit;
        if (direction == "left") unit = {-1, 0};
        else if (direction == "right") unit = {1, 0};
        else if (direction == "up") unit = {0, -1};
        else if (direction == "down") unit = {0, 1};
        else {
            result = ActionResult::failure("swipe goes left, right, up or down, not \"" + direction + "\"");
            return true;
        }
        if (!(result = consoleTouchPoint(actions, *window, joined(1), from, frame))) return true;
        // Across half the target, quickly: a flick.
        const double length = std::max(TouchInput::slop * 4, (unit.x != 0 ? frame.size.width : frame.size.height) / 2);
        constexpr double speed = 1500;
        touch.stroke(from, {from.x + unit.x * length, from.y + unit.y * length}, {unit.x * speed, unit.y * speed});
        return true;
    }
    double byX = 0, byY = 0;
    if (words.size() == 3 && consoleNumber(words[1], byX) && consoleNumber(words[2], byY)) {
        if (!(result = consoleTouchPoint(actions, *window, words[0], from, frame))) return true;
        touch.stroke(from, {from.x + byX, from.y + byY}, {});
        return true;
    }
    if (words.size() != 2) {
        result = ActionResult::failure(
            "drag needs two targets, FROM and TO, or a target and X Y points (put a target "
            "with spaces in double quotes)");
        return true;
    }
    if (!(result = consoleTouchPoint(actions, *window, words[0], from, frame))) return true;
    if (!(result = consoleTouchPoint(actions, *window, words[1], to, frame))) return true;
    touch.heldStroke(from, to);
    return true;
}

} // namespace

std::string Console::help() { return consoleHelp(); }

bool Console::parseSeconds(const std::string& text, double& seconds) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > maxWaitSeconds) return false;
    seconds = value;
    return true;
}

std::string Console::screen() const {
    auto window = hooks_.window ? hooks_.window() : nullptr;
    if (!window) return "screen: (no window)\n";
    auto top = topScreen(*window);
    return "screen: " + (top ? top->className() : std::string("(none)")) + "\n" + dumpViewTree(*window);
}

Console::Console(Hooks hooks) : hooks_(std::move(hooks)), openedReported_(Application::shared().openedURLs().size()) {}

std::string Console::reply() {
    std::string out = screen();
    const auto& opened = Application::shared().openedURLs();
    for (; openedReported_ < opened.size(); ++openedReported_)
        out += "opened: " + opened[openedReported_].absoluteString() + "\n";
    if (hooks_.underWay) out += hooks_.underWay();
    return out;
}

Console::Reply Console::execute(const std::string& rawLine) {
    // A NUL would cut the line short wherever it is read as a C string.
    if (rawLine.find('\0') != std::string::npos) return consoleError("a command line cannot hold a NUL character");
    const auto line = consoleTrim(rawLine);
    if (line.empty()) return {"", false, true};
    const auto [command, rest] = consoleSplit(line);
    if (command == "quit") return {"", true, true};
    if (command == "help") {
        if (!rest.empty()) return consoleError("help takes no argument");
        return {consoleHelp(), false, true};
    }
    auto settle = [&] {
        if (hooks_.settle) hooks_.settle();
    };
    // What arrived since the last command (a screen presented as real time
    // passed) is laid out first, as a display refresh would have done: what
    // the command reads and where it touches are the screen a person sees.
    if (auto shown = hooks_.window ? hooks_.window() : nullptr) shown->layoutIfNeeded();
    if (command == "dump") {
        if (!rest.empty()) return consoleError("dump takes no argument");
        settle();
        return {reply(), false, true};
    }
    if (command == "wait") {
        double seconds = 0;
        if (!parseSeconds(rest, seconds)) {
            char* end = nullptr;
            const double asked = std::strtod(rest.c_str(), &end);
            if (!rest.empty() && *end == '\0' && std::isfinite(asked) && asked > maxWaitSeconds)
                return consoleError("wait takes at most a day (86400 seconds), not " + rest);
            return consoleError("wait needs a number of seconds, not \"" + rest + "\"");
        }
        if (hooks_.wait) hooks_.wait(seconds);
        return {reply(), false, true};
    }
    auto window = hooks_.window ? hooks_.window() : nullptr;
    if (!window) return consoleError("no window on screen");
    if (command == "shot") {
        if (rest.empty()) return consoleError("shot needs a file name");
        settle();
        const Bitmap picture = renderWindow(*window);
        if (auto written = writePNGFile(picture, rest); written.isFailure())
            return consoleError(written.error().localizedDescription());
        return {"wrote " + rest + " (" + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels)\n",
                false, true};
    }
    if (command == "looks") {
        if (!rest.empty()) return consoleError("looks takes no argument");
        settle();
        auto top = topScreen(*window);
        const auto faults = checkLooks(*window);
        std::vector<std::string> shown;
        consoleShownControllers(window->rootViewController(), *window, shown);
        std::string names;
        for (const auto& name : shown) names += " " + name;
        std::vector<std::string> unnamed;
        consoleUnnamedInputs(*window, *window, "", unnamed);
        std::string inputs;
        for (const auto& name : unnamed) inputs += " " + name;
        return {"screen: " + (top ? top->className() : std::string("(none)")) + "\nshown:" + names + "\n" +
                    (unnamed.empty() ? std::string() : "unnamed:" + inputs + "\n") + formatLookFaults(faults) +
                    "looks: " + std::to_string(faults.size()) + " faults\n",
                false, true};
    }
    ScreenActions actions(window);
    actions.topmostFirst = true;
    actions.onlyWhereTouchable = true;
    ActionResult result;
    if (consoleStroke(command, rest, window, result)) {
        if (!result) return consoleError(result.error);
        settle();
        return {reply(), false, true};
    }
    if (command == "tap") {
        if (rest.empty()) return consoleError("tap needs an identifier or a text");
        result = actions.tap(rest);
    } else if (command == "type") {
        const auto [identifier, text] = consoleSplit(rest);
        if (identifier.empty()) return consoleError("type needs an identifier and a text");
        result = actions.type(identifier, text);
    } else if (command == "clear") {
        if (rest.empty()) return consoleError("clear needs an identifier");
        result = actions.clear(rest);
    } else if (command == "return") {
        if (rest.empty()) return consoleError("return needs an identifier");
        result = actions.pressReturn(rest);
    } else if (command == "scroll") {
        // A target of several words (a text shown) before the number.
        auto words = consoleWords(rest);
        double points = 0;
        if (words.size() < 2 || !consoleNumber(words.back(), points))
            return consoleError("scroll needs an identifier and a number of points");
        words.pop_back();
        std::string identifier;
        for (const auto& word : words) identifier += (identifier.empty() ? "" : " ") + word;
        result = actions.scroll(identifier, points);
    } else if (command == "open") {
        // A web link tapped outside the program reaches it as a browsing activity.
        const auto url = fnd::URL::fromString(rest);
        if (rest.empty() || !url || !url->scheme()) return consoleError("open needs a link's address");
        auto delegate = applicationDelegate();
        if (!delegate) return consoleError("no application to hand the link to");
        UserActivity activity;
        activity.webpageURL = *url;
        if (!delegate->continueUserActivity(Application::shared(), activity))
            return consoleError("the application does not take the link " + rest);
    } else if (command == "press") {
        auto words = consoleWords(rest);
        double seconds = ScreenActions::longPressSeconds;
        // A last word that reads as a number is the hold, refused in words
        // when no hold can last that long, not taken for part of the target.
        if (double asked = 0; words.size() >= 2 && consoleNumberWord(words.back(), asked)) {
            if (!parseSeconds(words.back(), seconds)) {
                if (std::isfinite(asked) && asked > maxWaitSeconds)
                    return consoleError("press holds at most a day (86400 seconds), not " + words.back());
                return consoleError("press needs a number of seconds to hold, not \"" + words.back() + "\"");
            }
            words.pop_back();
        }
        std::string target;
        for (const auto& word : words) target += (target.empty() ? "" : " ") + word;
        if (target.empty()) return consoleError("press needs a target and, if not half a second, the SECONDS to hold it");
        // The finger stays down for the rest of the hold as the clock moves
        // (a recording panel records that long).
        result = actions.press(target, seconds, [&](double rest) {
            settle();
            if (hooks_.wait) hooks_.wait(rest);
        });
    } else if (command == "back") {
        if (!rest.empty()) return consoleError("back takes no argument");
        result = goBack(*window, true);
    } else {
        return consoleError("unknown command \"" + command + "\" (" + consoleCommandNames() + ")");
    }
    if (!result) return consoleError(result.error);
    settle();
    return {reply(), false, true};
}

} // namespace ui
