#pragma once
// Records of the live file as the back-end writes them: a match with every
// key, a player with the required keys (more keys added through `extra`,
// which goes in as written: `,"r":"C"`).
#include <cstdint>
#include <string>

namespace drovo::test {

struct LiveMatchJson {
    std::int64_t home = 1;
    std::int64_t away = 2;
    int status = 0;
    std::string homeName = "Home";
    std::string awayName = "Away";
    int homeGoals = 0;
    int awayGoals = 0;
    std::string firstHalf = "2024-03-09T17:00:00";
    std::string secondHalf = "2024-03-09T18:00:00";
    std::string date = "2024-03-09T17:00:00";

    std::string json() const {
        return "{\"id_a\":" + std::to_string(home) + ",\"id_b\":" + std::to_string(away) + ",\"n_a\":\"" + homeName +
               "\",\"n_b\":\"" + awayName + "\",\"g_a\":" + std::to_string(homeGoals) + ",\"g_b\":" + std::to_string(awayGoals) +
               ",\"m_a\":\"343\",\"m_b\":\"442\",\"t\":1,\"sto\":" + std::to_string(status) + ",\"p_t\":\"" + firstHalf +
               "\",\"s_t\":\"" + secondHalf + "\",\"d\":\"" + date + "\"}";
    }
};

inline std::string livePlayerJson(std::int64_t id, std::int64_t teamId, const std::string& extra = ",\"r\":\"C\"") {
    return "{\"id\":" + std::to_string(id) + ",\"id_s\":" + std::to_string(teamId) +
           ",\"v\":6.5,\"t\":1.0,\"sto\":1,\"i\":1,\"min\":[],\"bm\":[]" + extra + "}";
}

// The payload in a successful, updated envelope.
inline std::string liveFileJson(const std::string& players, const std::string& matches) {
    return "{\"success\":true,\"update\":true,\"data\":{\"pl\":[" + players + "],\"inc\":[" + matches + "]}}";
}

} // namespace drovo::test
