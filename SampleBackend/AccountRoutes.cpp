// The user's account: login, profile and its changes, registration checks.
#include "SampleBackend/SampleBackend.hpp"

#include "SampleBackend/Replies.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace account_routes_detail {

json userJson(const Call& call) {
    const auto edits = call.backend.state().get(json::json_pointer("/user"), json::object());
    return {{"id", Season::demoUserId},
            {"username", edits.value("username", std::string(SampleBackend::demoUsername))},
            {"email", edits.value("email", std::string("demo@example.org"))},
            {"confermato", 1},
            {"utente_token", SampleBackend::demoUserToken},
            {"squadra", edits.value("squadra", std::string("Demo FC"))},
            {"provincia", edits.value("provincia", std::string("RM"))},
            {"nascita", edits.value("nascita", std::string("1990"))},
            {"data_c", "2020-01-01"},
            {"data_m", "2021-01-01"},
            {"marketing", edits.value("marketing", 0)},
            {"social", json::array()}};
}

} // namespace account_routes_detail

// The profile reply: the user, the chat token and the user's leagues in the
// order (and visibility) the user chose.
json userProfileJson(const Call& call) {
    using namespace account_routes_detail;
    const auto order = call.backend.state().get(json::json_pointer("/leagueOrder"), json::object());
    json leagues = json::array();
    int position = 1;
    for (const auto& league : call.backend.season().leagues()) {
        const auto key = std::to_string(league.id);
        const auto chosen = order.value(key, json::object());
        leagues.push_back({{"id", league.id},
                           {"nome", league.name},
                           {"alias", league.alias},
                           {"ordine", chosen.value("ordine", position)},
                           {"ordine_comp", ""},
                           {"visibile", chosen.value("visibile", true)},
                           {"link", ""},
                           {"logo", "league-" + key + ".png"},
                           {"token", league.token},
                           {"id_squadra", league.userTeamId},
                           {"jwt", league.jwt},
                           {"tipo_lega", 0}});
        ++position;
    }
    for (const auto& joined : call.backend.state().get(json::json_pointer("/joinedLeagues"), json::array()))
        leagues.push_back(joined);
    return {{"utente", userJson(call)}, {"sendbird_token", SampleBackend::demoChatToken}, {"drovo", leagues}};
}

void addAccountRoutes(std::map<std::string, MainRoute>& routes) {
    routes["v1_utente/login"] = {Access::open, [](Call& call) {
        if (call.text("username") != SampleBackend::demoUsername || call.text("password") != SampleBackend::demoPassword)
            throw Refusal{"UT01", "Username o password non corretti"};
        call.signedIn = true;
        return userProfileJson(call);
    }, false, {"username", "password"}};
    routes["v1_utente/profilo"] = {Access::user, [](Call& call) { return userProfileJson(call); }};
    routes["v1_utente/ModificaProfilo"] = {Access::user, [](Call& call) {
        const auto team = call.text("squadra");
        if (team.empty()) throw Refusal{"UT10", "Il nome della squadra non può essere vuoto"};
        call.backend.state().change([&](json& doc) {
            doc["user"]["squadra"] = team;
            doc["user"]["provincia"] = call.text("provincia");
            doc["user"]["nascita"] = call.text("nascita");
        });
        return userProfileJson(call);
    }, true, {"id", "squadra", "provincia", "nascita"}};
    routes["v1_utente/ModificaMarketing"] = {Access::user, [](Call& call) {
        const auto value = call.number("marketing");
        if (!value || (*value != 0 && *value != 1)) throw Refusal{"UT11", "Valore non valido"};
        call.backend.state().change([&](json& doc) { doc["user"]["marketing"] = *value; });
        return userProfileJson(call);
    }, true, {"marketing"}};
    routes["v2_utente/modificaUsernameEmail"] = {Access::user, [](Call& call) {
        const auto username = call.text("username"), email = call.text("email");
        if (username.empty() || email.find('@') == std::string::npos)
            throw Refusal{"UT12", "Username o email non validi"};
        call.backend.state().change([&](json& doc) {
            doc["user"]["username"] = username;
            doc["user"]["pendingEmail"] = email;
        });
        return userProfileJson(call);
    }, true, {"username", "email"}};
    routes["v2_utente/aggiornaemail"] = {Access::user, [](Call& call) {
        const auto pending = call.backend.state().get(json::json_pointer("/user/pendingEmail"), "");
        if (call.text("code") != "123456" || pending != call.text("email"))
            throw Refusal{"UT13", "Codice non valido"};
        call.backend.state().change([&](json& doc) { doc["user"]["email"] = pending; });
        return json(true);
    }, true, {"email", "code"}};
    routes["v1_utente/modificaPassword"] = {Access::user, [](Call& call) {
        if (call.text("password") != SampleBackend::demoPassword)
            throw Refusal{"UT14", "La password attuale non è corretta"};
        // The demo's password stays the documented one: a change is acknowledged only.
        if (call.text("nuova_password").size() < 8) throw Refusal{"UT15", "La nuova password è troppo corta"};
        return userProfileJson(call);
    }, true, {"password", "nuova_password"}};
    routes["v1_utente/Elimina"] = {Access::user, [](Call&) -> json {
        throw Refusal{"UT20", "L'account dimostrativo non può essere eliminato"};
    }, true};
    routes["v1_utente/verificaUsername"] = {Access::open, [](Call& call) {
        return json(call.text("username") != SampleBackend::demoUsername);
    }, false, {"username"}};
    routes["v1_utente/verificaEmail"] = {Access::open, [](Call& call) {
        return json(call.text("email") != "demo@example.org");
    }, false, {"email"}};
    routes["v1_utente/registra"] = {Access::open, [](Call&) -> json {
        throw Refusal{"UT30", "Le registrazioni sono chiuse nella demo: accedi come demo"};
    }, true, {"username", "email", "password"}};
    routes["v1_utente/confermaregistrazione"] = {Access::open, [](Call&) -> json {
        throw Refusal{"UT31", "Codice di conferma non valido"};
    }, true, {"username", "codice"}};
    routes["v1_utente/reinviaemailregistrazione"] = {Access::user, [](Call&) { return json("Email inviata"); }};
    routes["v1_utente/recuperapassword"] = {Access::open, [](Call& call) {
        if (call.text("username_or_email").empty()) throw Refusal{"RQ02", "Dato mancante: username_or_email"};
        return json("Ti abbiamo inviato un'email con il codice");
    }};
    // Asked with GET: it refuses every code, so nothing is written.
    routes["v1_utente/resettaPassword"] = {Access::open, [](Call&) -> json {
        throw Refusal{"UT32", "Codice non valido"};
    }, false, {"username", "password", "codice"}};
}

} // namespace drovo::sample
