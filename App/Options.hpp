#pragma once
// Command-line options of the drovo program.
#include <filesystem>
#include <string>
#include <vector>

namespace drovo::app {

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    // The tracking answer to start with ("notDetermined", "authorized",
    // "denied", "restricted"); empty: the one kept in the data folder.
    std::string tracking;
    // Time moves only by the console's wait (the dispatcher's deterministic mode).
    bool virtualClock = false;
    // With the virtual clock: the real seconds a command waits at most for
    // replies still under way before it answers (a reply the back-end holds
    // then leaves its screen showing, the loader say, to the next commands,
    // and the answer says so). Longer than a request's own time-out: a slow
    // machine's reply is waited for, a back-end gone silent ends in the
    // request's failure, which the program shows.
    double replyWaitSeconds = 120;
    // Log lines echoed to standard error.
    bool verbose = false;
    // The screen in a desktop window besides the console (needs a display).
    bool window = false;
    // A tablet's screen (regular size classes both ways) in place of a phone's.
    bool tablet = false;
    // The picture the cameras see (PNG or JPEG); empty: a drawn test card.
    std::filesystem::path cameraPicture;
    // The sound the microphone hears (any sound file); empty: no microphone.
    std::filesystem::path audioIn;
    // The WAV file the speaker writes what it plays into; empty: kept nowhere.
    std::filesystem::path audioOut;
    // The system's sound card as the speaker and microphone where no file is
    // named (with the window, or asked for); without a card the files' ways stay.
    bool soundCard = false;
    // The answer to the microphone's permission request: "granted" or "denied".
    std::string microphone = "granted";
    // The person's answer to the notifications' permission ("notDetermined",
    // "authorized", "denied"): not determined, the phone has not asked yet.
    std::string notifications = "notDetermined";
    // The link schemes of the other apps taken as installed on the phone
    // ("ralvedo", the players guide): the program hands their links over.
    std::vector<std::string> installedApps;
    bool showHelp = false;
};

struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line was understood
};

// --data-dir DIR (default: $XDG_DATA_HOME/drovo or ~/.local/share/drovo), --config FILE,
// --tracking STATUS, --virtual-clock, --reply-wait SECONDS, --verbose, --window, --tablet, --camera-picture FILE,
// --audio-in FILE, --audio-out FILE, --sound-card, --microphone granted|denied,
// --notifications notDetermined|authorized|denied, --installed-app SCHEME (repeatable), --help.
ParsedOptions parseOptions(int argc, char** argv);
const char* usage();

// Reads the application's configuration file; false with a message when it can't be used.
bool loadConfiguration(const std::filesystem::path& file, std::string& error);

} // namespace drovo::app
