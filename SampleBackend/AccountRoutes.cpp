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

// The code every confirmation and password reset of the demo takes.
constexpr const char* confirmationCode = "123456";

// The request's signed-in account (a route of Access::user never runs without one).
json signedInAccount(const Call& call) {
    auto account = accounts::byKey(call.backend.state(), call.account);
    if (!account.is_object()) throw Refusal{"AU01", "Sessione scaduta: accedi di nuovo"};
    return account;
}

// The user record of an account, with the token of the session the reply goes with.
json accountUserJson(const json& account, const std::string& token) {
    const auto profile = account.value("profile", json::object());
    return {{"id", Season::demoUserId},
            {"username", account.value("username", "")},
            {"email", account.value("email", "")},
            {"confermato", account.value("confermato", false) ? 1 : 0},
            {"utente_token", token},
            {"squadra", profile.value("squadra", std::string())},
            {"provincia", profile.value("provincia", std::string())},
            {"nascita", profile.value("nascita", std::string())},
            {"data_c", "2020-01-01"},
            {"data_m", "2021-01-01"},
            {"marketing", profile.value("marketing", 0)},
            {"social", json::array()}};
}

// The request's session tokens: the ones the route opened, else the ones it came with.
accounts::Session sessionOf(const Call& call) {
    if (!call.opened.userToken.empty()) return call.opened;
    const auto token = call.request.header("user_token");
    return {token, accounts::chatTokenOf(token)};
}

json userJson(const Call& call) { return accountUserJson(signedInAccount(call), sessionOf(call).userToken); }

json accountNamed(const Call& call, const std::string& who) { return accounts::named(call.backend.state(), who); }

// Opens a session of the account for the rest of the request (a login).
void signIn(Call& call, const json& account) {
    call.account = account.value("key", 0);
    call.opened = accounts::open(call.backend.state(), call.account);
    call.signedIn = true;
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

} // namespace account_routes_detail

// The profile reply: the user, the chat token and the user's leagues in the
// order (and visibility) the user chose.
json userProfileJson(const Call& call) {
    using namespace account_routes_detail;
    const auto order = call.backend.state().get(json::json_pointer("/leagueOrder"), json::object());
    json leagues = json::array();
    int position = 1;
    std::vector<const League*> mine;
    // An account waiting for its confirmation has no seat yet.
    if (signedInAccount(call).value("confermato", false)) {
        for (const auto& league : call.backend.season().leagues())
            if (call.backend.isMember(league)) mine.push_back(&league);
        for (const League* league : call.backend.createdLeagues()) mine.push_back(league);
    }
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
                           {"jwt", accounts::marketToken(call.backend.state(), sessionOf(call).userToken, league.id)},
                           {"tipo_lega", 0}});
        ++position;
    }
    return {{"utente", userJson(call)}, {"sendbird_token", sessionOf(call).chatToken}, {"drovo", leagues}};
}

void addAccountRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace account_routes_detail;
    routes["v1_utente/login"] = {Access::open, [](Call& call) {
        const auto account = accountNamed(call, call.text("username"));
        if (!account.is_object() || !accounts::passwordMatches(account, call.text("password")))
            throw Refusal{"UT01", "Username o password non corretti"};
        if (!account.value("confermato", false))
            throw Refusal{"UT02", "Conferma il tuo account con il codice che ti abbiamo inviato"};
        signIn(call, account);
        return userProfileJson(call);
    }, false, {"username", "password"}};
    routes["v1_utente/profilo"] = {Access::user, [](Call& call) { return userProfileJson(call); }};
    routes["v1_utente/ModificaProfilo"] = {Access::user, [](Call& call) {
        const auto team = call.text("squadra");
        if (team.empty()) throw Refusal{"UT10", "Il nome della squadra non può essere vuoto"};
        accounts::edit(call.backend.state(), call.account, [&](json& a) {
            a["profile"]["squadra"] = team;
            a["profile"]["provincia"] = call.text("provincia");
            a["profile"]["nascita"] = call.text("nascita");
        });
        return userProfileJson(call);
    }, true, {"id", "squadra", "provincia", "nascita"}};
    routes["v1_utente/ModificaMarketing"] = {Access::user, [](Call& call) {
        const auto value = call.number("marketing");
        if (!value || (*value != 0 && *value != 1)) throw Refusal{"UT11", "Valore non valido"};
        accounts::edit(call.backend.state(), call.account, [&](json& a) { a["profile"]["marketing"] = *value; });
        return userProfileJson(call);
    }, true, {"marketing"}};
    // The new username holds at once; a new address waits for its code.
    routes["v2_utente/modificaUsernameEmail"] = {Access::user, [](Call& call) {
        const auto username = call.text("username"), email = call.text("email");
        if (username.empty() || username.size() > 30 || email.find('@') == std::string::npos)
            throw Refusal{"UT12", "Username o email non validi"};
        const auto mine = signedInAccount(call);
        const auto holder = accountNamed(call, username);
        if (holder.is_object() && holder.value("key", 0) != call.account) throw Refusal{"UT35", "Username già in uso"};
        const auto other = accountNamed(call, email);
        if (other.is_object() && other.value("key", 0) != call.account) throw Refusal{"UT36", "Email già in uso"};
        accounts::edit(call.backend.state(), call.account, [&](json& a) {
            a["username"] = username;
            if (email != mine.value("email", "")) a["pendingEmail"] = email;
        });
        return userProfileJson(call);
    }, true, {"username", "email"}};
    routes["v2_utente/aggiornaemail"] = {Access::user, [](Call& call) {
        const auto pending = signedInAccount(call).value("pendingEmail", "");
        if (call.text("code") != confirmationCode || pending.empty() || pending != call.text("email"))
            throw Refusal{"UT13", "Codice non valido"};
        const auto other = accountNamed(call, pending);
        if (other.is_object() && other.value("key", 0) != call.account) throw Refusal{"UT36", "Email già in uso"};
        accounts::edit(call.backend.state(), call.account, [&](json& a) {
            a["email"] = pending;
            a.erase("pendingEmail");
        });
        return json(true);
    }, true, {"email", "code"}};
    routes["v1_utente/modificaPassword"] = {Access::user, [](Call& call) {
        const auto account = signedInAccount(call);
        if (!accounts::passwordMatches(account, call.text("password")))
            throw Refusal{"UT14", "La password attuale non è corretta"};
        const auto chosen = call.text("nuova_password");
        if (chosen.size() < 8) throw Refusal{"UT15", "La nuova password è troppo corta"};
        const auto changed = accounts::withPassword(account, chosen);
        accounts::edit(call.backend.state(), call.account, [&](json& a) {
            a["salt"] = changed["salt"];
            a["hash"] = changed["hash"];
        });
        return userProfileJson(call);
    }, true, {"password", "nuova_password"}};
    routes["v1_utente/Elimina"] = {Access::user, [](Call&) -> json {
        throw Refusal{"UT20", "L'account dimostrativo non può essere eliminato"};
    }, true};
    routes["v1_utente/verificaUsername"] = {Access::open, [](Call& call) {
        return json(!accountNamed(call, call.text("username")).is_object());
    }, false, {"username"}};
    routes["v1_utente/verificaEmail"] = {Access::open, [](Call& call) {
        return json(!accountNamed(call, call.text("email")).is_object());
    }, false, {"email"}};
    // A new account waits for its confirmation code; once confirmed it signs
    // in to the demo's seat under its own name. Its session lets it ask for
    // the confirmation e-mail again.
    routes["v1_utente/registra"] = {Access::open, [](Call& call) {
        const auto username = call.text("username"), email = call.text("email");
        if (username.empty() || username.size() > 30) throw Refusal{"UT33", "Username non valido"};
        if (email.find('@') == std::string::npos) throw Refusal{"UT34", "Indirizzo email non valido"};
        if (call.text("password").size() < 8) throw Refusal{"UT15", "La password è troppo corta"};
        if (accountNamed(call, username).is_object()) throw Refusal{"UT35", "Username già in uso"};
        if (accountNamed(call, email).is_object()) throw Refusal{"UT36", "Email già in uso"};
        json account{{"username", username}, {"email", email}, {"confermato", false},
                     {"profile", {{"squadra", call.text("squadra")}, {"provincia", call.text("provincia")},
                                  {"nascita", call.text("nascita")}, {"marketing", 0}}},
                     {"codice", newConfirmationCode()}};
        account = accounts::withPassword(account, call.text("password"));
        call.backend.state().change([&](json& doc) {
            account["key"] = accounts::nextKey(doc.value("accounts", json::array()));
            doc["accounts"].push_back(account);
        });
        sendConfirmationMail(call, account);
        signIn(call, account);
        auto out = userProfileJson(call);
        out["drovo"] = json::array();
        return out;
    }, true, {"username", "email", "password"}};
    routes["v1_utente/confermaregistrazione"] = {Access::open, [](Call& call) {
        const auto account = accountNamed(call, call.text("username"));
        // An account of an older state holds no code of its own: the demo's.
        const auto expected = account.is_object() ? account.value("codice", std::string(confirmationCode)) : "";
        if (!account.is_object() || call.text("codice") != expected)
            throw Refusal{"UT31", "Codice di conferma non valido"};
        accounts::edit(call.backend.state(), account.value("key", 0), [](json& a) {
            a["confermato"] = true;
            a.erase("codice");
        });
        signIn(call, account);
        return userProfileJson(call);
    }, true, {"username", "codice"}};
    // The mail goes again to the signed-in account while it waits; its text is the address.
    routes["v1_utente/reinviaemailregistrazione"] = {Access::user, [](Call& call) {
        const auto account = signedInAccount(call);
        if (!account.value("confermato", false)) sendConfirmationMail(call, account);
        return json(account.value("email", ""));
    }};
    routes["v1_utente/recuperapassword"] = {Access::open, [](Call& call) {
        const auto who = call.text("username_or_email");
        if (who.empty()) throw Refusal{"RQ02", "Dato mancante: username_or_email"};
        const auto account = accountNamed(call, who);
        if (!account.is_object()) throw Refusal{"UT37", "Nessun utente con questo username o email"};
        return json(account.value("email", ""));
    }};
    // Asked with GET, as the application sends it.
    routes["v1_utente/resettaPassword"] = {Access::open, [](Call& call) {
        if (call.text("codice") != confirmationCode) throw Refusal{"UT32", "Codice non valido"};
        if (call.text("password").size() < 8) throw Refusal{"UT15", "La nuova password è troppo corta"};
        const auto account = accountNamed(call, call.text("username"));
        if (!account.is_object()) throw Refusal{"UT37", "Nessun utente con questo username o email"};
        const auto changed = accounts::withPassword(account, call.text("password"));
        accounts::edit(call.backend.state(), account.value("key", 0), [&](json& a) {
            a["salt"] = changed["salt"];
            a["hash"] = changed["hash"];
        });
        return json(true);
    }, false, {"username", "password", "codice"}};
}

} // namespace drovo::sample
