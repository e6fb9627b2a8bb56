/*
 * Answers requests for the league's web pages with complete HTML documents built as strings.
 * answerSitePage works in three stages, in this order: public pages that need no account, posted
 * forms that prove their account with the key in the body, and pages chosen by a code for a
 * session read from the headers. A path outside them returns nothing, which leaves the request to
 * the caller. The builders hold no state of their own: they read the season, the league and the
 * kept forms through the back-end, and page wraps their markup in the common frame.
 */
#include "SampleBackend/SitePages.hpp"

#include <cstdio>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/StaticData.hpp"

namespace drovo::sample {

namespace {

// The sections SiteForms writes use the same class names (punti, bonus, malus, nota), so renaming
// one here means changing it there too.
constexpr const char* siteStylesheet = R"CSS(
body { font-family: Lato, sans-serif; color: #1d2b3a; background: #f4f6f9; margin: 0; font-size: 15px; }
header { background: #0b3d91; color: white; padding: 12px 16px; }
header h1 { margin: 0; font-size: 22px; }
header p { margin: 4px 0 0 0; color: #cfd8ea; font-size: 13px; }
main { padding: 8px 16px 24px 16px; }
h2 { color: #0b3d91; font-size: 18px; margin: 18px 0 6px 0; border-bottom: 2px solid #0b3d91; }
table { border-collapse: collapse; width: 100%; background: white; }
th { background: #dfe6f3; text-align: left; }
th, td { border: 1px solid #c5cedd; padding: 4px 6px; }
td.punti { text-align: right; }
.bonus { color: #137333; font-weight: bold; }
.malus { color: #b3261e; font-weight: bold; }
.nota { background: #fff4d6; border: 1px solid #e8c766; padding: 8px; }
ul { margin: 6px 0 6px 24px; }
)CSS";

// Title and subtitle are escaped here, so callers pass them plain; escaping them first would show
// entities to the reader. The body goes in as it is, because it already holds markup: whoever
// builds it must escape each piece of data in it.
std::string page(const std::string& title, const std::string& subtitle, const std::string& body) {
    return "<!DOCTYPE html><html lang=\"it\"><head><meta charset=\"utf-8\"><title>" + siteEscaped(title) + "</title><style>" +
           siteStylesheet + "</style></head><body><header><h1>" + siteEscaped(title) + "</h1><p>" + siteEscaped(subtitle) +
           "</p></header><main>" + body + "</main></body></html>";
}

// This season's competitions and who won them so far: a winner only once the
// administrator has calculated the round that decides it.
std::string honoursBody(const SampleBackend& backend, const League& league) {
    std::string body = "<h2>Albo d'oro</h2><ul>";
    for (const auto& competition : league.competitions) {
        const auto* winner = league.team(calculatedCompetition(backend.season(), backend.state(), league, competition).winner);
        body += "<li>" + siteEscaped(competition.name) + ": " +
                (winner ? siteEscaped(teamShownName(backend.state(), *winner)) : std::string("in corso")) + "</li>";
    }
    return body + "</ul>";
}

// The label is not escaped, so it must be fixed text. The sign picks the colour, with zero on the
// bonus side: 3 gives bonus and +3, -0.5 gives malus and -0,5.
std::string row(const std::string& what, double value) {
    return "<tr><td>" + what + "</td><td class=\"punti " + (value >= 0 ? "bonus" : "malus") + "\">" + sitePoints(value) +
           "</td></tr>";
}

std::string needsForm(const std::string& what) {
    return "<p class=\"nota\">" + what +
           " si fa con un modulo che richiede JavaScript: in questa visualizzazione la pagina mostra solo i dati, "
           "senza poterli modificare.</p>";
}

// Apart from the league's name and its starting credits this is fixed text. It reads no scoring
// code, so a change of the rules elsewhere does not show here by itself.
std::string rulesPage(const League& league) {
    std::string body = "<h2>Bonus e malus</h2><table><tr><th>Evento</th><th>Punti</th></tr>";
    body += row("Gol segnato", 3) + row("Assist", 1) + row("Rigore parato", 3) + row("Ammonizione", -0.5) +
            row("Espulsione", -1) + row("Autogol", -2) + row("Gol subito (portiere)", -1) + "</table>";
    body +=
        "<h2>Modificatori</h2><ul><li>Il fantavoto è il voto in pagella più bonus e malus.</li>"
        "<li>Chi non gioca prende 0 e lascia il posto al primo della panchina del suo ruolo.</li></ul>";
    body +=
        "<h2>Conversione in gol</h2><ul><li>Sotto 66 punti: 0 gol</li><li>Da 66 punti: 1 gol</li>"
        "<li>Un gol in più ogni 6 punti oltre i 66 (72: 2 gol, 78: 3 gol)</li></ul>";
    body +=
        "<h2>Rosa</h2><ul><li>25 giocatori: 3 portieri, 8 difensori, 8 centrocampisti, 6 attaccanti</li>"
        "<li>Crediti iniziali: " +
        std::to_string(league.credits) + "</li></ul>";
    body +=
        "<h2>Formazione</h2><ul><li>11 titolari in un modulo ammesso (per esempio 4-4-2, 3-4-3, 4-3-3)</li>"
        "<li>La panchina entra in ordine, ruolo per ruolo</li>"
        "<li>La formazione si consegna prima del calcio d'inizio della prima partita della giornata</li></ul>";
    return page("Regolamento", league.name, body);
}

// The league's teams by the names their coaches gave them.
std::string teamsTable(const SampleBackend& backend, const League& league, bool withOwner, bool withCredits) {
    std::string body = "<table><tr><th>Squadra</th>";
    if (withOwner) body += "<th>Allenatore</th>";
    if (withCredits) body += "<th>Crediti iniziali</th>";
    body += "</tr>";
    for (const auto& team : league.teams) {
        body += "<tr><td>" + siteEscaped(teamShownName(backend.state(), team)) + "</td>";
        if (withOwner) body += "<td>" + siteEscaped(team.owner) + "</td>";
        // The league's starting credits, the same on each row, not what a team has left.
        if (withCredits) body += "<td class=\"punti\">" + std::to_string(league.credits) + "</td>";
        body += "</tr>";
    }
    return body + "</table>";
}

std::string divisionsPage(const SampleBackend& backend, const League& league) {
    std::map<std::string, std::vector<FantasyTeam>> divisions;
    for (const auto& team : league.teams) divisions[team.division].push_back(team);
    std::string body;
    for (const auto& [name, teams] : divisions) {
        // teamsTable takes a whole league, so the division is passed as a copy with its teams
        // narrowed. The copy still has the league's other fields, and the league itself stays
        // unchanged.
        League division = league;
        division.teams = teams;
        body += "<h2>Divisione " + siteEscaped(name) + "</h2>" + teamsTable(backend, division, true, false);
    }
    // begin() is read only when there is exactly one division. A league without teams has none and
    // takes the other branch, which then says 0.
    if (divisions.size() == 1)
        body += "<p>La lega ha una sola divisione: tutte le " + std::to_string(league.teams.size()) +
                " squadre giocano nella divisione " + siteEscaped(divisions.begin()->first) + ".</p>";
    else body += "<p>La lega ha " + std::to_string(divisions.size()) + " divisioni.</p>";
    return page("Divisioni", league.name, body);
}

std::string competitionsBody(const SampleBackend& backend, const Season& season, const League& league, int only) {
    std::string body;
    for (const auto& competition : league.competitions) {
        // Zero means no filter, so page code 3 passes 0 to show the whole list. With only at 5,
        // just the competition with id 5 is drawn.
        if (only && competition.id != only) continue;
        // The name the league gave it on the site, once it gave one.
        const std::string name = backend.siteForms().competitionName(league.token, competition.id).value_or(competition.name);
        body += "<h2>" + siteEscaped(name) + "</h2><p>" + competitionDescription(competition) + ", dalla " +
                std::to_string(competition.firstDay) + "ª alla " + std::to_string(competition.lastDay) +
                "ª giornata.</p><table><tr><th>Squadra</th><th>G</th><th>Punti</th></tr>";
        // The table of the results as calculated, the one the program's standings show.
        for (const auto& standing : season.standings(calculatedCompetition(season, backend.state(), league, competition))) {
            const auto* team = league.team(standing.teamId);
            body += "<tr><td>" + siteEscaped(team ? teamShownName(backend.state(), *team) : std::string("?")) +
                    "</td><td class=\"punti\">" + std::to_string(standing.played) + "</td><td class=\"punti\">" +
                    std::to_string(standing.points) + "</td></tr>";
        }
        body += "</table>";
    }
    if (body.empty()) body = "<p>Nessuna competizione con questo codice.</p>";
    return body;
}

std::string termsPage() {
    return page("Condizioni d'uso", "Fantacalcio",
                "<h2>Il servizio</h2><p>L'app permette di creare e giocare leghe private di fantacalcio sulla Serie A. "
                "Questa è la versione dimostrativa: i dati della stagione sono di prova e nessun pagamento è richiesto.</p>"
                "<h2>L'account</h2><ul><li>Un account è personale: username e password non vanno condivisi.</li>"
                "<li>L'account si attiva con il link dell'e-mail di conferma.</li>"
                "<li>Chi gioca rispetta gli altri partecipanti nella chat e nei nomi di squadre e leghe.</li></ul>"
                "<h2>Le leghe</h2><p>Gli amministratori di una lega ne decidono il regolamento, i mercati e i calcoli; "
                "le leghe aperte accettano chiunque finché hanno posti liberi.</p>"
                "<h2>Modifiche</h2><p>Le condizioni possono cambiare: l'app mostra sempre quelle in vigore.</p>");
}

std::string privacyPage() {
    return page("Privacy Policy", "Fantacalcio",
                "<h2>Quali dati</h2><ul><li>Username, e-mail e password (conservata solo come impronta cifrata).</li>"
                "<li>Squadra del cuore, provincia e anno di nascita, se li indichi.</li>"
                "<li>Le leghe, le squadre e le formazioni che crei.</li></ul>"
                "<h2>Perché</h2><p>Per farti giocare e, solo con il tuo consenso, per inviarti comunicazioni commerciali.</p>"
                "<h2>I tuoi diritti</h2><p>Puoi modificare i tuoi dati e il consenso dalle impostazioni dell'app, "
                "e chiedere la cancellazione dell'account all'assistenza.</p>");
}

// The notice a form's post answers, with the code of a refusal.
std::string siteNotice(const std::string& notice, const std::string& code = "") {
    // The code is joined into the attribute unescaped, so it must be a plain identifier; without
    // one the attribute is left out. The id esito is also used by the sections of SiteForms, so a
    // page should show one or the other, as answerSitePage does.
    return "<p class=\"nota\" id=\"esito\"" + (code.empty() ? std::string() : " data-codice=\"" + code + "\"") + ">" +
           siteEscaped(notice) + "</p>";
}

// Whether the account plays the league as the main API lets it in: a member
// of it, with its account confirmed.
bool sitePlaysIn(const SampleBackend& backend, const League& league, int account) {
    // is_object must be tested before value, which throws on anything but an object. An account
    // without the confermato field counts as not confirmed.
    const auto record = accounts::byKey(backend.state(), account);
    return account != 0 && record.is_object() && record.value("confermato", false) == true && backend.isMember(league, account);
}

std::string loginPage() {
    return page("Accedi", "Fantacalcio",
                "<p>Per vedere le pagine della lega accedi con il tuo account.</p>" + needsForm("L'accesso"));
}

// The news list's and the video lists' entries, as the application read them.
nlohmann::json listed(const SampleBackend& backend, const std::string& file) {
    // With exceptions off, parse gives a discarded value for broken JSON. That and the null of a
    // missing file both fail is_object, so callers need one test for either.
    const auto body = fixedStaticReply(backend.season(), backend.base(), file);
    return body ? nlohmann::json::parse(*body, nullptr, false) : nlohmann::json();
}

// An article of the news list ("news/<id>.html"), the page its link opens.
std::optional<std::string> articlePage(const SampleBackend& backend, const std::string& path) {
    const auto articles = listed(backend, "data/news.json");
    if (!articles.is_object() || !articles.contains("articoli")) return std::nullopt;
    // The path is rebuilt from each id and compared whole, so news/12.html matches id 12 while
    // news/012.html does not. An entry without an id counts as 0.
    for (const auto& article : articles["articoli"])
        if (path == "news/" + std::to_string(article.value("id", 0)) + ".html")
            return page(article.value("titolo", ""), article.value("cat", "") + " - " + article.value("subcat", ""),
                        "<p>" + siteEscaped(article.value("descrizione", "")) + "</p>");
    return std::nullopt;
}

// The video player's page ("video/player?<id>"): the video's picture with its
// play sign, as the player shows it before it starts, its title and length.
std::optional<std::string> videoPage(const SampleBackend& backend, const std::string& query) {
    for (int category = 1; category <= 3; ++category) {
        const auto videos = listed(backend, "data/videos-" + std::to_string(category) + ".json");
        // A list that cannot be read is passed over, so its videos are missing but those of the
        // other lists still open.
        if (!videos.is_object() || !videos.contains("data")) continue;
        // The whole query is the id, with no name before it: video/player?12 is compared as 12, so
        // any further parameter would stop the match.
        for (const auto& video : videos["data"])
            if (query == std::to_string(video.value("id", 0)))
                return page(
                    video.value("t", ""), video.value("de", ""),
                    "<p><img src=\"" + siteEscaped(video.value("imd", "")) + "\" alt=\"" + siteEscaped(video.value("t", "")) +
                        "\" style=\"width: 100%\"></p><p>Gli highlights della partita, " + siteEscaped(video.value("de", "")) +
                        ".</p><p>Durata " + siteEscaped(video.value("du", "")) + "</p>");
    }
    return std::nullopt;
}

} // namespace

// Works through the text once, byte by byte, so the ampersand of a replacement is not escaped
// again; calling it twice on a text would do so. Single quotes are left alone, so in an attribute
// a value must stand between double quotes. The bytes of accented UTF-8 letters pass unchanged, as
// none equals one of these four characters.
std::string siteEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Writes points the Italian way with the sign kept: 3 becomes +3.0 and then +3, -0.5 becomes -0,5,
// and 0 becomes +0. Just one decimal is kept, so 0.04 also reads +0.
std::string sitePoints(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    std::string out = text;
    // The .0 is cut while the mark is still a point, so this must come before the comma is put in.
    // The size test keeps size() - 2 from wrapping below zero.
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

// The order of the tests matters: the public pages return before any account is looked for, and a
// form's post returns before the session headers are read, because the web view sends it without
// them. Past the membership test further down, league and account are known to be set.
std::optional<test::Route> answerSitePage(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path) {
    auto html = [](std::string body, int status = 200) {
        return test::Route(status, {}, std::move(body), "text/html; charset=utf-8");
    };
    // The news' and the videos' pages are public, as their links are.
    if (path.rfind("news/", 0) == 0) {
        auto article = articlePage(backend, path);
        return article ? html(std::move(*article))
                       : html(page("Pagina non trovata", "", "<p>Questo articolo non esiste.</p>"), 404);
    }
    if (path == SitePages::termsPath) return html(termsPage());
    if (path == SitePages::privacyPath) return html(privacyPage());
    if (path == "video/player") {
        auto video = videoPage(backend, request.query);
        return video ? html(std::move(*video)) : html(page("Pagina non trovata", "", "<p>Questo video non esiste.</p>"), 404);
    }
    if (path == SiteForms::extraPointsPath || path == SiteForms::competitionPath || path == SiteForms::honoursPath) {
        // A form sent from the page: it names its league and carries the key of its page.
        if (request.method != "POST") return html(page("Pagina non trovata", "", "<p>Questa pagina non esiste.</p>"), 404);
        // The token in the body only picks the league. accountOf then checks the key against that
        // league's token, so a post whose league field was changed to another league's is answered
        // with 422 even though that league exists.
        const League* league = backend.leagueByToken(SiteForms::leagueOf(request.body));
        if (!league) return html(loginPage(), 403);
        auto& forms = backend.siteForms();
        const char* title = path == SiteForms::extraPointsPath ? "Punti extra"
                            : path == SiteForms::honoursPath   ? "Albo d'oro"
                                                               : "Modifica competizione";
        // The key names the account whose page carried the form: each form
        // changes the league's data as its administrator, so only one of them
        // (still in the league) may send it.
        const auto account = forms.accountOf(*league, request.body);
        if (!account) return html(page(title, league->name, siteNotice(SiteForms::refusedNotice)), 422);
        // Tested when the post arrives, not when the page was drawn, so a form opened by an
        // administrator who has since lost the role is refused.
        if (!sitePlaysIn(backend, *league, *account) || !backend.isAdministrator(*league, *account))
            return html(page(title, league->name, siteNotice(adminRefusalText, adminRefusalId)), 403);
        if (path == SiteForms::extraPointsPath) {
            // The send comes before the section is built, so the new entry is already in its
            // table. A refused post shows the same page with its notice and keeps nothing.
            const auto outcome = forms.sendExtraPoints(*league, request.body);
            return html(page(title, league->name, forms.extraPointsSection(*league, *account, outcome.notice)),
                        outcome.kept ? 200 : 422);
        }
        if (path == SiteForms::honoursPath) {
            const auto outcome = forms.sendHonoursNote(*league, request.body);
            return html(page(title, league->name,
                             honoursBody(backend, *league) + forms.honoursSection(*league, *account, outcome.notice)),
                        outcome.kept ? 200 : 422);
        }
        // Kept before competitionsBody runs, which reads the name back through competitionName, so
        // the heading already shows the new one.
        const auto outcome = forms.sendCompetitionName(*league, request.body);
        // A missing or unreadable id gives 0, and competitionsBody then shows the whole list.
        const int id = std::atoi(parseQuery(request.body)["competizione"].c_str());
        return html(page(title, league->name,
                         competitionsBody(backend, backend.season(), *league, id) +
                             forms.competitionSection(*league, *account, id, outcome.notice)),
                    outcome.kept ? 200 : 422);
    }
    if (path != "sito/v1_utente/login" && path != "sito" && path != "sito/") return std::nullopt;
    const auto query = parseQuery(request.query);
    const Season& season = backend.season();
    // 0 stands for no session. The user token is looked up only when the app_key header matches.
    const int account = request.header("app_key") == SampleBackend::apiKey
                            ? accounts::accountOfUserToken(backend.state(), request.header("user_token"))
                            : 0;
    if (!account) return html(loginPage());
    // The league's data only with the session of a user of that league: a
    // token of another league, or of none, is refused alike.
    const League* league = backend.leagueByToken(request.header("lega_token"));
    if (!league || !sitePlaysIn(backend, *league, account))
        return html(page("Lega non disponibile", "Fantacalcio",
                         "<p>Questa pagina è riservata a chi partecipa alla lega, e questo account non ne fa parte.</p>"),
                    403);
    // query is const, so it is read with at, which throws for a missing key; count guards it. A
    // missing code stays empty, matches no page and ends at the 404.
    const auto code = query.count("s") ? query.at("s") : std::string();
    int competitionId = 0;
    if (query.count("id")) competitionId = std::atoi(query.at("id").c_str());
    const std::string& name = league->name;
    if (code == "1") return html(rulesPage(*league));
    if (code == "18") return html(divisionsPage(backend, *league));
    if (code == "2")
        return html(page("Partecipanti", name, "<h2>Squadre e allenatori</h2>" + teamsTable(backend, *league, true, false)));
    if (code == "3") return html(page("Competizioni", name, competitionsBody(backend, season, *league, 0)));
    // The form is drawn for any member, with a key made for that member's account; the
    // administrator test comes when it is posted. The pages with codes 11 and 17 work the same
    // way.
    if (code == "5")
        return html(page("Modifica competizione", name,
                         competitionsBody(backend, season, *league, competitionId) +
                             backend.siteForms().competitionSection(*league, account, competitionId, "")));
    // Both codes show the same tables and differ only in title. Without an id, competitionId is 0
    // and all the competitions are listed.
    if (code == "6" || code == "7")
        return html(
            page(code == "6" ? "Calendario" : "Giornata", name, competitionsBody(backend, season, *league, competitionId)));
    if (code == "4")
        return html(page(
            "Mercati", name,
            "<p>I mercati della lega si seguono dalla sezione Mercati dell'app.</p>" + needsForm("L'apertura di un mercato")));
    if (code == "8") return html(page("Rose", name, "<h2>Squadre</h2>" + teamsTable(backend, *league, true, false)));
    if (code == "9")
        return html(page("Formazioni", name,
                         "<p>Le formazioni della " + std::to_string(Season::currentDay) +
                             "ª giornata si consegnano dall'app.</p>" + needsForm("La consegna della formazione")));
    if (code == "10") return html(page("Crediti", name, teamsTable(backend, *league, false, true)));
    if (code == "11") return html(page("Punti extra", name, backend.siteForms().extraPointsSection(*league, account, "")));
    if (code == "14")
        return html(page("Movimenti di mercato", name,
                         "<p>Acquisti e cessioni delle squadre della lega.</p>" + teamsTable(backend, *league, false, true)));
    if (code == "17")
        return html(
            page("Albo d'oro", name, honoursBody(backend, *league) + backend.siteForms().honoursSection(*league, account, "")));
    // Reached with a missing or unknown code, and only by a member of the league, whose name it
    // shows.
    return html(page("Pagina non trovata", name, "<p>Questa pagina non esiste.</p>"), 404);
}

} // namespace drovo::sample
