// The user's account: login, profile and its changes, registration checks.
#include "SampleBackend/SampleBackend.hpp"

#include <cctype>
#include <cstdio>
#include <random>

#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/Replies.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace account_routes_detail {

constexpr const char* demoEmail = "demo@example.org";
// The code every confirmation and password reset of the demo takes.
constexpr const char* confirmationCode = "123456";


json userJson(const Call& call) {
    const auto edits = call.backend.state().get(json::json_pointer("/user"), json::object());
    return {{"id", Season::demoUserId},
            {"username", edits.value("username", std::string(SampleBackend::demoUsername))},
            {"email", edits.value("email", std::string(demoEmail))},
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

// A registered account by username or email; null when there is none.
json accountNamed(const Call& call, const std::string& who) {
    if (who.empty()) return nullptr;
    for (const auto& a : call.backend.state().get(json::json_pointer("/accounts"), json::array()))
        if (a.value("username", "") == who || a.value("email", "") == who) return a;
    return nullptr;
}

json accountUserJson(const json& account) {
    return {{"id", Season::demoUserId}, {"username", account.value("username", "")},
            {"email", account.value("email", "")}, {"confermato", account.value("confermato", false) ? 1 : 0},
            {"utente_token", SampleBackend::demoUserToken}, {"squadra", account.value("squadra", "")},
            {"provincia", account.value("provincia", "")}, {"nascita", account.value("nascita", "")},
            {"data_c", "2020-01-01"}, {"data_m", "2021-01-01"}, {"marketing", 0}, {"social", json::array()}};
}

// The demo has one seat: an account that signs in plays it under its own name.
void takeSeat(const Call& call, const json& account) {
    call.backend.state().change([&](json& doc) {
        doc["user"]["username"] = account.value("username", "");
        doc["user"]["email"] = account.value("email", "");
    });
}

// A new account's own confirmation code: six digits nobody else is told.
std::string newConfirmationCode() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    for (int i = 0; i < 6; ++i) code.push_back(static_cast<char>('0' + digit(device)));
    return code;
}

// The link of the confirmation e-mail: a long dynamic link whose deep link is
// the application's "attiva-registrazione" with its parameters as URL-safe
// Base64 JSON.
std::string confirmationLink(const std::string& username, const std::string& code) {
    auto parameters = base64(json{{"username", username}, {"code", code}}.dump());
    for (auto& c : parameters) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    while (!parameters.empty() && parameters.back() == '=') parameters.pop_back();
    return "https://drovo.page.link/?link=" +
           linkPartEncoded("https://www.drovo.it/attiva-registrazione?" + parameters);
}

// The demo sends no e-mail: the message is kept in the back-end's outbox (and
// written to its log) for whoever runs it to follow.
void sendConfirmationMail(const Call& call, const json& account) {
    const auto link = confirmationLink(account.value("username", ""), account.value("codice", ""));
    call.backend.state().change([&](json& doc) {
        doc["outbox"].push_back({{"to", account.value("email", "")}, {"username", account.value("username", "")},
                                 {"subject", "Conferma il tuo account"}, {"link", link}});
    });
    std::fprintf(stderr, "drovo-sample-backend: confirmation e-mail to %s: %s\n", account.value("email", "").c_str(),
                 link.c_str());
}

// The account waiting for its confirmation that signed up last, or null.
json lastUnconfirmed(const Call& call) {
    json found = nullptr;
    for (const auto& a : call.backend.state().get(json::json_pointer("/accounts"), json::array()))
        if (!a.value("confermato", false)) found = a;
    return found;
}

} // namespace account_routes_detail

// The profile reply: the user, the chat token and the user's leagues in the
// order (and visibility) the user chose.
json userProfileJson(const Call& call) {
    using namespace account_routes_detail;
    const auto order = call.backend.state().get(json::json_pointer("/leagueOrder"), json::object());
    json leagues = json::array();
    int position = 1;
    std::vector<const League*> mine;
    for (const auto& league : call.backend.season().leagues())
        if (call.backend.isMember(league)) mine.push_back(&league);
    for (const League* league : call.backend.createdLeagues()) mine.push_back(league);
    for (const League* entry : mine) {
        const League& league = *entry;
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
    return {{"utente", userJson(call)}, {"sendbird_token", SampleBackend::demoChatToken}, {"drovo", leagues}};
}

void addAccountRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace account_routes_detail;
    routes["v1_utente/login"] = {Access::open, [](Call& call) {
        const auto username = call.text("username"), password = call.text("password");
        if (username != SampleBackend::demoUsername || password != SampleBackend::demoPassword) {
            const auto account = accountNamed(call, username);
            if (!account.is_object() || account.value("password", "") != password)
                throw Refusal{"UT01", "Username o password non corretti"};
            if (!account.value("confermato", false))
                throw Refusal{"UT02", "Conferma il tuo account con il codice che ti abbiamo inviato"};
            takeSeat(call, account);
        }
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
        const auto username = call.text("username");
        return json(username != SampleBackend::demoUsername && !accountNamed(call, username).is_object());
    }, false, {"username"}};
    routes["v1_utente/verificaEmail"] = {Access::open, [](Call& call) {
        return json(call.text("email") != demoEmail && !accountNamed(call, call.text("email")).is_object());
    }, false, {"email"}};
    // A new account waits for its confirmation code (the demo's is "123456");
    // once confirmed it signs in to the demo's seat under its own name.
    routes["v1_utente/registra"] = {Access::open, [](Call& call) {
        const auto username = call.text("username"), email = call.text("email");
        if (username.empty() || username.size() > 30) throw Refusal{"UT33", "Username non valido"};
        if (email.find('@') == std::string::npos) throw Refusal{"UT34", "Indirizzo email non valido"};
        if (call.text("password").size() < 8) throw Refusal{"UT15", "La password è troppo corta"};
        if (username == SampleBackend::demoUsername || accountNamed(call, username).is_object())
            throw Refusal{"UT35", "Username già in uso"};
        if (email == demoEmail || accountNamed(call, email).is_object()) throw Refusal{"UT36", "Email già in uso"};
        const json account{{"username", username}, {"email", email}, {"password", call.text("password")},
                           {"squadra", call.text("squadra")}, {"provincia", call.text("provincia")},
                           {"nascita", call.text("nascita")}, {"confermato", false},
                           {"codice", newConfirmationCode()}};
        call.backend.state().change([&](json& doc) { doc["accounts"].push_back(account); });
        sendConfirmationMail(call, account);
        auto out = userProfileJson(call);
        out["utente"] = accountUserJson(account);
        out["drovo"] = json::array();
        return out;
    }, true, {"username", "email", "password"}};
    routes["v1_utente/confermaregistrazione"] = {Access::open, [](Call& call) {
        const auto account = accountNamed(call, call.text("username"));
        // An account of an older state holds no code of its own: the demo's.
        const auto expected = account.is_object() ? account.value("codice", std::string(confirmationCode)) : "";
        if (!account.is_object() || call.text("codice") != expected)
            throw Refusal{"UT31", "Codice di conferma non valido"};
        call.backend.state().change([&](json& doc) {
            for (auto& a : doc["accounts"])
                if (a.value("username", "") == account.value("username", "")) a["confermato"] = true;
        });
        takeSeat(call, account);
        call.signedIn = true;
        return userProfileJson(call);
    }, true, {"username", "codice"}};
    // The mail goes again to the account still waiting; its text is the address.
    routes["v1_utente/reinviaemailregistrazione"] = {Access::user, [](Call& call) {
        const auto account = lastUnconfirmed(call);
        if (!account.is_object()) return json(userJson(call).value("email", ""));
        sendConfirmationMail(call, account);
        return json(account.value("email", ""));
    }};
    routes["v1_utente/recuperapassword"] = {Access::open, [](Call& call) {
        const auto who = call.text("username_or_email");
        if (who.empty()) throw Refusal{"RQ02", "Dato mancante: username_or_email"};
        if (who == SampleBackend::demoUsername || who == demoEmail) return json(demoEmail);
        const auto account = accountNamed(call, who);
        if (!account.is_object()) throw Refusal{"UT37", "Nessun utente con questo username o email"};
        return json(account.value("email", ""));
    }};
    // Asked with GET, as the application sends it. The demo's own password
    // stays the documented one; another account's changes.
    routes["v1_utente/resettaPassword"] = {Access::open, [](Call& call) {
        const auto username = call.text("username");
        if (call.text("codice") != confirmationCode) throw Refusal{"UT32", "Codice non valido"};
        if (call.text("password").size() < 8) throw Refusal{"UT15", "La nuova password è troppo corta"};
        if (username == SampleBackend::demoUsername || username == demoEmail) return json(true);
        if (!accountNamed(call, username).is_object()) throw Refusal{"UT37", "Nessun utente con questo username o email"};
        call.backend.state().change([&](json& doc) {
            for (auto& a : doc["accounts"])
                if (a.value("username", "") == username || a.value("email", "") == username)
                    a["password"] = call.text("password");
        });
        return json(true);
    }, false, {"username", "password", "codice"}};
}

} // namespace drovo::sample
