#pragma once
// The maker's four applications that hand users to one another: open one
// through its link scheme when the device can, else its store page. Every
// hand-off is counted ("event_open_<word>_tap", "event_download_<word>_tap").
// The schemes, the store-page prefix and the default store identifiers are
// settings of the configuration file.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/BrindavelloRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class SiblingApp : std::uint8_t { drovo = 0, brindavello = 1, travimont = 2, ralvedo = 3 };

namespace SiblingAppSetting {
inline constexpr const char* drovoScheme = "DROVO_URL_SCHEME";
inline constexpr const char* brindavelloScheme = "BRINDAVELLO_URL_SCHEME";
inline constexpr const char* travimontScheme = "TRAVIMONT_URL_SCHEME";
// The store's application page, up to the numeric identifier.
inline constexpr const char* storePagePrefix = "APP_STORE_PAGE_PREFIX";
inline constexpr const char* drovoStoreIdentifier = "APP_STORE_IDENTIFIER";
inline constexpr const char* brindavelloStoreIdentifier = "BRINDAVELLO_APP_STORE_IDENTIFIER";
inline constexpr const char* travimontStoreIdentifier = "TRAVIMONT_APP_STORE_IDENTIFIER";
inline constexpr const char* ralvedoStoreIdentifier = "RALVEDO_APP_STORE_IDENTIFIER";
} // namespace SiblingAppSetting

// The analytics word: "drovo", "brindavello", "travimont", "ralvedo".
CORE_EXPORT std::string siblingAppWord(SiblingApp app);
// "<scheme>://" (the guide's is "ralvedo://"); none without a setting.
CORE_EXPORT std::optional<std::string> siblingAppLink(SiblingApp app);
// The server configuration's identifier when present and not empty, else the
// built-in one of the settings ("" without either).
CORE_EXPORT std::string siblingAppStoreIdentifier(SiblingApp app);
// Whether its link is usable and the system can open it.
CORE_EXPORT bool isSiblingAppInstalled(SiblingApp app);

// The store page; nothing (and no event) when it forms no link.
CORE_EXPORT void openSiblingAppStorePage(SiblingApp app);
// The application itself when installed, else its store page.
CORE_EXPORT void openSiblingApp(SiblingApp app);

// A page of the flagship application, or its store page when it is not
// installed or its link is unusable.
CORE_EXPORT void openBrindavelloPage(BrindavelloRoute route);

} // namespace drovo
