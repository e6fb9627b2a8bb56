#pragma once
// The logging facade: every log line, recorded error and crash-report
// attribute of the application goes through here. Lines go to crash
// reporting's log as "[" + tag + "] " + message, the tag being the caller's
// source file name without its extension. There are no levels and no time
// stamps of our own. Credentials never leave here in the clear.
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

class CORE_EXPORT Logger {
public:
    Logger() = delete;

    // The form every caller uses: the tag comes from the calling source file.
    static void log(std::string_view message, std::source_location where = std::source_location::current());
    // With an explicit file path, and optionally a tag that takes its place.
    static void log(std::string_view message, std::string_view file, std::optional<std::string_view> tag = std::nullopt);

    // The last path component up to its first dot; "" for an empty path.
    static std::string tagForFile(std::string_view file);

    // Tags whose lines are dropped; empty unless set, replaced only as a whole.
    static std::set<std::string> excludedTags();
    static void setExcludedTags(std::set<std::string> tags);

    // Logs the error's description (tag "Logger") and records it as a non-fatal
    // error; with entries given, records a copy with the same domain and code
    // whose user information has the entries written over the error's own.
    static void logError(const fnd::Error& error, const std::optional<fnd::Value::Object>& userInfo = std::nullopt);

    // Records a non-fatal error without a log line (for components that
    // write their own line, under their own tag).
    static void recordError(const fnd::Error& error);

    static void setUserIdentifier(const std::string& identifier);
    static void setCustomValue(const fnd::Value& value, const std::string& key);
    // The push registration token is a credential: the log line and the
    // "firebase_token" custom value carry the mask, not the token.
    static void setFirebaseToken(const std::string& token);

    // Analytics, name unchanged.
    static void logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters = std::nullopt);
    // "screen_" + name without parameters; nothing when the name is absent.
    static void logScreen(const std::optional<std::string>& name);

    // Routes the Foundation layer's own diagnostic lines through this facade.
    static void receiveFoundationLines();
};

} // namespace drovo
