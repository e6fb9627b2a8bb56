/*
 * Turns the command line into an Options value or one error message, and loads the configuration
 * file. parseOptions walks the arguments once, checking each value as it is taken, and stops at
 * the first bad one. Only then does it check options against each other and fill in what depends
 * on them, such as the sound card and the data folder. Callers must look at the error before using
 * the options, which may be half filled when it is set.
 */
#include "App/Options.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/UI/Console.hpp"

namespace drovo::app {

namespace {

// A variable set to an empty string counts as unset. With XDG_DATA_HOME empty and HOME=/home/a the
// folder is /home/a/.local/share/drovo; with neither, it is drovo-data under the current folder.
// The path is only put together here, not created.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "drovo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "drovo";
    return std::filesystem::current_path() / "drovo-data";
}

} // namespace

const char* usage() {
    // The console's list is the console's own help, so the two never differ.
    static const std::string text =
        std::string(
            "usage: drovo [--data-dir DIR] [--config FILE] [--tracking notDetermined|authorized|denied|restricted]\n"
            "             [--virtual-clock] [--reply-wait SECONDS] [--verbose] [--window] [--tablet] [--camera-picture FILE]\n"
            "             [--audio-in FILE] [--audio-out FILE] [--sound-card] [--microphone granted|denied]\n"
            "             [--notifications notDetermined|authorized|denied] [--installed-app SCHEME]...\n"
            "  --data-dir DIR     folder of the database, caches and preferences\n"
            "  --config FILE      the application's configuration file (JSON)\n"
            "  --tracking STATUS  the tracking answer to start with (kept in the data folder)\n"
            "  --virtual-clock    time moves only by the console's wait\n"
            "  --reply-wait SECONDS  with --virtual-clock, how long a command waits for replies under way (120)\n"
            "  --verbose          log lines on standard error, diagnostic lines on the console\n"
            "  --window           the screen in a desktop window too (mouse and keyboard as touches)\n"
            "  --tablet           a tablet's screen in place of a phone's\n"
            "  --camera-picture FILE  what the cameras see (PNG or JPEG; a drawn test card without it)\n"
            "  --audio-in FILE    what the microphone hears (a sound file; no microphone without it)\n"
            "  --audio-out FILE   where the speaker's sound goes (a WAV file)\n"
            "  --sound-card       the system's sound card for what no file names (the default with --window)\n"
            "  --microphone ANSWER  the answer to the microphone's permission request (granted by default)\n"
            "  --notifications ANSWER  the answer the phone keeps for the notifications' permission\n"
            "                     (notDetermined by default: not asked yet; denied: refused, as in its settings)\n"
            "  --installed-app SCHEME  an app taken as installed, by its links' scheme (ralvedo: the players\n"
            "                     guide, which takes the players list's export); one option per app\n"
            "console ") +
        ui::Console::help();
    // The text is static and built once, on the first call, so the returned pointer stays valid
    // after the function returns and the caller must not free it.
    return text.c_str();
}

ParsedOptions parseOptions(int argc, char** argv) {
    ParsedOptions result;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Shared by the options that take a path. It moves the loop's own index past the value, so
        // the value is not read as an option on the next turn. The next argument is taken as it
        // stands, even if it begins with dashes. When an option is repeated, the last value wins.
        auto takeValue = [&](std::filesystem::path& into) {
            if (i + 1 >= argc) {
                result.error = std::string(arg) + " needs a value";
                return;
            }
            into = argv[++i];
        };
        if (arg == "--data-dir") takeValue(result.options.dataDir);
        else if (arg == "--config") takeValue(result.options.configFile);
        else if (arg == "--tracking") {
            if (i + 1 >= argc) result.error = "--tracking needs a value";
            else {
                // The value is stored before it is checked, so a refused word is still in the
                // options when the error goes back.
                result.options.tracking = argv[++i];
                if (result.options.tracking != "notDetermined" && result.options.tracking != "authorized" &&
                    result.options.tracking != "denied" && result.options.tracking != "restricted")
                    result.error = "--tracking takes notDetermined, authorized, denied or restricted";
            }
        } else if (arg == "--virtual-clock") result.options.virtualClock = true;
        else if (arg == "--reply-wait") {
            // parseSeconds reads the number and the upper limit is checked here: 600 passes, 601
            // is refused. The index has already moved on when the message is built, so argv[i]
            // there is the value and not the option's name. replyWaitSeconds is written only on
            // success and otherwise keeps its default.
            double seconds = -1;
            if (i + 1 >= argc) result.error = "--reply-wait needs a value";
            else if (!ui::Console::parseSeconds(argv[++i], seconds) || seconds > 600)
                result.error = "--reply-wait takes 0 to 600 seconds, not \"" + std::string(argv[i]) + "\"";
            else result.options.replyWaitSeconds = seconds;
        } else if (arg == "--verbose") result.options.verbose = true;
        else if (arg == "--window") result.options.window = true;
        else if (arg == "--tablet") result.options.tablet = true;
        else if (arg == "--camera-picture") takeValue(result.options.cameraPicture);
        else if (arg == "--audio-in") takeValue(result.options.audioIn);
        else if (arg == "--audio-out") takeValue(result.options.audioOut);
        else if (arg == "--sound-card") result.options.soundCard = true;
        else if (arg == "--microphone") {
            if (i + 1 >= argc) result.error = "--microphone needs a value";
            else {
                result.options.microphone = argv[++i];
                if (result.options.microphone != "granted" && result.options.microphone != "denied")
                    result.error = "--microphone takes granted or denied";
            }
        } else if (arg == "--notifications") {
            if (i + 1 >= argc) result.error = "--notifications needs a value";
            else {
                result.options.notifications = argv[++i];
                if (result.options.notifications != "notDetermined" && result.options.notifications != "authorized" &&
                    result.options.notifications != "denied")
                    result.error = "--notifications takes notDetermined, authorized or denied";
            }
        } else if (arg == "--installed-app") {
            if (i + 1 >= argc) result.error = "--installed-app needs a value";
            else {
                std::string scheme = argv[++i];
                // A scheme as links write it: a letter, then letters, digits, "+", "-" or ".".
                const bool valid = !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                                   scheme.find_first_not_of(
                                       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") == std::string::npos;
                if (!valid) result.error = "--installed-app takes a link's scheme, such as ralvedo";
                else {
                    // Schemes are kept in lower case, so "Ralvedo" and "ralvedo" are stored alike.
                    // The unsigned char parameter matters: tolower is undefined for a negative
                    // char. Repeating the option adds to the list, and a scheme given twice is
                    // kept twice.
                    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    result.options.installedApps.push_back(std::move(scheme));
                }
            }
        } else if (arg == "--help" || arg == "-h") result.options.showHelp = true;
        else result.error = "unknown option " + std::string(arg);
        // One check after the whole chain serves every branch, so the first error is the one
        // reported. --help does not end the loop: a bad option after it still gives an error.
        if (!result.error.empty()) return result;
    }
    // The window follows the real clock its animations run on.
    if (result.options.window && result.options.virtualClock)
        result.error = "--window runs on the real clock, not with --virtual-clock";
    // The sound card plays as real time passes: the virtual clock's sound goes to files.
    if (result.options.soundCard && result.options.virtualClock)
        result.error = "--sound-card runs on the real clock, not with --virtual-clock";
    // Set only after the clock checks above. Done earlier, --window with --virtual-clock would
    // also trip the sound card's check, and its message would replace the window's with one about
    // an option nobody typed.
    if (result.options.window) result.options.soundCard = true;
    if (!result.error.empty()) return result;
    // Runs only for an accepted command line. An empty value given to --data-dir also ends up with
    // the default folder.
    if (result.options.dataDir.empty()) result.options.dataDir = defaultDataDir();
    return result;
}

// Writes to error only on failure and leaves it untouched on success, so the return value is what
// tells the two apart.
bool loadConfiguration(const std::filesystem::path& file, std::string& error) {
    auto loaded = fnd::Bundle::loadMain(file);
    if (loaded.isFailure()) {
        error = "cannot use configuration file " + file.string() + ": " + loaded.error().localizedDescription();
        return false;
    }
    return true;
}

} // namespace drovo::app
