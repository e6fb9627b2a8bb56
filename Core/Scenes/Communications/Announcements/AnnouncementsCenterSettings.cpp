/*
 * Turns the settings reply into an ordered list of flags and such a list back into a change body,
 * and supplies the texts of the categories. One table drives all of this, and its row order ties
 * together the enum's values, the decoded list and the flags sent back. The decoder also notes
 * which key the zv category came under, so that the caller can pass it on when building the
 * change.
 */
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettings.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

namespace {

// `wire` is the category's key in the JSON; `title` and `description` are localization keys, not
// texts to show.
struct AnnouncementsSettingsKeys {
    AnnouncementsCenterSettingsType type;
    const char* wire;
    const char* title;
    const char* description;
};

// The reminder shows the team's texts: it has none of its own.
constexpr AnnouncementsSettingsKeys announcementsSettingsTable[] = {
    {AnnouncementsCenterSettingsType::leagueAdmin, "AdminLega", "league_admin_setting_title", "league_admin_setting_description"},
    {AnnouncementsCenterSettingsType::zv, "ZV", "zv_setting_title", "zv_setting_description"},
    {AnnouncementsCenterSettingsType::leagueSupport, "SupLega", "league_support_setting_title",
     "league_support_setting_description"},
    {AnnouncementsCenterSettingsType::team, "Squadra", "team_setting_title", "team_setting_description"},
    {AnnouncementsCenterSettingsType::league, "Lega", "league_setting_title", "league_setting_description"},
    {AnnouncementsCenterSettingsType::reminder, "Reminder", "team_setting_title", "team_setting_description"},
};

// The enum's value is the row index: leagueSupport is 2 and gets the "SupLega" row. A new category
// or another order must be made in the enum and the table alike, since nothing checks the index.
const AnnouncementsSettingsKeys& announcementsSettingsKeys(AnnouncementsCenterSettingsType type) {
    return announcementsSettingsTable[static_cast<int>(type)];
}

// The product's texts fall back to their older "kx_" keys when missing.
std::string announcementsSettingsText(const char* key, const char* fallback) {
    // The fallback is used only when it exists and the first key does not; with both missing, the
    // first key is the one looked up.
    if (fnd::LocalizationTable::main().find(key) || !fnd::LocalizationTable::main().find(fallback)) return localizedString(key);
    return localizedString(fallback);
}

fnd::Error announcementsSettingsError(const std::string& key) {
    // A person reads the platform's words for missing data; the key is for the logs.
    const auto missing = fnd::json::makeError(fnd::json::decodingNotFoundCode, key, "Missing or invalid key " + key);
    // Takes over the user info alone; the domain and code are this decoder's own.
    return fnd::Error("AnnouncementsCenterSettings", 1, missing.userInfo());
}

} // namespace

std::string announcementsCenterSettingTitle(AnnouncementsCenterSettingsType type) {
    if (type == AnnouncementsCenterSettingsType::zv) return announcementsSettingsText("zv_setting_title", "kx_setting_title");
    return localizedString(announcementsSettingsKeys(type).title);
}

std::string announcementsCenterSettingDescription(AnnouncementsCenterSettingsType type) {
    if (type == AnnouncementsCenterSettingsType::zv)
        return announcementsSettingsText("zv_setting_description", "kx_setting_description");
    return localizedString(announcementsSettingsKeys(type).description);
}

// Stops at the first key that fails and names it in the error, so a caller gets either a complete
// result or none.
fnd::Result<AnnouncementsCenterSettings> decodeAnnouncementsCenterSettings(const fnd::Value& json) {
    if (!json.isObject()) return announcementsSettingsError("(object)");
    // An absent key and a value that is not an integer both give nothing; where the difference
    // matters, the code asks json.find() as well.
    auto integer = [&](const std::string& key) -> std::optional<std::int64_t> {
        const fnd::Value* value = json.find(key);
        return value ? value->asInteger() : std::nullopt;
    };
    AnnouncementsCenterSettings out;
    auto user = integer("IdUtente");
    if (!user) return announcementsSettingsError("IdUtente");
    auto league = integer("IdLega");
    if (!league) return announcementsSettingsError("IdLega");
    out.userId = *user;
    out.leagueId = *league;
    for (const auto& keys : announcementsSettingsTable) {
        std::string key = keys.wire;
        auto flag = integer(key);
        // "KX" is tried only when "ZV" is absent. {"KX": 1} gives an enabled flag and zvKey "KX",
        // while a "ZV" holding text is an error; with neither key present, the error names "KX".
        if (!flag && keys.type == AnnouncementsCenterSettingsType::zv && !json.find(key)) {
            key = "KX";
            flag = integer(key);
        }
        if (!flag) return announcementsSettingsError(key);
        if (keys.type == AnnouncementsCenterSettingsType::zv) out.zvKey = key;
        // Appended in table order, which announcementsCenterSettingsChange() relies on. A flag of
        // 2 counts as on and would go back as 1.
        out.settings.push_back({*flag != 0, keys.type});
    }
    const fnd::Value* date = json.find("Data");
    if (!date || !date->asString()) return announcementsSettingsError("Data");
    out.date = *date->asString();
    return out;
}

// Goes by position and does not look at each entry's own type, so a reordered list would send
// flags under the wrong keys. The fourth entry, for example, is written as "Squadra".
std::optional<fnd::Value::Object> announcementsCenterSettingsChange(const std::vector<AnnouncementsCenterSetting>& settings,
                                                                    const std::string& zvKey) {
    // Also keeps the index into the table below within its bounds.
    if (settings.size() != std::size(announcementsSettingsTable)) return std::nullopt;
    fnd::Value::Object body;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const auto& keys = announcementsSettingsTable[i];
        const std::string key = keys.type == AnnouncementsCenterSettingsType::zv ? zvKey : std::string(keys.wire);
        body[key] = fnd::Value(static_cast<std::int64_t>(settings[i].status ? 1 : 0));
    }
    return body;
}

} // namespace drovo
