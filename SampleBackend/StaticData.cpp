#include "SampleBackend/StaticData.hpp"

#include <algorithm>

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
        entry("articoli", base + "/data/news.json"),
        entry("categorie_video", base + "/data/video-categories.json"),
        entry("video_sky", base + "/data/videos-{id}.json"),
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

// Articles about the season's matchdays: one a played day, newest first.
nlohmann::json news(const Season& season, const std::string& base) {
    nlohmann::json articles = nlohmann::json::array();
    for (int day = Season::currentDay - 1; day >= std::max(1, Season::currentDay - 8); --day) {
        const auto matches = season.matchesOf(day);
        const Match* top = matches.front();
        for (const Match* m : matches)
            if (m->homeGoals + m->awayGoals > top->homeGoals + top->awayGoals) top = m;
        const Club* home = season.club(top->home);
        const Club* away = season.club(top->away);
        const std::string score = std::to_string(top->homeGoals) + "-" + std::to_string(top->awayGoals);
        articles.push_back({{"id", 3000 + day},
                            {"titolo", home->name + " " + score + " " + away->name + ": la partita della " +
                                           std::to_string(day) + "ª giornata"},
                            {"descrizione", "Voti, gol e bonus della " + std::to_string(day) + "ª giornata."},
                            {"link", base + "/news/" + std::to_string(3000 + day) + ".html"},
                            {"guid", "news-" + std::to_string(3000 + day)},
                            {"data", isoDate(season.dayStart(day) + 4 * 3600000)},
                            {"image", base + "/img/club/" + std::to_string(top->home) + ".png"},
                            {"cat", "Serie A"},
                            {"subcat", "Giornata " + std::to_string(day)},
                            {"colorCat", "#1e3a8a"},
                            {"colorSubcat", "#f97316"}});
    }
    return {{"articoli", articles}};
}

nlohmann::json videoCategories() {
    nlohmann::json out = nlohmann::json::array();
    const std::pair<int, const char*> categories[] = {{1, "Gol"}, {2, "Highlights"}, {3, "Interviste"}};
    for (const auto& [id, title] : categories)
        out.push_back({{"categoryId", id}, {"title", title}, {"iconaMono", ""}, {"iconaMonoColore", "#1e3a8a"},
                       {"iconaMonoColoreDark", "#93c5fd"}, {"iconLight", ""}, {"iconDark", ""},
                       {"textColorLight", "#111111"}, {"textColorDark", "#eeeeee"}, {"backgroundLight", "#ffffff"},
                       {"backgroundDark", "#111111"}, {"visibile", true}, {"videoWatchColore", "#f97316"},
                       {"videoWatchColoreDark", "#fdba74"}});
    return {{"success", true}, {"update", true}, {"state", 1}, {"token", ""}, {"error_msgs", nlohmann::json::array()},
            {"data", out}};
}

nlohmann::json videos(const Season& season, const std::string& base, int category) {
    nlohmann::json out = nlohmann::json::array();
    for (int day = Season::currentDay - 1; day >= std::max(1, Season::currentDay - 5); --day) {
        const Match* m = season.matchesOf(day)[static_cast<std::size_t>(category % 10)];
        const Club* home = season.club(m->home);
        const Club* away = season.club(m->away);
        out.push_back({{"id", category * 1000 + day},
                       {"t", home->name + " - " + away->name + " " + std::to_string(m->homeGoals) + "-" +
                                 std::to_string(m->awayGoals)},
                       {"de", "Giornata " + std::to_string(day)},
                       {"du", "3:2" + std::to_string(day % 10)},
                       {"d", season.dayStart(day) + 3 * 3600000},
                       {"imd", base + "/img/club/" + std::to_string(m->home) + ".png"},
                       {"h3", base + "/videos/" + std::to_string(category * 1000 + day) + ".m3u8"}});
    }
    return {{"success", true}, {"update", true}, {"state", 1}, {"token", ""}, {"error_msgs", nlohmann::json::array()},
            {"data", out}};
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
    if (path == "data/news.json") return news(season, base).dump();
    if (path == "data/video-categories.json") return videoCategories().dump();
    for (int category = 1; category <= 3; ++category)
        if (path == "data/videos-" + std::to_string(category) + ".json") return videos(season, base, category).dump();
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
