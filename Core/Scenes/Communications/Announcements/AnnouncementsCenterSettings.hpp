#pragma once
// The inbox's six categories per league and user ("v1_messaggi/config"): the
// reply's flags (integers, other than 0 meaning on) and the change body. The
// product's own notices come under "ZV" or, from older servers, "KX"; a change
// goes back under the key the last reply carried ("ZV" by default).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

// In the order of the reply's keys and of the change's flags.
enum class AnnouncementsCenterSettingsType { leagueAdmin, zv, leagueSupport, team, league, reminder };

CORE_EXPORT std::string announcementsCenterSettingTitle(AnnouncementsCenterSettingsType type);
CORE_EXPORT std::string announcementsCenterSettingDescription(AnnouncementsCenterSettingsType type);

struct AnnouncementsCenterSetting {
    bool status = false;
    AnnouncementsCenterSettingsType type = AnnouncementsCenterSettingsType::leagueAdmin;
    bool operator==(const AnnouncementsCenterSetting&) const = default;
};

struct AnnouncementsCenterSettings {
    std::int64_t userId = 0;
    std::int64_t leagueId = 0;
    std::string date;
    std::vector<AnnouncementsCenterSetting> settings;
    // The key the product's category came under.
    std::string zvKey = "ZV";
    bool operator==(const AnnouncementsCenterSettings&) const = default;
};

// Every key required and an integer ("Data" a string); "ZV" or else "KX".
CORE_EXPORT fnd::Result<AnnouncementsCenterSettings> decodeAnnouncementsCenterSettings(const fnd::Value& json);

// The six flags by position, each 1 or 0, the product's under `zvKey`; none
// unless there are exactly six.
CORE_EXPORT std::optional<fnd::Value::Object> announcementsCenterSettingsChange(
    const std::vector<AnnouncementsCenterSetting>& settings, const std::string& zvKey = "ZV");

} // namespace drovo
