/*
 * Builds the JSON text served for the back-end's static paths out of the season's data.
 * fixedStaticReply answers the paths whose text depends only on the season and the base address,
 * clockedStaticReply those that also need the present time; both give no value for a path they do
 * not know, so a caller can try one and then the other. The helpers mostly return a document tree
 * that these two dump, while the player statistics are written straight as text. No state is kept
 * between calls.
 */
#include "SampleBackend/StaticData.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SitePages.hpp"

namespace drovo::sample {

namespace static_data_detail {

// The value is text even for numbers and flags, as in "14400" or "false". The version stays 0 for
// the configuration entries; the resources pass 1.
nlohmann::json entry(const std::string& code, const std::string& value, int version = 0) {
    return {{"cod", code}, {"value", value}, {"version", version}, {"platform", "ALL"}};
}

nlohmann::json check(const std::string& base) {
    // The base address comes without a final slash, since each entry adds its own. Names in
    // braces, such as {seasonId}, are plain text here and go out unfilled; fixedStaticReply and
    // clockedStaticReply compare against paths with the number already in place, so a path changed
    // here must be changed there too.
    nlohmann::json configuration = nlohmann::json::array({
        entry("host", base + "/"),
        entry("host_microservices", base + "/ms/"),
        entry("host_live", base + "/live/"),
        entry("splash", "14400"),
        entry("maintenance_mode", "false"),
        entry("show_vostrelin", "true"),
        entry("url_maglia", base + "/img/shirt/"),
        entry("url_logo_squadra", base + "/img/logo/"),
        entry("url_logo_lega", base + "/img/league/"),
        entry("risorse", base + "/img/res/"),
        entry("campioncini", base + "/img/player"),
        entry("ps_squadre", base + "/data/squadre_{seasonId}.json"),
        entry("stagione_statistiche", std::to_string(Season::seasonId)),
        entry("statistiche_classic", base + "/data/statistiche-classic.json"),
        entry("statistiche_velandra", base + "/data/statistiche-velandra.json"),
        entry("articoli", base + "/data/news.json"),
        entry("categorie_video", base + "/data/video-categories.json"),
        entry("video_sky", base + "/data/videos-{id}.json"),
        entry("sky_video_ios", base + "/video/player"),
        entry("ps_probabili_formazioni", base + "/data/probabili-{g}.json"),
        entry("ps_indisponibili", base + "/data/indisponibili-{matchDay}.json"),
        entry("section_sponsors_url", base + "/data/section-sponsors.json"),
        // The site behind the in-app pages (rules, divisions) and the support links the side menu opens.
        entry("sito_web", base + "/sito/"),
        entry("fb_supporto_drovo", base + "/assistenza"),
        entry("wa_supporto_drovo", base + "/assistenza/whatsapp"),
        // The conditions of use and the privacy policy: public pages of the site.
        entry("termini", base + "/" + SitePages::termsPath),
        entry("privacy", base + "/" + SitePages::privacyPath),
        // The program's own identifier in the application store (the forced update's link).
        entry("drovo_appstore_identifier", "1100000001"),
        // The companion guide's, whose page the released players' export offers when it is missing.
        entry("ralvedo_appstore_identifier", "1100000004"),
    });
    // These three addresses are answered by fixedStaticReply under the same paths.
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
        // One picture serves both the light and the dark logo.
        const std::string logo = base + "/img/club/" + std::to_string(c.id) + ".png";
        out.push_back({{"id", c.id},
                       {"optaId", 1000 + c.id},
                       {"championshipId", 1},
                       {"name", c.name},
                       {"championshipCode", "SA"},
                       {"logo", logo},
                       {"logoDark", logo},
                       {"stadium", c.stadium},
                       {"code", c.code},
                       {"manager", c.manager}});
    }
    return out;
}

// Articles about the season's matchdays: one a played day, newest first.
nlohmann::json news(const Season& season, const std::string& base) {
    nlohmann::json articles = nlohmann::json::array();
    // Starts at the day before the current one, as that day is not over. With current day 20 it
    // runs from 19 down to 12, eight articles; with 3 it gives days 2 and 1; with 1 it starts at 0
    // and the list stays empty.
    for (int day = Season::currentDay - 1; day >= std::max(1, Season::currentDay - 8); --day) {
        const auto matches = season.matchesOf(day);
        // Needs at least one match on the day, since front() of an empty list is undefined. The
        // loop then looks for the match with the most goals; the comparison is strict, so of a 2-1
        // and a later 3-0, both with three goals, the earlier one stays.
        const Match* top = matches.front();
        for (const Match* m : matches)
            if (m->homeGoals + m->awayGoals > top->homeGoals + top->awayGoals) top = m;
        const Club* home = season.club(top->home);
        const Club* away = season.club(top->away);
        const std::string score = std::to_string(top->homeGoals) + "-" + std::to_string(top->awayGoals);
        // The id, the link, the guid and the picture share one number, 3000 plus the day: day 12
        // gives 3012 in all four.
        articles.push_back(
            {{"id", 3000 + day},
             {"titolo", home->name + " " + score + " " + away->name + ": la partita della " + std::to_string(day) + "ª giornata"},
             {"descrizione", "Voti, gol e bonus della " + std::to_string(day) + "ª giornata."},
             {"link", base + "/news/" + std::to_string(3000 + day) + ".html"},
             {"guid", "news-" + std::to_string(3000 + day)},
             {"data", isoDate(season.dayStart(day) + 4 * 3600000)},
             {"image", base + "/img/news/" + std::to_string(3000 + day) + ".png"},
             {"cat", "Serie A"},
             {"subcat", "Giornata " + std::to_string(day)},
             {"colorCat", "#1e3a8a"},
             {"colorSubcat", "#f97316"}});
    }
    return {{"articoli", articles}};
}

// The sponsor configuration: the screen areas the demo's sponsor fills, each
// slot's item with its pictures drawn at the placement's size (phone and
// tablet) and a tap that opens the sponsor's page in the browser.
nlohmann::json sectionSponsors(const std::string& base) {
    struct Placement {
        const char *section, *description, *slot, *picture;
        int width, height, largeWidth, largeHeight;
    };
    // The slot is the key under which the item is put in the section, and the picture name goes
    // into both the addresses and the tags. The first pair of sizes is for the small image, the
    // second for the large one.
    const Placement placements[] = {
        {"DASHBOARD_CARD", "Card sponsor della home", "main", "dashboard", 358, 80, 736, 80},
        {"INFIRMARY", "Testata dell'infermeria", "main", "infirmary", 390, 264, 1024, 264},
    };
    nlohmann::json out = nlohmann::json::array();
    for (const auto& p : placements) {
        const std::string picture = base + "/img/sponsor/acme-" + p.picture + "-";
        // The size is part of the file name: 358 by 80 for the dashboard gives
        // "acme-dashboard-358x80.png". The same address stands for the light and the dark theme.
        const auto image = [&](int w, int h) {
            const std::string address = picture + std::to_string(w) + "x" + std::to_string(h) + ".png";
            return nlohmann::json{{"light", address}, {"dark", address}};
        };
        const std::string tag = std::string("sponsor acme ") + p.picture;
        nlohmann::json item = {{"anTagView", tag + " view"},
                               {"tap",
                                {{"key", tag + " tap"},
                                 {"link", base + "/sponsor/acme.html"},
                                 {"routeType", "OPEN_BROWSER"},
                                 {"hideOnClick", false}}},
                               {"colors", nlohmann::json::array({"#111827", "#f97316"})},
                               {"imageSmall", image(p.width, p.height)},
                               {"imageLarge", image(p.largeWidth, p.largeHeight)},
                               {"textInfo", {{"text", "Acme, sponsor della lega"}, {"color", "#ffffff"}}}};
        // The item is wrapped with json::array explicitly, because plain braces around a single
        // JSON value may be read as a copy of it and the slot would then hold an object in place
        // of a list.
        out.push_back({{"sectionId", p.section}, {"desc", p.description}, {p.slot, nlohmann::json::array({item})}});
    }
    return out;
}

nlohmann::json videoCategories(const std::string& base) {
    nlohmann::json out = nlohmann::json::array();
    // These ids must stay in step with the loop over the categories in fixedStaticReply, which
    // answers a video list for 1 to 3 only.
    const std::pair<int, const char*> categories[] = {{1, "Gol"}, {2, "Highlights"}, {3, "Interviste"}};
    for (const auto& [id, title] : categories)
        out.push_back({{"categoryId", id},
                       {"title", title},
                       {"iconaMono", base + "/img/category/" + std::to_string(id) + ".png"},
                       {"iconaMonoColore", "#1e3a8a"},
                       {"iconaMonoColoreDark", "#93c5fd"},
                       {"iconLight", ""},
                       {"iconDark", ""},
                       {"textColorLight", "#111111"},
                       {"textColorDark", "#eeeeee"},
                       {"backgroundLight", "#ffffff"},
                       {"backgroundDark", "#111111"},
                       {"visibile", true},
                       {"videoWatchColore", "#f97316"},
                       {"videoWatchColoreDark", "#fdba74"}});
    // The list travels in the "data" of an envelope that reports success; videos answers with the
    // same one.
    return {{"success", true}, {"update", true}, {"state", 1}, {"token", ""}, {"error_msgs", nlohmann::json::array()},
            {"data", out}};
}

nlohmann::json videos(const Season& season, const std::string& base, int category) {
    nlohmann::json out = nlohmann::json::array();
    // At most five days, newest first, and fewer early in the season: with current day 4 the days
    // are 3, 2 and 1.
    for (int day = Season::currentDay - 1; day >= std::max(1, Season::currentDay - 5); --day) {
        // The category picks the match by position, so that the categories show different matches
        // of one day: category 1 takes index 1, the second match. Each day must therefore have at
        // least four matches for category 3.
        const Match* m = season.matchesOf(day)[static_cast<std::size_t>(category % 10)];
        const Club* home = season.club(m->home);
        const Club* away = season.club(m->away);
        // The id joins category and day, 2 and 14 giving 2014, and stays unique as long as days
        // have at most three digits. The text under "du" only varies with the day's last digit:
        // day 14 gives "3:24".
        out.push_back(
            {{"id", category * 1000 + day},
             {"t", home->name + " - " + away->name + " " + std::to_string(m->homeGoals) + "-" + std::to_string(m->awayGoals)},
             {"de", "Giornata " + std::to_string(day)},
             {"du", "3:2" + std::to_string(day % 10)},
             {"d", season.dayStart(day) + 3 * 3600000},
             {"imd", base + "/img/video/" + std::to_string(category * 1000 + day) + ".png"},
             {"h3", base + "/videos/" + std::to_string(category * 1000 + day) + ".m3u8"}});
    }
    return {{"success", true}, {"update", true}, {"state", 1}, {"token", ""}, {"error_msgs", nlohmann::json::array()},
            {"data", out}};
}

// A club's probable eleven: the first of each role in its squad (442), the
// rest on the bench, each with his own chance of playing on the day.
nlohmann::json probableTeam(const Season& season, int clubId, int day) {
    nlohmann::json starters = nlohmann::json::array(), bench = nlohmann::json::array();
    // The counts add up to the eleven, 1 + 4 + 4 + 2, and must agree with the "442" sent below and
    // the 4-4-2 named in the notes.
    const std::pair<const char*, int> shape[] = {{"P", 1}, {"D", 4}, {"C", 4}, {"A", 2}};
    // The editors' note names the least sure of the eleven.
    const Player* doubt = nullptr;
    // Above any percentage, so the first starter with a chance of up to 100 becomes the doubt. The
    // later comparison is strict: of two starters at 60, the one met first is named.
    int doubtChance = 101;
    for (const auto& [role, count] : shape) {
        int taken = 0;
        // The whole list is walked once for each role, which groups starters and bench by role in
        // the order of the shape. Within a role the season's own order decides who starts, not the
        // chance of playing.
        for (const auto& p : season.players()) {
            if (p.clubId != clubId || p.classicRole != role) continue;
            const int chance = playingChance(p, day);
            // The count before the increment is compared: for the four defenders, the fourth sees
            // 3 and starts, the fifth sees 4 and goes to the bench.
            const bool starts = taken++ < count;
            (starts ? starters : bench).push_back({{"id", p.id}, {"p", chance}});
            if (starts && chance < doubtChance) {
                doubt = &p;
                doubtChance = chance;
            }
        }
    }
    const Club* club = season.club(clubId);
    std::string comment = "<p>";
    // The row names the club over it: the note starts with its manager.
    if (club) comment += "<b>" + club->manager + "</b> conferma il 4-4-2 della vigilia. ";
    if (doubt)
        comment += "Il dubbio è " + doubt->name + ", in campo al " + std::to_string(doubtChance) +
                   "%: in caso di forfait tocca a chi parte dalla panchina.";
    comment += "</p>";
    // The key "p" has two meanings: here it is the bench, inside each player's entry it is his
    // chance. The lists with nothing to tell are sent empty rather than left out.
    return {{"id", clubId},
            {"c", comment},
            {"m", "442"},
            {"t", starters},
            {"p", bench},
            {"b", nlohmann::json::array()},
            {"s", nlohmann::json::array()},
            {"d", nlohmann::json::array()},
            {"n", nlohmann::json::array()},
            {"i", nlohmann::json::array()}};
}

// The time passed in is written into the reply, under "l" and in the news of the first match,
// which is why this document is served by clockedStaticReply and not with the fixed ones.
nlohmann::json probable(const Season& season, int day, std::int64_t now) {
    nlohmann::json out = nlohmann::json::array();
    for (const Match* m : season.matchesOf(day)) {
        out.push_back({{"id", m->id},
                       {"g", day},
                       {"s", m->kickOff},
                       {"l", now},
                       {"r", "Arbitro di " + season.club(m->home)->name},
                       {"h", probableTeam(season, m->home, day)},
                       {"a", probableTeam(season, m->away, day)}});
        // The matchday's first match has the editors' news of the clubs' last match.
        if (out.size() == 1)
            out.back()["u"] = {{"d", now},
                               {"t", "<p>" + season.club(m->home)->name + " e " + season.club(m->away)->name +
                                         " arrivano dalla vittoria dell'ultima giornata: confermato il 4-4-2.</p>"}};
    }
    return out;
}

// The matchday's unavailable players, injured, in doubt or banned, some of each
// club, taken from the players the season's users field (the
// leagues' user teams and the member's) so that every account's infirmary
// shows its own players; a club none of them plays for gives some of its own.
nlohmann::json unavailable(const Season& season, const std::string& base, int day) {
    // One set for all the leagues together: a player who is in several of these teams counts once,
    // and the lookup for each club below stays quick.
    std::set<int> fielded;
    for (const auto& league : season.leagues())
        for (const auto& team : league.teams)
            if (team.id == league.userTeamId || team.id == Season::memberTeamId)
                fielded.insert(team.roster.begin(), team.roster.end());
    nlohmann::json out = nlohmann::json::array();
    for (const auto& club : season.clubs()) {
        // Both lists follow the season's player order, so the same day gives the same choices at
        // each request.
        std::vector<const Player*> ofClub, fieldedOfClub;
        for (const auto& p : season.players())
            if (p.clubId == club.id) {
                ofClub.push_back(&p);
                if (fielded.contains(p.id)) fieldedOfClub.push_back(&p);
            }
        const std::string logo = base + "/img/club/" + std::to_string(club.id) + ".png";
        nlohmann::json injured = nlohmann::json::array(), doubts = nlohmann::json::array(), banned = nlohmann::json::array();
        // Binds to one of the two vectors without copying it. With no fielded player the club's
        // whole squad is used, and if that is empty too the guard in the loop below skips every
        // kind.
        const auto& pool = fieldedOfClub.empty() ? ofClub : fieldedOfClub;
        // Half the clubs have someone out in each list, never one player in two lists.
        struct Kind {
            // Points at one of this club's three arrays, so the loop must fill them before they
            // are copied into the club's entry.
            nlohmann::json* list;
            const char* shortText;
            const char* text;
        };
        const Kind kinds[] = {{&injured, "Infortunio muscolare", "Da valutare per la prossima giornata."},
                              {&doubts, "Affaticamento", "In dubbio: decide la rifinitura."},
                              {&banned, "Squalificato", "Squalificato per una giornata dal giudice sportivo."}};
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            // The parity of club, day and kind spreads the cases. Club 3 on day 5 sums to 8, 9 and
            // 10, so it has an injured and a banned player but no doubt; club 4 sums to 9, 10 and
            // 11 and has only the doubt. The size test also keeps the modulo below from dividing
            // by zero.
            if (pool.size() <= k || (club.id + day + static_cast<int>(k)) % 2 != 0) continue;
            // Consecutive kinds take consecutive places, and since k is below the pool's size the
            // places cannot meet again after wrapping. With a pool of 2 on day 5, kind 0 takes
            // index 1 and kind 1 takes index 0; kind 2 was skipped above.
            const Player* p = pool[(static_cast<std::size_t>(day) + k) % pool.size()];
            kinds[k].list->push_back(
                {{"id", p->id}, {"name", p->name}, {"shortText", kinds[k].shortText}, {"text", kinds[k].text}});
        }
        out.push_back({{"teamId", club.id},
                       {"teamName", club.name},
                       {"teamLogo", logo},
                       {"teamLogoDark", logo},
                       {"unavailables", injured},
                       {"doubts", doubts},
                       {"disqualifieds", banned}});
    }
    return out;
}

// The number between a prefix and ".json", none for another path.
std::optional<int> numberedPath(const std::string& path, const std::string& prefix) {
    // The 5 is the length of ".json". The strict size test asks for at least one character between
    // prefix and ending and keeps the subtraction below from wrapping round.
    if (path.rfind(prefix, 0) != 0 || path.size() <= prefix.size() + 5 || path.substr(path.size() - 5) != ".json")
        return std::nullopt;
    const auto digits = path.substr(prefix.size(), path.size() - prefix.size() - 5);
    // Digits only, because stoi by itself would also take a sign or leading spaces, and three at
    // most, so that it cannot overflow. "data/probabili-12.json" gives 12 and "000" gives 0: the
    // range of days is left to the callers.
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(digits);
}

// A number as the JSON library writes it: the shortest text that reads back
// the same, with ".0" on a whole floating-point value ("55.0", "-0.0").
void appendNumber(std::string& out, double value) {
    char buffer[64];
    // to_chars ignores the locale, so the decimal mark is a point everywhere, and it writes no
    // ending zero byte, hence the view built from the two pointers. The value must be finite, as
    // JSON has no number for infinity.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
    out += text;
    // 6.5 already has a point and stays as it is, 55 becomes "55.0", and a text with an exponent
    // such as "1e+30" is left alone because it already reads as floating point.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Chosen by the argument's type: an int column is written without ".0", so changing the type of an
// expression in playerStatisticsFile changes the text of the file.
void appendNumber(std::string& out, int value) { out += std::to_string(value); }

// Every player's played matchdays as parallel lists, one element a matchday;
// a player left out has the no-vote mark (55) for both votes. The quotation
// moves evenly from the initial one to today's over the played days. Written
// as text, keys in the JSON library's (sorted) order: the file is asked for
// at every start and a document tree of it costs more than the rest of the reply.
std::string playerStatisticsFile(const Season& season, bool velandra) {
    constexpr double noVote = 55;
    // The order is the sorted order of the keys and the order in which they are written, and each
    // place must match the name at the same place in the table below. The last enumerator is no
    // column: it counts them and sizes both arrays.
    enum Column { amm, ass, assi, b, esp, f, g, golf, gols, m, p, q, rigf, rigp, rigs, v, columns };
    static constexpr const char* names[columns] = {"amm",  "ass", "assi", "b", "esp",  "f",    "g",    "golf",
                                                   "gols", "m",   "p",    "q", "rigf", "rigp", "rigs", "v"};
    std::string out = "[";
    // One text for each column, filled side by side while the matchdays are walked once. The
    // strings are emptied for each player rather than made anew, so their memory can be reused.
    std::array<std::string, columns> lists;
    for (const auto& player : season.players()) {
        for (auto& list : lists) list.clear();
        const int first = velandra ? player.initialQuotationVelandra : player.initialQuotation;
        const int last = velandra ? player.quotationVelandra : player.quotation;
        // At least 1, as it divides the quotation below and would be 0 on the first day.
        const int playedDays = std::max(1, Season::currentDay - 1);
        for (const auto& grade : player.grades) {
            // Skipping the whole day before any column is touched keeps the lists parallel. For
            // the same reason each column must be added exactly once for each day that passes,
            // even those with a constant value.
            if (Season::stateOf(grade.day) != DayState::played) continue;
            // A player without minutes still gets an element for the day, with the no-vote mark in
            // both vote columns.
            const bool on = grade.minutes > 0;
            // Takes the value as auto so that its type reaches appendNumber unchanged; a fixed
            // double parameter would put ".0" on the integer columns.
            auto add = [&](Column column, auto value) {
                auto& list = lists[column];
                if (!list.empty()) list += ',';
                appendNumber(list, value);
            };
            // No minutes gives 3, 60 minutes give 1, and 90 or more give 0.
            add(p, !on ? 3 : grade.minutes < 90 ? 1 : 0);
            add(g, grade.day);
            // Multiplies before dividing, since the division drops the fraction. From 10 to 16
            // over 19 played days, day 5 gives 10 + 30 / 19 = 11, and day 19 gives exactly 16. A
            // falling quotation works the same way, as the division rounds toward zero.
            add(q, first + (last - first) * grade.day / playedDays);
            // Both branches are brought to one floating-point type, so a whole vote is written as
            // "6.0", in keeping with the mark.
            add(v, on ? grade.vote : noVote);
            add(f, on ? grade.fantasyVote() : noVote);
            // The factors are floating point so that the column is too: two goals and an assist
            // give "7.0".
            add(b, 3.0 * grade.goals + 1.0 * grade.assists + 3.0 * grade.penaltiesSaved);
            // The sum of the deductions with its sign turned: a yellow card and one goal conceded
            // give -1.5. A player with none gets a negative zero, written "-0.0".
            add(m, -(0.5 * grade.yellow + 1.0 * grade.red + 2.0 * grade.ownGoals + 1.0 * grade.conceded));
            // Flags of 0 or 1, whatever the count in the grade.
            add(amm, grade.yellow > 0 ? 1 : 0);
            add(esp, grade.red > 0 ? 1 : 0);
            add(gols, grade.conceded);
            add(golf, grade.goals);
            add(rigp, grade.penaltiesSaved);
            // Constant, but still added for each day so that the list is as long as the others.
            add(rigs, 0);
            add(rigf, 0);
            add(ass, grade.assists);
            add(assi, 0);
        }
        // The text holds just "[" before the first player, so a size above 1 means that an object
        // came before and a comma is due. With no players the result is "[]".
        if (out.size() > 1) out += ',';
        out += '{';
        // Writes the object by hand in enumerator order. The id is one number and no list by
        // matchday, so it has no column and is slipped in at its sorted place.
        for (int column = 0; column < columns; ++column) {
            // "id" sorts between "gols" and "m".
            if (column == m) out += "\"id\":" + std::to_string(player.id) + ",";
            out += '"';
            out += names[column];
            out += "\":[";
            // Already joined with commas; a player without a played day leaves it empty, and the
            // column reads as an empty list.
            out += lists[static_cast<std::size_t>(column)];
            out += column + 1 < columns ? "]," : "]";
        }
        out += '}';
    }
    return out + "]";
}

} // namespace static_data_detail

// Paths are compared whole and without a leading slash. The numbers that are part of a path are
// tested against their range, and whatever matches nothing runs through to the empty result at the
// end.
std::optional<std::string> fixedStaticReply(const Season& season, const std::string& base, const std::string& path) {
    using namespace static_data_detail;
    if (path == "check.json") return check(base).dump();
    // The players and their pictures moved to other numbers once (they count from
    // Season::firstPlayerId): the second stamps tell a data folder of before to
    // download them again; the check's second one, its configuration with the
    // guide's store identifier.
    if (path == "mini.json")
        return nlohmann::json::array({"players-2", "images-2", "check-2", "timer-1", std::to_string(Season::seasonId),
                                      std::to_string(Season::days), "videos-1", ""})
            .dump();
    if (path == "data/campionati.json") return R"([{"id_camp":1,"camp":"Serie A","nazione":"IT","sigla":"SA","logo":"a.png"}])";
    if (path == "data/province.json")
        return R"([{"Key":"RM","Value":"Roma"},{"Key":"MI","Value":"Milano"},{"Key":"TO","Value":"Torino"},{"Key":"NA","Value":"Napoli"}])";
    if (path == "data/sponsor.json") {
        // Its one shirt resource: the overlay the shirt editor lays over the
        // shirt, and the thumbnail its sponsor list shows.
        const std::string resource = demoSponsorResource;
        // The id joins the sponsor's number and the resource name with an underscore, and both
        // picture addresses are built from the same resource name.
        const nlohmann::json shirt{{"id", std::to_string(demoSponsorId) + "_" + resource},
                                   {"img", base + "/img/sponsor/" + resource + "-maglia.png"},
                                   {"thumb", base + "/img/sponsor/" + resource + "-thumb-96x96.png"}};
        return nlohmann::json::array({{{"id", demoSponsorId},
                                       {"nome", "Acme"},
                                       {"descrizione", ""},
                                       {"img", base + "/img/sponsor/" + resource + ".png"},
                                       {"colore_barra", "f97316"},
                                       {"colore_barra_back", "4b5563"},
                                       {"colore_back", "111827"},
                                       {"versione", 1},
                                       {"msgVersione", ""},
                                       {"risorse", nlohmann::json::array({shirt})}}})
            .dump();
    }
    // The season's number fills the place of {seasonId} in the address that check hands out.
    if (path == "data/squadre_" + std::to_string(Season::seasonId) + ".json") return clubs(season, base).dump();
    if (path == "data/news.json") return news(season, base).dump();
    if (path == "data/statistiche-classic.json") return playerStatisticsFile(season, false);
    if (path == "data/statistiche-velandra.json") return playerStatisticsFile(season, true);
    if (path == "data/video-categories.json") return videoCategories(base).dump();
    if (path == "data/section-sponsors.json") return sectionSponsors(base).dump();
    // A day out of range is not an error: the condition fails, the path matches nothing further
    // down, and the reply is empty. Day 0 and any day past Season::days end this way.
    if (auto day = numberedPath(path, "data/indisponibili-"); day && *day >= 1 && *day <= Season::days)
        return unavailable(season, base, *day).dump();
    // Only the three ids listed in videoCategories are tried, so the index that videos derives
    // from the category stays between 1 and 3.
    for (int category = 1; category <= 3; ++category)
        if (path == "data/videos-" + std::to_string(category) + ".json") return videos(season, base, category).dump();
    return std::nullopt;
}

// The time is given by the caller and not read here, so the same arguments ask for the same
// moment.
std::optional<std::string> clockedStaticReply(const Season& season, const std::string& path, std::int64_t now) {
    using namespace static_data_detail;
    if (auto day = numberedPath(path, "data/probabili-"); day && *day >= 1 && *day <= Season::days)
        return probable(season, *day, now).dump();
    const std::string live = "live/" + std::to_string(Season::seasonId) + "/live_";
    // The same form as in numberedPath: the season's prefix, at least one character, then ".json".
    if (path.rfind(live, 0) == 0 && path.size() > live.size() + 5 && path.substr(path.size() - 5) == ".json") {
        try {
            // stoi reads the digits at the start and stops at the point: "12.json" gives 12. Text
            // that starts with no number, or one too large for an int, makes it throw.
            const int day = std::stoi(path.substr(live.size()));
            if (day < 1 || day > Season::days) return std::nullopt;
            return liveFile(season, day, now).dump();
        } catch (...) {
            // Also catches what building the live file throws, so a failure there reads as a path
            // without a reply.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace drovo::sample
