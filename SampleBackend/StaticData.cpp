#include "SampleBackend/StaticData.hpp"

#include <nlohmann/json.hpp>

#include "SampleBackend/Replies.hpp"

namespace drovo::sample {

namespace {

nlohmann::json entry(const std::string& code, const std::string& value, int version = 0) {
    return {{"cod", code}, {"value", value}, {"version", version}, {"platform", "ALL"}};
}

nlohmann::json check(const std::string& base) {
    nlohmann::json configuration = nlohmann::json::array({
        entry("host", base + "/"),
        entry("host_microservices", base + "/ms/"),
        entry("host_live", base + "/live/"),
        entry("splash", "14400"),
        entry("maintenance_mode", "false"),
        entry("url_maglia", base + "/img/shirt/"),
        entry("url_logo_squadra", base + "/img/logo/"),
        entry("url_logo_lega", base + "/img/league/"),
        entry("risorse", base + "/img/res/"),
        entry("campioncini", base + "/img/player"),
        entry("ps_squadre", base + "/data/squadre_{seasonId}.json"),
        entry("stagione_statistiche", std::to_string(Season::seasonId)),
    });
    nlohmann::json resources = nlohmann::json::array({
        entry("campionati", base + "/data/campionati.json", 1),
        entry("province", base + "/data/province.json", 1),
        entry("sponsor", base + "/data/sponsor.json", 1),
    });
    return {{"update_version", nlohmann::json::array()}, {"configuration", configuration}, {"resources", resources}};
}

nlohmann::json clubs(const Season& season, const std::string& base) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : season.clubs()) {
        const std::string logo = base + "/img/club/" + std::to_string(c.id) + ".png";
        out.push_back({{"id", c.id}, {"optaId", 1000 + c.id}, {"championshipId", 1}, {"name", c.name},
                       {"championshipCode", "SA"}, {"logo", logo}, {"logoDark", logo}, {"stadium", c.stadium},
                       {"code", c.code}, {"manager", c.manager}});
    }
    return out;
}

} // namespace

std::optional<std::string> staticReply(const Season& season, const std::string& base, const std::string& path,
                                       std::int64_t now) {
    if (path == "check.json") return check(base).dump();
    if (path == "mini.json")
        return nlohmann::json::array({"players-1", "images-1", "check-1", "timer-1", std::to_string(Season::seasonId),
                                      std::to_string(Season::days), "videos-1", ""})
            .dump();
    if (path == "data/campionati.json")
        return R"([{"id_camp":1,"camp":"Serie A","nazione":"IT","sigla":"SA","logo":"a.png"}])";
    if (path == "data/province.json")
        return R"([{"Key":"RM","Value":"Roma"},{"Key":"MI","Value":"Milano"},{"Key":"TO","Value":"Torino"},{"Key":"NA","Value":"Napoli"}])";
    if (path == "data/sponsor.json")
        return nlohmann::json::array({{{"id", 4}, {"nome", "Acme"}, {"descrizione", ""},
                                       {"img", base + "/img/sponsor/acme.png"}, {"colore_barra", "ff0000"},
                                       {"colore_barra_back", "00ff00"}, {"colore_back", "0000ff"}, {"versione", 1},
                                       {"msgVersione", ""}, {"risorse", nlohmann::json::array()}}})
            .dump();
    if (path == "data/squadre_" + std::to_string(Season::seasonId) + ".json") return clubs(season, base).dump();
    const std::string live = "live/" + std::to_string(Season::seasonId) + "/live_";
    if (path.rfind(live, 0) == 0 && path.size() > live.size() + 5 && path.substr(path.size() - 5) == ".json") {
        try {
            const int day = std::stoi(path.substr(live.size()));
            if (day < 1 || day > Season::days) return std::nullopt;
            return liveFile(season, day, now).dump();
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace drovo::sample
