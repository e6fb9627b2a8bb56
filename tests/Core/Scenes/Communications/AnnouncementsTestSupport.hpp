/*
 * Builds the text of an announcements reply and fills the shared realm with the records its ids
 * point to. announcementJson turns one AnnouncementWire into an item, and announcementsListJson
 * joins such items into the envelope a test hands to its server route. The two store functions
 * save through RealmManager::shared(), so the names they store are found by id and do not travel
 * in the JSON.
 */
#pragma once
// Replies of the inbox's endpoints and the stored names its messages name.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo::test {

struct AnnouncementWire {
    int type = 2;
    int read = 0;
    std::string key = "k1";
    std::string message = "Ciao";
    std::string playersId = "0";
    std::int64_t leagueId = 12;
    std::int64_t teamId = 120;
    std::int64_t userId = 3;
    std::string date = "2024-03-01T23:30:00.0000";
    // Keys of "Meta" left out.
    std::vector<std::string> missingMeta;
};

inline std::string announcementJson(const AnnouncementWire& wire) {
    // Gives one "key":value pair with a trailing comma, or nothing when the key is listed in
    // missingMeta. The value goes in as it stands, so a string has to bring its own quotes.
    auto meta = [&](const std::string& key, const std::string& value) {
        for (const auto& missing : wire.missingMeta)
            if (missing == key) return std::string();
        return "\"" + key + "\":" + value + ",";
    };
    std::string metaText = meta("IdLega", std::to_string(wire.leagueId)) + meta("IdSquadra", std::to_string(wire.teamId)) +
                           meta("IdUtente", std::to_string(wire.userId)) + meta("IdMercato", "\"M 1\"") +
                           meta("IdCompetizione", "5") + meta("IdScambio", "\"T1\"") + meta("IdTornata", "\"R1\"") +
                           meta("IdAsta", "\"A1\"") + meta("IdBusta", "\"20240301120000\"") +
                           meta("IdCalciatori", "\"" + wire.playersId + "\"") + meta("TipoMercato", "7") +
                           meta("Division", "\"A\"");
    // Each kept pair ends in a comma, so one removal closes the object properly. With all twelve
    // keys left out the text is empty, and pop_back on an empty string is undefined.
    if (!metaText.empty()) metaText.pop_back();
    // The outer IdLega and IdUtente stay 12 and 3 whatever the wire holds; leagueId and userId
    // change only "Meta". Strings are not escaped, so a message must not contain a bare quote or
    // backslash.
    return R"({"IdLega":12,"IdUtente":3,"Data":")" + wire.date + R"(","Tipo":)" + std::to_string(wire.type) + R"(,"Letto":)" +
           std::to_string(wire.read) + R"(,"Key":")" + wire.key + R"(","_messaggio":"m","_meta":"x","Meta":{)" + metaText +
           R"(},"Messaggio":")" + wire.message + R"("})";
}

inline std::string announcementsListJson(const std::vector<std::string>& items) {
    std::string out = R"({"success":true,"update":true,"data":[)";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out + "]}";
}

inline void storeAnnouncementPlayer(std::int64_t id, const std::string& name) {
    auto player = std::make_shared<RLM_Calciatori>();
    player->id = id;
    player->n = name;
    player->r_f = "C";
    player->r_ma = "C";
    RealmManager::shared().saveObject(player);
}

inline void storeAnnouncementTeam(std::int64_t id, const std::string& name, std::int64_t coachId, const std::string& coach) {
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = id;
    team->id_lega = 12;
    team->nome = name;
    auto entry = std::make_shared<RLM_Fantasquadre_All>();
    // The key joins the fixed league 12 and the coach, so coach 3 gives "12_3"; the team's id is
    // not part of it.
    entry->pk = "12_" + std::to_string(coachId);
    entry->id = coachId;
    entry->nome = coach;
    team->all.append(entry);
    RealmManager::shared().saveObject(team);
}

} // namespace drovo::test
