#include "Platform/UI/Console.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/PNGFile.hpp"
#include "Platform/UI/ScreenActions.hpp"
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

struct ConsoleCommand {
    const char* usage;
    const char* description;
};

// Every command, in the order help lists them.
const ConsoleCommand consoleCommands[] = {
    {"dump", "print the top screen's tree"},
    {"tap TARGET", "tap a button, bar or tab item, list row, alert action or menu entry"},
    {"type TARGET TEXT", "type TEXT into a text field or text view; into a date picker, pick the date TEXT "
                         "(yyyy-MM-dd HH:mm, the device's time zone, as the dump shows it)"},
    {"clear TARGET", "empty a text field with its clear button"},
    {"scroll TARGET POINTS", "scroll a list or scroll view down by POINTS (negative: up)"},
    {"back", "dismiss what is presented, else go back one screen"},
    {"wait SECONDS", "let the clock run"},
    {"shot FILE", "write a PNG picture of the screen to FILE"},
    {"looks", "check the screen as a person sees it: one line a fault, then \"looks: N faults\""},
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

} // namespace

bool Console::parseSeconds(const std::string& text, double& seconds) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > maxWaitSeconds)
        return false;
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
        return {"screen: " + (top ? top->className() : std::string("(none)")) + "\n" + formatLookFaults(faults) +
                    "looks: " + std::to_string(faults.size()) + " faults\n",
                false, true};
    }
    ScreenActions actions(window);
    actions.topmostFirst = true;
    ActionResult result;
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
    } else if (command == "scroll") {
        const auto [identifier, amount] = consoleSplit(rest);
        char* end = nullptr;
        const double points = std::strtod(amount.c_str(), &end);
        if (identifier.empty() || amount.empty() || *end != '\0' || !std::isfinite(points))
            return consoleError("scroll needs an identifier and a number of points");
        result = actions.scroll(identifier, points);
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
