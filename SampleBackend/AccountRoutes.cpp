// The user's account: login, profile and its changes, registration checks.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/UserOrders.hpp"
#include "SampleBackend/Usernames.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace account_routes_detail {

// How long a mailed password-reset or new-address code holds.
constexpr std::int64_t mailedCodeLifetimeMs = 60 * 60 * 1000;
// The mails the outbox keeps, the latest ones.
constexpr std::size_t outboxLimit = 100;

// The request's signed-in account (a route of Access::user never runs without one).
json signedInAccount(const Call& call) {
    auto account = accounts::byKey(call.backend.state(), call.account);
    if (!account.is_object()) throw Refusal{"AU01", "Sessione scaduta: accedi di nuovo"};
    return account;
}

// The user record of an account, with the token of the session the reply goes with.
json accountUserJson(const json& account, const std::string& token) {
    const auto profile = account.value("profile", json::object());
    const auto seat = accounts::seatOf(account);
    return {{"id", seat.user ? seat.user : Season::demoUserId},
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

// The link of a mail: a long dynamic link whose deep link is the
// application's action ("attiva-registrazione", "reimposta-password",
// "cambio-email") with its parameters as URL-safe Base64 JSON.
std::string mailLink(const std::string& action, const json& fields) {
    auto parameters = base64(fields.dump());
    for (auto& c : parameters) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    while (!parameters.empty() && parameters.back() == '=') parameters.pop_back();
    return "https://drovo.page.link/?link=" + linkPartEncoded("https://www.drovo.it/" + action + "?" + parameters);
}

// The demo sends no e-mail: the message, with its code, is kept in the
// back-end's outbox (its latest ones) and written to its log, for whoever
// runs it to follow.
void sendMail(const Call& call, const std::string& to, const std::string& username, const std::string& subject,
              const std::string& code, const std::string& link) {
    call.backend.state().change([&](json& doc) {
        auto& outbox = doc["outbox"];
        outbox.push_back({{"to", to}, {"username", username}, {"subject", subject}, {"code", code}, {"link", link}});
        if (outbox.size() > outboxLimit) outbox.erase(outbox.begin(), outbox.end() - outboxLimit);
    });
    std::fprintf(stderr, "drovo-sample-backend: e-mail \"%s\" to %s, code %s: %s\n", subject.c_str(), to.c_str(), code.c_str(),
                 link.c_str());
}

void sendConfirmationMail(const Call& call, const json& account) {
    const auto username = account.value("username", ""), code = account.value("codice", "");
    sendMail(call, account.value("email", ""), username, "Conferma il tuo account", code,
             mailLink("attiva-registrazione", {{"username", username}, {"code", code}}));
}

// Wrong passwords and codes are slowed per account (by its key, else by the
// name asked, so an unknown one fares the same) and per client address: while
// either must wait, the try is refused before the secret is looked at.
std::string triesKey(const char* secret, const json& account, const std::string& asked) {
    return std::string(secret) + ":" + (account.is_object() ? std::to_string(account.value("key", 0)) : "?" + asked);
}

void awaitTurn(const Call& call, const std::string& key) {
    const auto now = call.backend.ownClock();
    const auto wait = std::max(call.backend.accountTries().waitFor(key, now),
                               call.backend.clientTries().waitFor(call.request.remoteAddress, now));
    if (wait <= 0) return;
    const auto seconds = (wait + 999) / 1000;
    throw Refusal{"UT40", "Troppi tentativi: riprova tra " +
                              (seconds == 1 ? std::string("un secondo") : std::to_string(seconds) + " secondi")};
}

void triedWrong(const Call& call, const std::string& key) {
    const auto now = call.backend.ownClock();
    call.backend.accountTries().failed(key, now);
    call.backend.clientTries().failed(call.request.remoteAddress, now);
}

// A mailed code of the account ("resetCode", "emailCode": its text and until
// when it holds): whether `given` is it, still in time.
bool mailedCodeMatches(const Call& call, const json& account, const char* field, const std::string& given) {
    if (!account.is_object() || !account.contains(field) || !account[field].is_object()) return false;
    const auto& held = account[field];
    const auto code = held.value("code", std::string());
    return !code.empty() && held.value("until", std::int64_t{0}) > call.backend.ownClock() && accounts::sameText(code, given);
}

} // namespace account_routes_detail

// The profile reply: the user, the chat token and the user's leagues in the
// order (and visibility) the user chose.
json userProfileJson(const Call& call) {
    using namespace account_routes_detail;
    const auto order = user_orders::leagueOrder(call.backend.state(), call.account);
    json leagues = json::array();
    int position = 1;
    std::vector<const League*> mine;
    // An account waiting for its confirmation has no seat yet.
    if (signedInAccount(call).value("confermato", false)) {
        for (const auto& league : call.backend.season().leagues())
            if (call.backend.isMember(league, call.account)) mine.push_back(&league);
        for (const League* league : call.backend.createdLeagues()) mine.push_back(league);
    }
    // The list in the user's order: the application shows it as it comes.
    for (const League* entry : user_orders::ordered(order, mine)) {
        const League& league = *entry;
        const auto key = std::to_string(league.id);
        const auto chosen = order.value(key, json::object());
        leagues.push_back({{"id", league.id},
                           {"nome", league.name},
                           {"alias", league.alias},
                           {"ordine", position},
                           {"ordine_comp", user_orders::competitionOrder(call.backend.state(), call.account, league.id)},
                           {"visibile", chosen.value("visibile", true)},
                           {"link", ""},
                           {"logo", "league-" + key + ".png"},
                           {"token", league.token},
                           {"id_squadra", call.backend.seatTeamOf(league, call.account)},
                           {"jwt", accounts::marketToken(call.backend.state(), sessionOf(call).userToken, league.id)},
                           {"tipo_lega", 0}});
        ++position;
    }
    return {{"utente", userJson(call)}, {"sendbird_token", sessionOf(call).chatToken}, {"drovo", leagues}};
}

void addAccountRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace account_routes_detail;
    routes["v1_utente/login"] = {Access::open,
                                 [](Call& call) {
                                     const auto account = accountNamed(call, call.text("username"));
                                     const auto tries = triesKey("password", account, call.text("username"));
                                     awaitTurn(call, tries);
                                     if (!account.is_object() || !accounts::passwordMatches(account, call.text("password"))) {
                                         triedWrong(call, tries);
                                         throw Refusal{"UT01", "Username o password non corretti"};
                                     }
                                     call.backend.accountTries().succeeded(tries);
                                     if (!account.value("confermato", false)) {
                                         // An account of an older state waits without a code: its mail goes now.
                                         if (account.value("codice", std::string()).empty()) {
                                             auto waiting = account;
                                             waiting["codice"] = newConfirmationCode();
                                             accounts::edit(call.backend.state(), waiting.value("key", 0),
                                                            [&](json& a) { a["codice"] = waiting["codice"]; });
                                             sendConfirmationMail(call, waiting);
                                         }
                                         throw Refusal{"UT02", "Conferma il tuo account con il codice che ti abbiamo inviato"};
                                     }
                                     signIn(call, account);
                                     return userProfileJson(call);
                                 },
                                 false,
                                 {"username", "password"}};
    routes["v1_utente/profilo"] = {Access::user, [](Call& call) { return userProfileJson(call); }};
    routes["v1_utente/ModificaProfilo"] = {Access::user,
                                           [](Call& call) {
                                               // The favourite club, the province and the birth year are each
                                               // optional: an empty one is an answer ("none"), not a fault.
                                               const auto team = call.text("squadra");
                                               accounts::edit(call.backend.state(), call.account, [&](json& a) {
                                                   a["profile"]["squadra"] = team;
                                                   a["profile"]["provincia"] = call.text("provincia");
                                                   a["profile"]["nascita"] = call.text("nascita");
                                               });
                                               return userProfileJson(call);
                                           },
                                           true,
                                           {"id", "squadra", "provincia", "nascita"}};
    routes["v1_utente/ModificaMarketing"] = {Access::user,
                                             [](Call& call) {
                                                 const auto value = call.number("marketing");
                                                 if (!value || (*value != 0 && *value != 1))
                                                     throw Refusal{"UT11", "Valore non valido"};
                                                 accounts::edit(call.backend.state(), call.account,
                                                                [&](json& a) { a["profile"]["marketing"] = *value; });
                                                 return userProfileJson(call);
                                             },
                                             true,
                                             {"marketing"}};
    // The new username holds at once; a new address waits for its code.
    routes["v2_utente/modificaUsernameEmail"] = {
        Access::user,
        [](Call& call) {
            const auto username = call.text("username"), email = call.text("email");
            const auto mine = signedInAccount(call);
            // A new name follows registration's rule; the name held now (the e-mail
            // correction sends it unchanged) stays whatever older rule it was made under.
            if (username != mine.value("username", ""))
                if (auto refused = usernames::refusalOf(call.backend.state(), username, call.account)) throw *refused;
            if (email.find('@') == std::string::npos) throw Refusal{"UT12", "Username o email non validi"};
            const auto holder = accountNamed(call, username);
            if (holder.is_object() && holder.value("key", 0) != call.account) throw Refusal{"UT35", "Username già in uso"};
            const auto other = accountNamed(call, email);
            if (other.is_object() && other.value("key", 0) != call.account) throw Refusal{"UT36", "Email già in uso"};
            const bool newAddress = email != mine.value("email", "");
            const auto code = newAddress ? newConfirmationCode() : std::string();
            accounts::edit(call.backend.state(), call.account, [&](json& a) {
                a["username"] = username;
                if (!newAddress) return;
                a["pendingEmail"] = email;
                a["emailCode"] = {{"code", code}, {"until", call.backend.ownClock() + mailedCodeLifetimeMs}};
            });
            // The code goes to the new address: only its holder confirms it.
            if (newAddress)
                sendMail(call, email, username, "Conferma il tuo nuovo indirizzo", code,
                         mailLink("cambio-email", {{"email", email}, {"code", code}}));
            return userProfileJson(call);
        },
        true,
        {"username", "email"}};
    routes["v2_utente/aggiornaemail"] = {Access::user,
                                         [](Call& call) {
                                             const auto account = signedInAccount(call);
                                             const auto pending = account.value("pendingEmail", "");
                                             const auto tries = triesKey("code", account, "");
                                             awaitTurn(call, tries);
                                             if (!mailedCodeMatches(call, account, "emailCode", call.text("code")) ||
                                                 pending.empty() || pending != call.text("email")) {
                                                 triedWrong(call, tries);
                                                 throw Refusal{"UT13", "Codice non valido"};
                                             }
                                             call.backend.accountTries().succeeded(tries);
                                             const auto other = accountNamed(call, pending);
                                             if (other.is_object() && other.value("key", 0) != call.account)
                                                 throw Refusal{"UT36", "Email già in uso"};
                                             accounts::edit(call.backend.state(), call.account, [&](json& a) {
                                                 a["email"] = pending;
                                                 a.erase("pendingEmail");
                                                 a.erase("emailCode");
                                             });
                                             return json(true);
                                         },
                                         true,
                                         {"email", "code"}};
    routes["v1_utente/modificaPassword"] = {Access::user,
                                            [](Call& call) {
                                                const auto account = signedInAccount(call);
                                                const auto tries = triesKey("password", account, "");
                                                awaitTurn(call, tries);
                                                if (!accounts::passwordMatches(account, call.text("password"))) {
                                                    triedWrong(call, tries);
                                                    throw Refusal{"UT14", "La password attuale non è corretta"};
                                                }
                                                call.backend.accountTries().succeeded(tries);
                                                const auto chosen = call.text("nuova_password");
                                                if (chosen.size() < 8) throw Refusal{"UT15", "La nuova password è troppo corta"};
                                                const auto changed = accounts::withPassword(account, chosen);
                                                accounts::edit(call.backend.state(), call.account, [&](json& a) {
                                                    a["salt"] = changed["salt"];
                                                    a["hash"] = changed["hash"];
                                                });
                                                return userProfileJson(call);
                                            },
                                            true,
                                            {"password", "nuova_password"}};
    routes["v1_utente/Elimina"] = {Access::user,
                                   [](Call&) -> json {
                                       throw Refusal{"UT20", "L'account dimostrativo non può essere eliminato"};
                                   },
                                   true};
    routes["v1_utente/verificaUsername"] = {Access::open,
                                            [](Call& call) {
                                                // Taken as registration takes it: letter case aside.
                                                return json(!usernames::taken(call.backend.state(), call.text("username")));
                                            },
                                            false,
                                            {"username"}};
    routes["v1_utente/verificaEmail"] = {
        Access::open, [](Call& call) { return json(!accountNamed(call, call.text("email")).is_object()); }, false, {"email"}};
    // A new account waits for its confirmation code; once confirmed it signs
    // in to the demo's seat under its own name. Its session lets it ask for
    // the confirmation e-mail again.
    routes["v1_utente/registra"] = {Access::open,
                                    [](Call& call) {
                                        const auto username = call.text("username"), email = call.text("email");
                                        // The program's own rule for a name, and none an account holds in other letter case.
                                        if (auto refused = usernames::refusalOf(call.backend.state(), username)) throw *refused;
                                        if (email.find('@') == std::string::npos)
                                            throw Refusal{"UT34", "Indirizzo email non valido"};
                                        if (call.text("password").size() < 8) throw Refusal{"UT15", "La password è troppo corta"};
                                        if (accountNamed(call, email).is_object()) throw Refusal{"UT36", "Email già in uso"};
                                        json account{{"username", username},
                                                     {"email", email},
                                                     {"confermato", false},
                                                     {"profile",
                                                      {{"squadra", call.text("squadra")},
                                                       {"provincia", call.text("provincia")},
                                                       {"nascita", call.text("nascita")},
                                                       {"marketing", 0}}},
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
                                    },
                                    true,
                                    {"username", "email", "password"}};
    routes["v1_utente/confermaregistrazione"] = {
        Access::open,
        [](Call& call) {
            const auto account = accountNamed(call, call.text("username"));
            const auto tries = triesKey("code", account, call.text("username"));
            awaitTurn(call, tries);
            // Only a waiting account holds a code: a confirmed one, or one of an
            // older state without one, is confirmed by none.
            const auto expected = account.is_object() ? account.value("codice", std::string()) : std::string();
            if (expected.empty() || account.value("confermato", false) || !accounts::sameText(call.text("codice"), expected)) {
                triedWrong(call, tries);
                throw Refusal{"UT31", "Codice di conferma non valido"};
            }
            call.backend.accountTries().succeeded(tries);
            accounts::edit(call.backend.state(), account.value("key", 0), [](json& a) {
                a["confermato"] = true;
                a.erase("codice");
            });
            signIn(call, account);
            return userProfileJson(call);
        },
        true,
        {"username", "codice"}};
    // The mail goes again to the signed-in account while it waits; its text is the address.
    routes["v1_utente/reinviaemailregistrazione"] = {
        Access::user, [](Call& call) {
            auto account = signedInAccount(call);
            if (!account.value("confermato", false)) {
                // An account of an older state waits without a code: it is given one now.
                if (account.value("codice", std::string()).empty()) {
                    account["codice"] = newConfirmationCode();
                    accounts::edit(call.backend.state(), call.account, [&](json& a) { a["codice"] = account["codice"]; });
                }
                sendConfirmationMail(call, account);
            }
            return json(account.value("email", ""));
        }};
    routes["v1_utente/recuperapassword"] = {
        Access::open, [](Call& call) {
            const auto who = call.text("username_or_email");
            if (who.empty()) throw Refusal{"RQ02", "Dato mancante: username_or_email"};
            // The same answer whether an account is named or not, and never its
            // address: the text asked for. Only an account's own address gets the mail.
            const auto account = accountNamed(call, who);
            if (account.is_object()) {
                const auto code = newConfirmationCode();
                accounts::edit(call.backend.state(), account.value("key", 0), [&](json& a) {
                    a["resetCode"] = {{"code", code}, {"until", call.backend.ownClock() + mailedCodeLifetimeMs}};
                });
                const auto username = account.value("username", "");
                sendMail(call, account.value("email", ""), username, "Reimposta la password", code,
                         mailLink("reimposta-password", {{"username", username}, {"code", code}}));
            }
            return json(who);
        }};
    // Asked with GET, as the application sends it.
    routes["v1_utente/resettaPassword"] = {Access::open,
                                           [](Call& call) {
                                               const auto account = accountNamed(call, call.text("username"));
                                               const auto tries = triesKey("code", account, call.text("username"));
                                               awaitTurn(call, tries);
                                               // An unknown name is refused as a wrong code is: nothing tells which.
                                               if (!mailedCodeMatches(call, account, "resetCode", call.text("codice"))) {
                                                   triedWrong(call, tries);
                                                   throw Refusal{"UT32", "Codice non valido"};
                                               }
                                               if (call.text("password").size() < 8)
                                                   throw Refusal{"UT15", "La nuova password è troppo corta"};
                                               call.backend.accountTries().succeeded(tries);
                                               const auto changed = accounts::withPassword(account, call.text("password"));
                                               const int key = account.value("key", 0);
                                               accounts::edit(call.backend.state(), key, [&](json& a) {
                                                   a["salt"] = changed["salt"];
                                                   a["hash"] = changed["hash"];
                                                   a.erase("resetCode");
                                               });
                                               // Whoever held a session of the old password holds none of the new.
                                               accounts::closeAll(call.backend.state(), key);
                                               return json(true);
                                           },
                                           false,
                                           {"username", "password", "codice"}};
    // Ends the request's own session: its tokens open nothing after.
    routes["v1_utente/logout"] = {Access::user,
                                  [](Call& call) {
                                      accounts::close(call.backend.state(), call.request.header("user_token"));
                                      return json(true);
                                  },
                                  true};
}

} // namespace drovo::sample
