/*
 * Checks, keeps and draws the three forms of a league's site pages, all in memory. A section
 * method writes a form with a key from formKey in a hidden field; the post brings it back, and the
 * matching send method has accountOf recompute it before judging any other field. A valid post
 * goes into kept_, names_ or notes_, which mutex_ guards, and is read back through extraPoints,
 * competitionName or honoursNote. The keys depend on secret_, drawn once per object, so a
 * SiteForms must outlive the pages that carry its keys.
 */
#include "SampleBackend/SiteForms.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "SampleBackend/Honours.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/SitePages.hpp"

namespace drovo::sample {

namespace site_forms_detail {

// The swap must come before parseQuery, while a typed plus is still the three characters %2B:
// a+b%2Bc goes on as a b%2Bc. The body is taken by value because it is changed in place.
std::map<std::string, std::string> siteFormsFields(std::string body) {
    // Form encoding writes a space as "+" (a plus sign itself comes as %2B).
    for (char& c : body)
        if (c == '+') c = ' ';
    return parseQuery(body);
}

// These limits count bytes of the std::string. A reason past its limit is cut, while a name or
// note past its own is refused.
constexpr std::size_t siteFormsMaxReason = 120;
constexpr std::size_t siteFormsMaxName = 60;
constexpr std::size_t siteFormsMaxNote = 200;

// The hidden fields that tie a form to its league and to the account its page was shown to.
std::string siteFormsLeagueFields(const std::string& token, const std::string& key) {
    // The key goes in unescaped because formKey writes only digits, hyphens and the letters a to
    // f; the token is escaped, as nothing here limits its characters.
    return "<input type=\"hidden\" name=\"lega\" value=\"" + siteEscaped(token) +
           "\"><input type=\"hidden\" name=\"chiave\" value=\"" + key + "\">";
}
// Counts the extra points of all leagues together, since kept_ is one list from which no entry is
// removed.
constexpr std::size_t siteFormsMaxKept = 500;

std::string siteFormsTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// The league's competitions the hall of fame keeps (a battle royale runs for the first time this season).
bool siteFormsArchived(const Competition& competition) { return competition.type != 3; }

} // namespace site_forms_detail

SiteForms::SiteForms() {
    // A key of this run of the back-end: forms of an earlier run are refused.
    unsigned char bytes[32];
    // RAND_bytes returns 1 on success. Any other result stops the process, since keys made from
    // unfilled bytes could be guessed.
    if (RAND_bytes(bytes, sizeof bytes) != 1) std::abort();
    secret_.assign(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The line break keeps token and account apart in the marked text: without it, token a1 with
// account 2 and token a with account 12 would both give a12. The same pair gives the same key
// while the object lives, so accountOf can rebuild it and no key is stored.
std::string SiteForms::formKey(const std::string& leagueToken, int account) const {
    // The account in the clear, so that a post names whose page it came from;
    // the mark over both is what only this back-end can make.
    const std::string marked = leagueToken + "\n" + std::to_string(account);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()), reinterpret_cast<const unsigned char*>(marked.data()),
         marked.size(), mac, &length);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = std::to_string(account) + "-";
    // SHA-256 gives 32 bytes, so the loop adds 64 hex digits: a byte 0xa7 becomes a7, high half
    // first. For account 7 the whole key is 7- and 64 digits, 66 characters.
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[mac[i] >> 4];
        out += hex[mac[i] & 15];
    }
    return out;
}

std::string SiteForms::leagueOf(const std::string& body) {
    auto fields = site_forms_detail::siteFormsFields(body);
    return fields["lega"];
}

std::optional<int> SiteForms::accountOf(const League& league, const std::string& body) const {
    auto fields = site_forms_detail::siteFormsFields(body);
    const std::string& given = fields["chiave"];
    const auto dash = given.find('-');
    // One to nine digits must stand before the hyphen, so the largest account, 999999999, still
    // fits an int. A hyphen in first place also shuts out negative accounts.
    if (dash == 0 || dash == std::string::npos || dash > 9) return std::nullopt;
    for (std::size_t i = 0; i < dash; ++i)
        if (given[i] < '0' || given[i] > '9') return std::nullopt;
    const int account = std::atoi(given.substr(0, dash).c_str());
    if (account <= 0) return std::nullopt;
    // The key is made anew for the account it claims and compared whole. That also refuses other
    // spellings: 07- reads as account 7, but the expected key starts with 7- and is one character
    // shorter.
    const std::string expected = formKey(league.token, account);
    // The sizes must match first, since CRYPTO_memcmp reads the same number of bytes from both.
    // Its time does not depend on where they differ, so the delay does not show how much of a key
    // was right.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    return account;
}

SiteForms::Outcome SiteForms::sendExtraPoints(const League& league, const std::string& body) {
    using namespace site_forms_detail;
    auto fields = siteFormsFields(body);
    if (!accountOf(league, body)) return {refusedNotice, false};
    ExtraPoints entry;
    const std::string& team = fields["squadra"];
    entry.teamId = std::atoi(team.c_str());
    // An empty field needs its own test because atoi turns it into 0, the same as text that is no
    // number.
    if (team.empty() || !league.team(entry.teamId)) return {"Scegli una squadra della lega.", false};
    // A decimal comma becomes a point for strtod: 3,5 is read as 3.5.
    std::string points = fields["punti"];
    for (char& c : points)
        if (c == ',') c = '.';
    char* end = nullptr;
    entry.points = std::strtod(points.c_str(), &end);
    // strtod must have used the whole text, so 3x is refused. It also accepts nan and inf;
    // isfinite is needed because a comparison with NaN is false and would pass the range test.
    // Both -100 and 100 are allowed.
    if (points.empty() || !end || *end != 0 || !std::isfinite(entry.points) || std::fabs(entry.points) > 100)
        return {"I punti devono essere un numero tra -100 e 100.", false};
    entry.reason = fields["motivo"].substr(0, siteFormsMaxReason);
    if (entry.reason.empty()) return {"Scrivi il motivo dei punti extra.", false};
    std::lock_guard lock(mutex_);
    // Counted under the same lock as the append, so two posts at once cannot both take the last
    // place.
    if (kept_.size() >= siteFormsMaxKept) return {"Sono stati assegnati troppi punti extra in questa sessione.", false};
    kept_.emplace_back(league.token, entry);
    return {"Punti extra assegnati: " + sitePoints(entry.points) + " a " + league.team(entry.teamId)->name + ".", true};
}

// Returns copies, so the caller can go through them without the lock while another post adds to
// kept_.
std::vector<SiteForms::ExtraPoints> SiteForms::extraPoints(const std::string& leagueToken) const {
    std::lock_guard lock(mutex_);
    std::vector<ExtraPoints> out;
    for (const auto& [token, entry] : kept_)
        if (token == leagueToken) out.push_back(entry);
    return out;
}

std::string SiteForms::extraPointsSection(const League& league, int account, const std::string& notice) const {
    using namespace site_forms_detail;
    std::string body = "<p>Bonus e penalizzazioni assegnati alle squadre nelle competizioni.</p>";
    if (!notice.empty()) body += "<p class=\"nota\" id=\"esito\">" + siteEscaped(notice) + "</p>";
    // extraPoints takes mutex_ itself. This method must not hold it here, because a std::mutex
    // cannot be locked twice by one thread.
    const auto kept = extraPoints(league.token);
    body += "<h2>Assegnati</h2>";
    if (kept.empty()) body += "<p>Nessun punto extra assegnato.</p>";
    else {
        body += "<table><tr><th>Squadra</th><th>Motivo</th><th>Punti</th></tr>";
        for (const auto& entry : kept) {
            const auto* team = league.team(entry.teamId);
            body += "<tr><td>" + siteEscaped(team ? team->name : std::string("?")) + "</td><td>" + siteEscaped(entry.reason) +
                    "</td><td class=\"punti " + (entry.points >= 0 ? "bonus" : "malus") + "\">" + sitePoints(entry.points) +
                    "</td></tr>";
        }
        body += "</table>";
    }
    body += "<h2>Assegna punti extra</h2><form method=\"post\" action=\"/" + std::string(extraPointsPath) + "\">";
    body += siteFormsLeagueFields(league.token, formKey(league.token, account));
    body += "<p>Squadra <select name=\"squadra\">";
    for (const auto& team : league.teams)
        body += "<option value=\"" + std::to_string(team.id) + "\">" + siteEscaped(team.name) + "</option>";
    body += "</select></p><p>Punti <input name=\"punti\" placeholder=\"Punti\" value=\"\"></p>";
    body += "<p>Motivo <input name=\"motivo\" placeholder=\"Motivo\" value=\"\"></p>";
    body += "<p><button type=\"submit\">Assegna</button></p></form>";
    return body;
}

SiteForms::Outcome SiteForms::sendCompetitionName(const League& league, const std::string& body) {
    using namespace site_forms_detail;
    auto fields = siteFormsFields(body);
    if (!accountOf(league, body)) return {refusedNotice, false};
    const int id = std::atoi(fields["competizione"].c_str());
    if (!league.competition(id)) return {"Questa competizione non è della lega.", false};
    std::string name = fields["nome"];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // Tested after trimming, so a name of spaces alone is refused and a kept name cannot be
    // emptied again, only replaced.
    if (name.empty() || name.size() > siteFormsMaxName) return {"Il nome deve avere da 1 a 60 caratteri.", false};
    std::lock_guard lock(mutex_);
    names_[{league.token, id}] = name;
    return {"Nome salvato: " + name + ".", true};
}

std::optional<std::string> SiteForms::competitionName(const std::string& leagueToken, int competitionId) const {
    std::lock_guard lock(mutex_);
    auto found = names_.find({leagueToken, competitionId});
    if (found == names_.end()) return std::nullopt;
    return found->second;
}

std::string SiteForms::competitionSection(const League& league, int account, int competitionId, const std::string& notice) const {
    using namespace site_forms_detail;
    const auto* competition = league.competition(competitionId);
    // A competition outside the league gives no section at all, so the page around it shows
    // without a form.
    if (!competition) return {};
    const std::string current = competitionName(league.token, competitionId).value_or(competition->name);
    std::string body;
    if (!notice.empty()) body += "<p class=\"nota\" id=\"esito\">" + siteEscaped(notice) + "</p>";
    body += "<h2>Modifica</h2><form method=\"post\" action=\"/" + std::string(competitionPath) + "\">";
    body += siteFormsLeagueFields(league.token, formKey(league.token, account));
    body += "<input type=\"hidden\" name=\"competizione\" value=\"" + std::to_string(competitionId) + "\">";
    body += "<p>Nome <input name=\"nome\" placeholder=\"Nome\" value=\"" + siteEscaped(current) + "\"></p>";
    body += "<p><button type=\"submit\">Salva</button></p></form>";
    return body;
}

SiteForms::Outcome SiteForms::sendHonoursNote(const League& league, const std::string& body) {
    using namespace site_forms_detail;
    auto fields = siteFormsFields(body);
    if (!accountOf(league, body)) return {refusedNotice, false};
    const int seasonId = std::atoi(fields["stagione"].c_str());
    const PastSeason* season = nullptr;
    for (const auto& past : pastSeasons())
        if (past.id == seasonId) season = &past;
    if (!season) return {"Scegli una stagione passata della lega.", false};
    const auto* competition = league.competition(std::atoi(fields["competizione"].c_str()));
    // The same filter as the form's list in honoursSection; the two must agree, or the form would
    // offer choices that are refused here.
    if (!competition || !siteFormsArchived(*competition)) return {"Scegli una competizione dell'albo.", false};
    const std::string note = siteFormsTrimmed(fields["nota"]);
    if (note.empty() || note.size() > siteFormsMaxNote) return {"La nota deve avere da 1 a 200 caratteri.", false};
    std::lock_guard lock(mutex_);
    // Kept under the id archivedCompetitionId gives for that season, not the posted one, so
    // honoursNote finds it only when asked with that same id. A second note for the same key
    // replaces the first.
    notes_[{league.token, season->id, archivedCompetitionId(*competition, season->id)}] = note;
    return {"Nota salvata per " + competition->name + " " + season->label + ".", true};
}

std::optional<std::string> SiteForms::honoursNote(const std::string& leagueToken, int seasonId, int competitionId) const {
    std::lock_guard lock(mutex_);
    auto found = notes_.find({leagueToken, seasonId, competitionId});
    if (found == notes_.end()) return std::nullopt;
    return found->second;
}

std::string SiteForms::honoursSection(const League& league, int account, const std::string& notice) const {
    using namespace site_forms_detail;
    std::string body;
    if (!notice.empty()) body += "<p class=\"nota\" id=\"esito\">" + siteEscaped(notice) + "</p>";
    body += "<h2>Aggiungi una nota all'albo</h2><p>La nota compare sotto il nome della competizione, nella stagione scelta.</p>";
    body += "<form method=\"post\" action=\"/" + std::string(honoursPath) + "\">";
    body += siteFormsLeagueFields(league.token, formKey(league.token, account));
    body += "<p>Stagione <select name=\"stagione\">";
    for (const auto& past : pastSeasons())
        body += "<option value=\"" + std::to_string(past.id) + "\">" + siteEscaped(past.label) + "</option>";
    body += "</select></p><p>Competizione <select name=\"competizione\">";
    for (const auto& competition : league.competitions)
        if (siteFormsArchived(competition))
            body += "<option value=\"" + std::to_string(competition.id) + "\">" + siteEscaped(competition.name) + "</option>";
    body += "</select></p><p>Nota <input name=\"nota\" placeholder=\"Nota\" value=\"\"></p>";
    body += "<p><button type=\"submit\">Salva</button></p></form>";
    return body;
}

} // namespace drovo::sample
