// The league's communications and documents, the inbox (messages, counts,
// read marks, settings), the administrators' activity log and push topics.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/Replies.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace communication_routes_detail {

// Builds the replies for a league's notices, papers and inbox anew at each request, from a few
// fixed entries joined with what the back-end's state holds under the league's id. Taking an entry
// down writes a mark that the list builders filter by, so fixed entries can be taken down like
// posted ones. Handlers that delete or mark an entry first look it up in the list the console is
// shown, and refuse before changing the state. Read marks and inbox settings belong to one account
// within a league, communications and documents to the league as a whole.
std::string key(const Call& call) { return std::to_string(call.league->id); }

// A communication's or document's time stamp, as its record carries it.
std::string recordDate(std::int64_t epochMilliseconds) { return utcDate(epochMilliseconds, "%Y-%m-%dT%H:%M:%S") + ".0000"; }

// "yyyyMMddHHmmss00", the list cursor's form of a record's time stamp.
std::string cursorOf(const std::string& recordDate) {
    // Keeps the digits and drops the separators: "2025-01-10T21:30:05.0000" becomes
    // "202501102130050000", whose first 14 digits give "2025011021300500". The width is fixed, so
    // comparing two cursors as text compares their times.
    std::string digits;
    for (char c : recordDate)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // The cut drops the fraction, so records of the same second share a cursor. A stamp with fewer
    // than 14 digits is taken whole, since substr from 0 does not throw.
    return digits.substr(0, 14) + "00";
}

// These entries are not in the state: they are made at each call and differ between leagues by id
// and name alone. Their dates come from the season's calendar, so a removal mark holding such a
// date still matches at the next call.
json baseCommunications(const Call& call) {
    // 86400000 is one day in milliseconds: the welcome is dated a week before matchday 1 starts,
    // and the market notice one day after the start of the matchday before the current one.
    const auto& season = call.backend.season();
    return json::array({
        {{"id_lega", call.league->id},
         {"titolo", "Benvenuti nella " + call.league->name},
         {"testo", "Il regolamento è nella sezione documenti. Buon campionato a tutti!"},
         {"data", recordDate(season.dayStart(1) - 7 * 86400000LL)},
         {"id_utente", Season::demoUserId},
         {"visibile", true},
         {"inviato", 1},
         {"autore", SampleBackend::demoUsername}},
        {{"id_lega", call.league->id},
         {"titolo", "Coppa: sorteggio fatto"},
         {"testo", "I quarti della coppa si giocano alla quarta giornata."},
         {"data", recordDate(season.dayStart(3))},
         {"id_utente", Season::demoUserId},
         {"visibile", true},
         {"inviato", 1},
         {"autore", SampleBackend::demoUsername}},
        {{"id_lega", call.league->id},
         {"titolo", "Mercato di gennaio"},
         {"testo", "Il mercato di riparazione apre dopo la diciannovesima giornata: crediti e rose nella sezione mercati."},
         {"data", recordDate(season.dayStart(Season::currentDay - 1) + 86400000LL)},
         {"id_utente", Season::demoUserId},
         {"visibile", true},
         {"inviato", 1},
         {"autore", SampleBackend::demoUsername}},
    });
}

// The list that the lista route pages through and that elimina checks against. A communication has
// no id of its own, so its "data" stamp does that work in the removal marks and in the lookup.
json communications(const Call& call) {
    auto list = baseCommunications(call);
    // The league's id is the last part of the pointer, and the empty array stands in for a league
    // that has posted nothing yet.
    for (const auto& c : call.backend.state().get(json::json_pointer("/communications/" + key(call)), json::array()))
        list.push_back(c);
    // Removals are applied after the two sources are joined, because a fixed entry has no record
    // in the state that could be erased.
    const auto removed = call.backend.state().get(json::json_pointer("/removedCommunications/" + key(call)), json::array());
    json out = json::array();
    // Stamps share one fixed-width form, year first, so the text comparison in the sort below puts
    // them in order of time. The sort is stable: entries with equal stamps keep their order, fixed
    // ones before posted ones.
    for (const auto& c : list)
        if (std::find(removed.begin(), removed.end(), c["data"]) == removed.end()) out.push_back(c);
    // Newest first.
    std::stable_sort(out.begin(), out.end(), [](const json& a, const json& b) { return a["data"] > b["data"]; });
    return out;
}

// The address a league's file is downloaded from.
std::string documentLink(const Call& call, const std::string& file) {
    // The "k" parameter lets the link open without session headers, since answerDocumentFile()
    // accepts the league's key in place of a membership. The name is encoded here and decoded
    // there, so a name with spaces or accents comes back unchanged.
    return "http://127.0.0.1:" + std::to_string(call.backend.server().port()) + "/docs/" + key(call) + "/" +
           linkPartEncoded(file) + "?k=" + call.backend.documentKey(call.league->id);
}

// A document is identified by "nome_allegato", not by its file name: the fixed paper "regolamento"
// links to "regolamento.pdf", while an uploaded one links to its name as it stands.
json documents(const Call& call) {
    json list = json::array({{{"id_lega", call.league->id},
                              {"titolo", "Regolamento"},
                              {"testo", "Il regolamento della stagione"},
                              {"nome_allegato", "regolamento"},
                              {"data", recordDate(call.backend.season().dayStart(1) - 10 * 86400000LL)},
                              {"formato", "pdf"},
                              {"id_utente", Season::demoUserId},
                              {"visibile", true},
                              {"link", documentLink(call, "regolamento.pdf")}},
                             {{"id_lega", call.league->id},
                              {"titolo", "Tabellone della coppa"},
                              {"testo", "Quarti, semifinali e finale con le giornate"},
                              {"nome_allegato", "tabellone-coppa"},
                              {"data", recordDate(call.backend.season().dayStart(3))},
                              {"formato", "pdf"},
                              {"id_utente", Season::demoUserId},
                              {"visibile", true},
                              {"link", documentLink(call, "tabellone-coppa.pdf")}}});
    // The links made anew: an older state's lack the key.
    for (auto d : call.backend.state().get(json::json_pointer("/documents/" + key(call)), json::array())) {
        // The loop works on copies, so the fresh link goes into the reply and the stored record
        // keeps its old one.
        d["link"] = documentLink(call, d.value("nome_allegato", ""));
        list.push_back(d);
    }
    // The marks hold attachment names. The set route takes a name out of them again when a file is
    // uploaded under it.
    const auto removed = call.backend.state().get(json::json_pointer("/removedDocuments/" + key(call)), json::array());
    json out = json::array();
    for (const auto& d : list)
        if (std::find(removed.begin(), removed.end(), d["nome_allegato"]) == removed.end()) out.push_back(d);
    // Unlike the communications, the documents are not sorted: the fixed papers come first, then
    // the uploads in the order they were stored.
    return out;
}

// The block sent along with each inbox message. The league, the user's team and the user are
// filled in; the remaining fields have the same values for every message.
json meta(const Call& call) {
    return {{"IdLega", call.league->id},
            {"IdSquadra", call.league->userTeamId},
            {"IdUtente", Season::demoUserId},
            {"IdMercato", ""},
            {"IdCompetizione", 0},
            {"IdScambio", ""},
            {"IdTornata", ""},
            {"IdAsta", ""},
            {"IdBusta", ""},
            {"IdCalciatori", ""},
            {"TipoMercato", 0},
            {"Division", "A"}};
}

// The messages themselves are fixed and just their "Letto" flag varies. The list, the unread count
// and the check before a message is marked all go through here, so they agree on what exists and
// what is read.
json announcements(const Call& call) {
    // The account's own marks: another coach of the league reads his messages himself.
    const auto& state = call.backend.state();
    auto read = accounts::leagueSetting(state, "read", call.league->id, call.account, json::array());
    // The search below needs a list of keys, so a setting of another type counts as nothing read.
    if (!read.is_array()) read = json::array();
    // Comparing with true, rather than converting, makes a stored value of another type count as
    // false instead of throwing.
    const bool allRead = accounts::leagueSetting(state, "allRead", call.league->id, call.account, false) == true;
    const auto& season = call.backend.season();
    struct Seed {
        const char* key;
        int type;
        const char* message;
        int day;
    };
    // The days follow currentDay, so the last two messages stay recent when the season's current
    // matchday is moved.
    const Seed seeds[] = {{"msg-1", 2, "Benvenuto nella lega!", 1},
                          {"msg-2", 3, "La tua squadra ha vinto la giornata", Season::currentDay - 1},
                          {"msg-3", 2, "La coppa riprende alla prossima giornata", Season::currentDay - 2}};
    json out = json::array();
    // The dates as the server writes them, with ten-thousandths of a second.
    for (const auto& s : seeds) {
        // The league's id goes in front, so that the same message has a different key in each
        // league: "msg-1" of league 12 is "12-msg-1".
        const std::string k = key(call) + "-" + s.key;
        // The account's "allRead" flag outweighs the single marks, and nothing in these routes
        // sets it back to false.
        const bool isRead = allRead || std::find(read.begin(), read.end(), k) != read.end();
        out.push_back({{"IdLega", call.league->id},
                       {"IdUtente", Season::demoUserId},
                       {"Data", isoDate(season.dayStart(s.day)) + ".0000"},
                       {"Tipo", s.type},
                       {"Letto", isRead ? 1 : 0},
                       {"Key", k},
                       {"_messaggio", s.message},
                       {"_meta", ""},
                       {"Meta", meta(call)},
                       {"Messaggio", s.message}});
    }
    return out;
}

} // namespace communication_routes_detail

// Serves the addresses made by documentLink(). No value means the path is not a document's or the
// file does not exist, which leaves the answer to the caller; a 403 means the league's papers are
// closed to this request. The right is checked before the file is looked up, so a stranger gets
// the same 403 whether or not the file exists.
std::optional<test::Route> answerDocumentFile(SampleBackend& backend, const std::string& path,
                                              const test::RecordedRequest& request) {
    // "docs/<league>/<file>"
    const std::string prefix = "docs/";
    // With a start position of 0, rfind tests the beginning of the path and does not search
    // further.
    if (path.rfind(prefix, 0) != 0) return std::nullopt;
    const auto rest = path.substr(prefix.size());
    // The first slash ends the league's id. For "docs/12/regolamento.pdf" the league is "12" and
    // the file "regolamento.pdf".
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto league = rest.substr(0, slash);
    std::string file;
    // The name is passed through the query parser as the value of a made-up parameter "f", to undo
    // the encoding that documentLink() gave it.
    for (const auto& [name, value] : parseQuery("f=" + rest.substr(slash + 1))) file = value;
    // At most nine digits keep the id within an int (999999999 at the highest), so the std::stoi
    // below cannot throw. Digits alone also keep the id a single step of the JSON pointer used for
    // the stored files.
    if (league.empty() || league.size() > 9 || file.empty() || league.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The league's key, else a member's session with the league's token.
    const auto query = parseQuery(request.query);
    const auto given = query.count("k") ? query.at("k") : std::string();
    // The caller's own membership: a league's token is no secret, whoever's session sends it.
    const League* byToken = backend.leagueByToken(request.header("lega_token"));
    // Account 0 stands for a user token that belongs to nobody, and is turned away in the next
    // line.
    const int account = accounts::accountOfUserToken(backend.state(), request.header("user_token"));
    // All of these must hold: the token names a league, it is the league in the path, and the
    // caller's account is a member of it. A token of another league does not open this one's
    // papers.
    const bool member = byToken && std::to_string(byToken->id) == league && account != 0 && backend.isMember(*byToken, account);
    // Membership or the key is enough by itself, so a plain link works without headers and a
    // console with a session works without the key.
    if (!member && !accounts::sameText(given, backend.documentKey(std::stoi(league))))
        return test::Route(403, {}, "Documento riservato ai membri della lega", "text/plain; charset=utf-8");
    // Uploads are looked up first, so a file uploaded as "regolamento.pdf" is served in place of
    // the fixed paper of that name.
    const auto stored = backend.state().get(json::json_pointer("/documentFiles/" + league), json::object());
    if (stored.is_object() && stored.contains(file) && stored[file].is_string()) {
        // The set route keeps the bytes in base64. Text that does not decode is answered as a file
        // that does not exist.
        auto bytes = fromBase64(stored[file].get<std::string>());
        if (!bytes) return std::nullopt;
        return test::Route(200, {}, std::move(*bytes), "application/octet-stream");
    }
    // The league's own papers, as the demo's small PDF files.
    for (const char* builtIn : {"regolamento.pdf", "tabellone-coppa.pdf"})
        if (file == builtIn)
            return test::Route(
                200, {}, "%PDF-1.4\n% " + file + "\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n",
                "application/pdf");
    return std::nullopt;
}

// Adds the routes by path. The handlers throw their Refusal before they call change(), so a
// refused request leaves the state as it was. The administrators' guard comes at the end because
// it works on routes that are already in the map.
void addCommunicationRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace communication_routes_detail;
    routes["v1_legaComunicazioni/lista"] = {
        Access::league, [](Call& call) {
            // The cursor asks for records strictly older than itself: "2025011021300500" lets
            // through one of 21:30:04 that day, but not one of 21:30:05. An empty cursor, or the
            // 1970 one, sets no limit.
            const auto cursor = call.text("data");
            json coms = json::array();
            for (const auto& c : communications(call))
                if (cursor.empty() || cursor == "1970010100000000" || cursorOf(c["data"].get<std::string>()) < cursor)
                    coms.push_back(c);
            // "last_data" is the 1970 cursor, which the filter above reads as no limit, so a
            // console that sends it back gets the whole list again.
            return json{{"coms", coms}, {"last_data", "1970010100000000"}};
        }};
    routes["v1_legaComunicazioni/inserisci"] = {
        Access::league,
        [](Call& call) {
            const auto title = call.text("titolo"), text = call.text("testo");
            if (title.empty() || text.empty()) throw Refusal{"CM01", "Titolo e testo sono obbligatori"};
            // The first post of a league needs no preparation: nlohmann::json turns a missing
            // entry into an object on [] and into an array on push_back.
            call.backend.state().change([&](json& doc) {
                doc["communications"][key(call)].push_back({{"id_lega", call.league->id},
                                                            {"titolo", title},
                                                            {"testo", text},
                                                            {"data", recordDate(call.now())},
                                                            {"id_utente", Season::demoUserId},
                                                            {"visibile", call.body.value("visibile", true)},
                                                            {"inviato", 1},
                                                            {"autore", SampleBackend::demoUsername}});
            });
            return json(true);
        },
        true,
        {"titolo", "testo"}};
    routes["v1_legaComunicazioni/elimina"] = {
        Access::league,
        [](Call& call) {
            // This is the record's full stamp, as the list sends it in "data", not the shorter
            // cursor form.
            const auto date = call.text("data");
            const auto list = communications(call);
            // The list already leaves out what was taken down, so a second removal of the same
            // communication is refused.
            if (std::none_of(list.begin(), list.end(), [&](const json& c) { return c["data"] == date; }))
                throw Refusal{"CM02", "Comunicazione non trovata"};
            // The posted record itself stays under "communications", where the activity log still
            // finds it.
            call.backend.state().change([&](json& doc) { doc["removedCommunications"][key(call)].push_back(date); });
            return json(true);
        },
        true,
        {"data"}};
    routes["v1_legaDocumenti/lista"] = {Access::league, [](Call& call) {
                                            return json{{"docs", documents(call)}, {"last_data", "1970010100000000"}};
                                        }};
    routes["v1_legaDocumenti/set"] = {
        Access::league,
        [](Call& call) {
            const auto name = call.text("nome_allegato"), format = call.text("formato");
            // The name becomes the last part of the download link and the key of the stored bytes,
            // so it may not be empty or hold a slash or "..".
            if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
                throw Refusal{"DO01", "Nome dell'allegato non valido"};
            // The file part's bytes, kept for the download.
            const test::RecordedRequest::FormPart* file = nullptr;
            // A form field called "file" but without a file name is not an upload and is passed
            // over. If several parts qualify, the last one is used.
            for (const auto& part : call.request.form)
                if (part.name == "file" && !part.filename.empty()) file = &part;
            if (!file) throw Refusal{"RQ02", "Dato mancante: file"};
            // The record, the removal mark and the bytes are written in a single change, so the
            // list does not name an upload whose bytes are not stored yet.
            call.backend.state().change([&](json& doc) {
                // A new upload of the same name takes the place of the old one.
                auto& mine = doc["documents"][key(call)];
                // For the league's first upload the entry is still null, and there is nothing to
                // erase.
                if (mine.is_array())
                    mine.erase(std::remove_if(mine.begin(), mine.end(),
                                              [&](const json& d) { return d.value("nome_allegato", "") == name; }),
                               mine.end());
                // Without this, a name that was once removed would stay hidden by documents() even
                // after a new upload. The reference "mine" stays good while keys are added,
                // because the objects of nlohmann::json are std::map by default.
                auto& removed = doc["removedDocuments"][key(call)];
                if (removed.is_array()) removed.erase(std::remove(removed.begin(), removed.end(), json(name)), removed.end());
                mine.push_back({{"id_lega", call.league->id},
                                {"titolo", call.text("titolo")},
                                {"testo", call.text("testo")},
                                {"nome_allegato", name},
                                {"data", recordDate(call.now())},
                                {"formato", format},
                                {"id_utente", Season::demoUserId},
                                {"visibile", true},
                                {"link", documentLink(call, name)}});
                // JSON text cannot carry arbitrary bytes, hence the base64. Assigning by name
                // replaces the bytes of an earlier upload.
                doc["documentFiles"][key(call)][name] = base64(file->content);
            });
            return json(true);
        },
        true,
        {"titolo", "nome_allegato", "formato"}};
    routes["v1_legaDocumenti/elimina"] = {
        Access::league,
        [](Call& call) {
            const auto name = call.text("nome_allegato");
            const auto list = documents(call);
            if (std::none_of(list.begin(), list.end(), [&](const json& d) { return d["nome_allegato"] == name; }))
                throw Refusal{"DO02", "Documento non trovato"};
            // Just the name is marked. The record and its bytes stay in the state until an upload
            // of the same name replaces them.
            call.backend.state().change([&](json& doc) { doc["removedDocuments"][key(call)].push_back(name); });
            return json(true);
        },
        true,
        {"nome_allegato"}};
    // Counts for each league the account belongs to, not just for the league the call was made in.
    routes["v1_messaggi/conta"] = {
        Access::league, [](Call& call) {
            json out = json::array();
            for (const auto& league : call.backend.season().leagues()) {
                if (!call.backend.isMember(league, call.account)) continue;
                // announcements() takes its league from the call, so the call is rebuilt around
                // the league being counted, with the same account and thus that account's own read
                // marks.
                Call other{call.request, call.backend, call.query, call.body, &league, true, call.account, call.opened, nullptr};
                int unread = 0;
                for (const auto& a : announcements(other)) unread += a["Letto"] == 0 ? 1 : 0;
                out.push_back(
                    {{"IdLega", league.id}, {"IdUtente", Season::demoUserId}, {"Conta", unread}, {"Data", isoDate(call.now())}});
            }
            return out;
        }};
    routes["v1_messaggi/lista"] = {Access::league, [](Call& call) { return announcements(call); }};
    routes["v1_messaggi/Leggi"] = {Access::league,
                                   [](Call& call) {
                                       // A PUT marks the whole inbox with one flag and needs no
                                       // key; the other methods mark the single message named by
                                       // "key".
                                       if (call.request.method == "PUT") {
                                           call.backend.state().change([&](json& doc) {
                                               accounts::leagueSettingIn(doc, "allRead", call.league->id, call.account) = true;
                                           });
                                           return json(true);
                                       }
                                       const auto k = call.text("key");
                                       const auto list = announcements(call);
                                       // Keys start with the league's id, so a key taken from
                                       // another league's inbox is not found here and is refused.
                                       if (std::none_of(list.begin(), list.end(), [&](const json& a) { return a["Key"] == k; }))
                                           throw Refusal{"MS01", "Messaggio non trovato"};
                                       call.backend.state().change([&](json& doc) {
                                           auto& marks = accounts::leagueSettingIn(doc, "read", call.league->id, call.account);
                                           if (!marks.is_array()) marks = json::array();
                                           // Marking a message twice adds its key twice, which
                                           // makes no difference to the search in announcements().
                                           marks.push_back(k);
                                       });
                                       return json(true);
                                   },
                                   true};
    // The six categories of the inbox, each 1 when its messages come, 0 when muted.
    routes["v1_messaggi/config"] = {
        Access::league, [](Call& call) {
            static const char* const categories[] = {"AdminLega", "KX", "SupLega", "Squadra", "Lega", "Reminder"};
            // A POST stores the settings; other methods read them.
            if (call.request.method == "POST") {
                if (!call.body.is_object()) throw Refusal{"RQ02", "Dato mancante: impostazioni"};
                // The six are checked before the first is stored, so a body with one missing or
                // out of range leaves the earlier settings whole.
                for (const char* c : categories)
                    if (!call.body.contains(c) || !call.body[c].is_number_integer() || call.body[c] < 0 || call.body[c] > 1)
                        throw Refusal{"RQ02", std::string("Dato mancante: ") + c};
                call.backend.state().change([&](json& doc) {
                    auto& mine = accounts::leagueSettingIn(doc, "inboxSettings", call.league->id, call.account);
                    if (!mine.is_object()) mine = json::object();
                    // The categories are copied by name, so other fields of the body do not reach
                    // the state.
                    for (const char* c : categories) mine[c] = call.body[c];
                });
                return json(true);
            }
            auto chosen =
                accounts::leagueSetting(call.backend.state(), "inboxSettings", call.league->id, call.account, json::object());
            if (!chosen.is_object()) chosen = json::object();
            json settings = {{"IdUtente", Season::demoUserId}, {"IdLega", call.league->id}, {"Data", isoDate(call.now())}};
            // A category without a stored integer counts as 1: with just "Lega" stored as 0, the
            // reply mutes "Lega" and leaves the other five on.
            for (const char* c : categories) {
                const auto value = chosen.value(c, json(1));
                settings[c] = value.is_number_integer() ? value.get<int>() : 1;
            }
            return settings;
        }};
    routes["v1_legadiario/lista"] = {
        Access::league, [](Call& call) {
            json out = json::array();
            const auto& season = call.backend.season();
            // The log has a calculation for matchdays 1, 5, 9 and so on, as long as they come
            // before the current one, each dated the day after its matchday starts.
            for (int day = 1; day < Season::currentDay; day += 4) {
                out.push_back({{"idl", call.league->id},
                               {"idu", Season::demoUserId},
                               {"ida", Season::demoUserId},
                               {"m", "Calcolo della giornata"},
                               {"dy", isoDate(season.dayStart(day) + 86400000).substr(0, 10)},
                               {"o", "21:00"},
                               {"nc", call.league->competitions.empty() ? std::string() : call.league->competitions.front().name},
                               {"na", SampleBackend::demoUsername},
                               {"g", day}});
            }
            // A post is dated by its record's day and time ("YYYY-MM-DDTHH:MM:SS.0000").
            for (const auto& c : call.backend.state().get(json::json_pointer("/communications/" + key(call)), json::array())) {
                // From "2025-01-10T21:30:05.0000" the day is "2025-01-10" and the time "21:30".
                // The length test matters because substr throws when its start lies past the end,
                // as it would for a record without a date.
                const auto posted = c.value("data", std::string());
                out.push_back({{"idl", call.league->id},
                               {"idu", Season::demoUserId},
                               {"ida", Season::demoUserId},
                               {"m", "Comunicazione pubblicata: " + c.value("titolo", std::string())},
                               {"dy", posted.substr(0, 10)},
                               {"o", posted.size() >= 16 ? posted.substr(11, 5) : std::string()},
                               {"na", SampleBackend::demoUsername},
                               {"g", Season::currentDay}});
            }
            // The calculations come first and the posts after them, without sorting by date. Posts
            // are read straight from the state, so one that was taken down is still in the log.
            return out;
        }};
    // Outside the envelope: the push service's own reply.
    routes["v1_notification/topics"] = {
        Access::user, [](Call& call) {
            // One topic for each league the account is a member of. The date is worked out as a
            // double, so the milliseconds survive as a fraction of a second.
            json topics = json::array();
            for (const auto& league : call.backend.season().leagues())
                if (call.backend.isMember(league, call.account))
                    topics.push_back({{"identifier", "lega_" + std::to_string(league.id)},
                                      {"date", static_cast<double>(call.now()) / 1000 - 978307200}});
            return json{{"details", {{"topics", topics}}}};
        }};
    // This has to follow the assignment above, which would otherwise replace the route together
    // with the flag.
    routes["v1_notification/topics"].bare = true;
    // The league's communications and documents are published and taken down by its administrators.
    guardAdministratorRoutes(routes, {"v1_legaComunicazioni/inserisci", "v1_legaComunicazioni/elimina", "v1_legaDocumenti/set",
                                      "v1_legaDocumenti/elimina"});
}

} // namespace drovo::sample
