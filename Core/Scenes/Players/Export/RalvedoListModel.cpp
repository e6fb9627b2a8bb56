/*
 * Writes a list of player ids to a file the companion app can open, or offers that app's download
 * when its URL scheme cannot be opened. The use case decides between the two; on the first path
 * writeFile gathers name, time and ids into a model, and fileName and jsonText turn it into a path
 * and contents. A returned URL means the file was written, while none stands for both the popup
 * path and a failed write.
 */
#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"

#include <cmath>
#include <cstdio>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/View/Components/Navigation/AppStorePage.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

constexpr const char* ralvedoListExtension = ".bvlist";
constexpr const char* ralvedoListFallbackName = "Svincolati";

// Appends the text as a quoted JSON string. Quotes, backslashes and control characters are
// escaped; other bytes pass unchanged, so UTF-8 input stays UTF-8.
void ralvedoJsonString(std::string& out, const std::string& text) {
    out += '"';
    // Read as unsigned so that bytes from 0x80 up, the parts of multi-byte characters, don't turn
    // negative and fall into the control range below 0x20.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

} // namespace

std::string RalvedoListModel::jsonText() const {
    std::string out = "{\"name\":";
    ralvedoJsonString(out, name);
    // A whole number of milliseconds, written without a fraction.
    char number[32];
    // The zero precision also keeps an exponent out of the text, so the date reads as a plain
    // integer.
    std::snprintf(number, sizeof number, "%.0f", date);
    out += ",\"date\":";
    out += number;
    out += ",\"playersId\":[";
    for (std::size_t i = 0; i < playersId.size(); ++i) {
        // The comma goes before every id but the first, so an empty list gives [].
        if (i) out += ',';
        out += std::to_string(playersId[i]);
    }
    out += "]}";
    return out;
}

std::string RalvedoListModel::fileName(const std::string& listName) {
    std::string kept;
    for (unsigned char c : listName)
        if (c != '/' && c != '\\' && c >= 0x20 && c != 0x7f) kept += static_cast<char>(c);
    // Checked after the removal, since it can leave a dot name behind: "../" becomes "..", which
    // would name a folder.
    if (kept.empty() || kept == "." || kept == "..") kept = ralvedoListFallbackName;
    // The extension takes 7 bytes, which leaves 248 for the name.
    const std::size_t room = 255 - std::char_traits<char>::length(ralvedoListExtension);
    if (kept.size() > room) {
        // kept[cut] is the first byte to be dropped. If a two-byte character sits at 247 and 248,
        // byte 248 is a continuation byte, so the cut moves to 247 and the whole character goes.
        std::size_t cut = room;
        // Back to the start of a UTF-8 sequence, so no character is split.
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) --cut;
        kept.resize(cut);
    }
    return kept + ralvedoListExtension;
}

std::optional<fnd::URL> RalvedoListModel::writeFile(const std::vector<std::int64_t>& playerIds) {
    const double milliseconds = std::round(fnd::Date::now().timeIntervalSince1970() * 1000.0);
    auto entry = RLM_Drovo::current();
    // The JSON keeps the league entry's name as it is; only the file name made from it is cleaned
    // and shortened.
    RalvedoListModel model{entry ? entry->nome() : std::string(ralvedoListFallbackName), milliseconds, playerIds};
    const auto folder = fnd::FileManager::defaultManager().temporaryDirectory();
    const auto path = folder / fileName(model.name);
    // A folder that cannot be created is not reported here; the write that follows then fails and
    // is logged.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Mode 0600 lets only the owner read and write the file.
    auto written = fnd::FileManager::defaultManager().writeAtomically(path, model.jsonText(), 0600);
    if (written.isFailure()) {
        Logger::log("Ralvedo list not written: " + written.error().localizedDescription());
        return std::nullopt;
    }
    return fnd::URL::fileURL(path.string());
}

PlayersListShareReleasedPlayersUseCase::PlayersListShareReleasedPlayersUseCase(ui::StrongRouter<PlayersListRoute> router)
    : router(std::move(router)) {}

// The ids keep the order of the players passed in, so the file lists them as the caller sorted
// them.
std::optional<fnd::URL> PlayersListShareReleasedPlayersUseCase::execute(const std::vector<PlayersListPlayer>& players) {
    auto scheme = fnd::URL::fromString("ralvedo://");
    if (scheme && ui::Application::shared().canOpenURL(*scheme)) {
        std::vector<std::int64_t> ids;
        ids.reserve(players.size());
        for (const auto& player : players) ids.push_back(player.id);
        return RalvedoListModel::writeFile(ids);
    }
    // The first action logs the event and opens the store page; the second has no handler.
    PopupDoubleActionConfiguration configuration{
        PopupStyle::standard(),
        ui::AttributedString(localizedString("players_list.ralvedo_alert.title")),
        ui::AttributedString(localizedString("players_list.ralvedo_alert.description")),
        localizedString("yes"),
        localizedString("no"),
        [] {
            Logger::logEvent("event_download_ralvedo");
            openAppStorePage(ConfigurationValues::shared().string(ConfigurationKey::ralvedoAppIdentifier));
        },
        nullptr};
    // The popup is only requested here. The method returns at once with none, without waiting for
    // the user's choice.
    router.trigger(PlayersListRoute::popup(std::make_shared<PopupViewModel>(PopupViewModel::Configuration{}, configuration)));
    return std::nullopt;
}

// The entries are exact identifiers: five UIKit activities, then share extensions named by their
// own identifiers.
std::vector<std::string> excludedShareActivityTypes() {
    // The system's own activities first, by their type identifiers.
    return {"com.apple.UIKit.activity.AirDrop",          "com.apple.UIKit.activity.Mail",
            "com.apple.UIKit.activity.Message",          "com.apple.UIKit.activity.PostToFacebook",
            "com.apple.UIKit.activity.CopyToPasteboard", "com.apple.reminders.RemindersEditorExtension",
            "com.apple.mobilenotes.SharingExtension",    "net.whatsapp.WhatsApp.ShareExtension",
            "com.facebook.Messenger.ShareExtension",     "com.google.Drive.ShareExtension",
            "com.google.Gmail.ShareExtension",           "ph.telegra.Telegraph.Share"};
}

} // namespace drovo
