#pragma once
// The demo's registered accounts and their sessions, kept in the state.
//
// An account is one record under "/accounts": "key" (its number, 1 for the
// demo user), "username", "email", "salt" and "hash" (the password salted and
// stretched, never the password itself), "profile" (team, province, birth
// year, marketing consent), "confermato", and while they wait "codice" (the
// confirmation code) and "pendingEmail". Every account plays the demo's one
// seat under its own name, but the plain member's ("membro"), which coaches
// another team of Lega Demo (its "seat").
//
// A session is one record under "/sessions": the digests of its user token
// and of its chat token, and the account's key. The tokens themselves are
// random, handed to the client once, and never kept. Each account keeps its
// own latest sessions: one account's many logins end only its own older ones.
#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace drovo::sample {

class State;

namespace accounts {

constexpr int demoKey = 1;

// The demo account and the plain member's (each made with its documented
// name and password when the state has none) and the clear passwords of older
// states' accounts turned into salted hashes.
void seed(State& state);

// Whose seat an account plays: the demo user's (user 0, the demo's own
// leagues), or, for an account with a "seat" record ("user", "league",
// "team"), that one team of that one league, as that user.
struct Seat {
    int user = 0;
    int league = 0;
    int team = 0;
};
Seat seatOf(const nlohmann::json& account);

// The account whose username or e-mail is `who`; null when none.
nlohmann::json named(const State& state, const std::string& who);
// The account of the key; null when none.
nlohmann::json byKey(const State& state, int key);
// Whether the password is the account's.
bool passwordMatches(const nlohmann::json& account, const std::string& password);
// The account with `password` as its new password (a new salt).
nlohmann::json withPassword(nlohmann::json account, const std::string& password);
// Applies an edit to the account of the key (nothing when none).
void edit(State& state, int key, const std::function<void(nlohmann::json&)>& change);
// A new account's key: one above the largest.
int nextKey(const nlohmann::json& all);

struct Session {
    std::string userToken, chatToken;
};
// A new session of the account of the key.
Session open(State& state, int key);
// Ends the session of the user token (a logout); false when none was live.
bool close(State& state, const std::string& userToken);
// Ends every session of the account (its password was reset).
void closeAll(State& state, int key);
// The chat token that goes with a session's user token.
std::string chatTokenOf(const std::string& userToken);
// The account key of a live session's user token, or of its chat token; 0 for none.
int accountOfUserToken(const State& state, const std::string& token);
int accountOfChatToken(const State& state, const std::string& token);
// The markets host's bearer token of a session in a league: known only to
// whoever holds the session, kept (as its digest) with the session, so it ends
// with it. Empty without a live session.
std::string marketToken(State& state, const std::string& userToken, int leagueId);
// The account and league of a live session's markets token; 0 for none.
struct MarketHolder {
    int account = 0;
    int league = 0;
};
MarketHolder holderOfMarketToken(const State& state, const std::string& token);

// An account's own setting in a league (the line-up e-mails switch, the
// inbox's categories, its read marks), kept under "/<name>Of/<league>/<account>"
// so the accounts of one league do not share it. An older state kept one
// value for the whole league under "/<name>/<league>": the demo account's.
nlohmann::json leagueSetting(const State& state, const std::string& name, int league, int account,
                             nlohmann::json fallback = nullptr);
// The same setting in the document, to change (the demo account's starts from the older value).
nlohmann::json& leagueSettingIn(nlohmann::json& doc, const std::string& name, int league, int account);

// The SHA-256 digest of the text as lower-case hex.
std::string digestHex(const std::string& text);
// Whether two texts are the same, compared without stopping at the first difference.
bool sameText(const std::string& a, const std::string& b);

// Random bytes as lower-case hex.
std::string randomHex(std::size_t bytes);

} // namespace accounts
} // namespace drovo::sample
