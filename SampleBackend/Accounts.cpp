/*
 * Keeps accounts and login sessions as JSON records in one State document and resolves a name, key
 * or token to its account. Reads work on copies taken with state.get; writes run as callbacks that
 * edit the document in place. open stores digests of the tokens it returns, and the lookups digest
 * a presented token again and scan the sessions for it, with 0 meaning no account. Market tokens
 * hang on the session record, so ending a session ends them too. seed fills in the keys and hashes
 * that byKey, edit and passwordMatches depend on, so it has to run before them.
 */
#include "SampleBackend/Accounts.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::sample::accounts {

using nlohmann::json;

namespace accounts_detail {

constexpr const char* demoEmail = "demo@example.org";
constexpr const char* memberEmail = "membro@example.org";
// Stretching enough to make a stolen state file slow to guess from, little
// enough for the tests' many logins.
constexpr int hashRounds = 20000;
// The sessions an account keeps (its older ones end as new ones begin), and
// all accounts together: past that, the account holding the most loses its
// oldest, so many logins of one account never end another's session.
constexpr std::size_t accountSessionLimit = 20;
constexpr std::size_t sessionLimit = 2000;

// Drops the oldest sessions of the account over its own limit, then of the
// accounts holding the most while all together are over the limit.
void trimSessions(json& sessions, int key) {
    // Sessions counted per account. The counts add up to sessions.size(), which the second loop
    // relies on: over the limit, the largest count is above zero, so each pass finds a session to
    // drop.
    std::map<int, std::size_t> held;
    for (const auto& s : sessions) ++held[s.value("account", 0)];
    auto dropOldestOf = [&](int account) {
        // The array is in order of login because open appends, so the first match is the account's
        // oldest. Erasing invalidates the iterator, hence the return right after it.
        for (auto it = sessions.begin(); it != sessions.end(); ++it)
            if (it->value("account", 0) == account) {
                sessions.erase(it);
                --held[account];
                return;
            }
    };
    while (held[key] > accountSessionLimit) dropOldestOf(key);
    while (sessions.size() > sessionLimit) {
        // On a tie max_element gives the first, which in this ordered map is the lowest account
        // key.
        const auto most =
            std::max_element(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        dropOldestOf(most->first);
    }
}

std::string hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// SHA-256 as 64 hex characters. A failure throws, so an empty or partial digest is not stored or
// compared.
std::string digest(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr) != 1) throw std::runtime_error("digest failed");
    return hex(out, size);
}

// PBKDF2 to 32 bytes, returned as 64 hex characters. The salt goes in as its hex text, not decoded
// to bytes. The round count is not kept in the account record, so changing hashRounds makes every
// stored hash stop matching.
std::string passwordHash(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), hashRounds, EVP_sha256(), sizeof out, out) != 1)
        throw std::runtime_error("password hash failed");
    return hex(out, sizeof out);
}

// Compares without stopping at the first difference.
bool sameText(const std::string& a, const std::string& b) {
    // Also keeps b[i] in range below. Digests are all 64 characters long, so for them this test
    // passes and the full loop runs.
    if (a.size() != b.size()) return false;
    // XOR is zero just for equal bytes, and OR keeps any bit once set: 'a' against 'b' leaves 3,
    // which later equal bytes cannot clear.
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

// A copy of the accounts, empty when the entry is missing or not an array, so callers can loop
// without checking.
json allOf(const State& state) {
    auto all = state.get(json::json_pointer("/accounts"), json::array());
    return all.is_array() ? all : json::array();
}

// `field` is "user" or "chat", the two digests open writes. Searching one field keeps a chat token
// from passing as a user token.
int sessionAccount(const State& state, const char* field, const std::string& token) {
    if (token.empty()) return 0;
    const auto wanted = digest(token);
    const auto sessions = state.get(json::json_pointer("/sessions"), json::array());
    if (!sessions.is_array()) return 0;
    // A record without the field yields "", whose length differs from the 64 of a digest, so it
    // cannot match.
    for (const auto& s : sessions)
        if (s.is_object() && sameText(s.value(field, ""), wanted)) return s.value("account", 0);
    return 0;
}

} // namespace accounts_detail

std::string digestHex(const std::string& text) { return accounts_detail::digest(text); }

bool sameText(const std::string& a, const std::string& b) { return accounts_detail::sameText(a, b); }

// The text is twice as long as the byte count: 16 bytes give 32 characters. Throws when the
// generator fails, so no predictable token or salt comes out.
std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw std::runtime_error("no random bytes");
    return accounts_detail::hex(raw.data(), raw.size());
}

// Works on its own copy, so the caller has to store the result. A fresh salt each time gives two
// accounts with the same password different hashes.
json withPassword(json account, const std::string& password) {
    const auto salt = randomHex(16);
    account["salt"] = salt;
    account["hash"] = accounts_detail::passwordHash(password, salt);
    // Older records hold the password in clear; this keeps it from being written back next to its
    // hash.
    account.erase("password");
    return account;
}

// Hashes the attempt with the stored salt and compares the results. The null that named returns
// for an unknown user fails the first test and gives false.
bool passwordMatches(const json& account, const std::string& password) {
    if (!account.is_object() || !account.contains("salt") || !account.contains("hash")) return false;
    return accounts_detail::sameText(accounts_detail::passwordHash(password, account.value("salt", "")),
                                     account.value("hash", ""));
}

// Starting from demoKey keeps 1 reserved: an empty list gives 2. Keys 1, 2 and 5 give 6, so gaps
// are not filled, and a record without a key counts as 0.
int nextKey(const json& all) {
    int key = demoKey;
    for (const auto& a : all) key = std::max(key, a.value("key", 0));
    return key + 1;
}

void seed(State& state) {
    using namespace accounts_detail;
    const auto all = allOf(state);
    bool hasDemo = false, hasMember = false, clear = false;
    for (const auto& a : all) {
        hasDemo = hasDemo || a.value("key", 0) == demoKey;
        hasMember = hasMember || a.value("username", "") == SampleBackend::memberUsername || a.value("email", "") == memberEmail;
        clear = clear || a.contains("password") || !a.contains("key");
    }
    // Nothing to add or convert, so a state already seeded is not written again.
    if (hasDemo && hasMember && !clear) return;
    // Made before any reply: no client holds an older state of it.
    state.changeAside([&](json& doc) {
        const auto accounts = doc.contains("accounts") && doc["accounts"].is_array() ? doc["accounts"] : json::array();
        // Taken from the stored keys before any are handed out, then counted up. With keys 1 and 4
        // and one record lacking a key, that record gets 5 and a new member account gets 6.
        int next = nextKey(accounts);
        json fixed = json::array();
        if (!hasDemo) {
            // An older state's profile edits were the demo user's.
            const auto edits = doc.value("user", json::object());
            json demo{{"key", demoKey},
                      {"username", SampleBackend::demoUsername},
                      {"email", demoEmail},
                      {"confermato", true},
                      {"profile",
                       {{"squadra", edits.value("squadra", std::string("Demo FC"))},
                        {"provincia", edits.value("provincia", std::string("RM"))},
                        {"nascita", edits.value("nascita", std::string("1990"))},
                        {"marketing", edits.value("marketing", 0)}}}};
            fixed.push_back(withPassword(demo, SampleBackend::demoPassword));
        }
        for (auto a : accounts) {
            if (!a.contains("key")) a["key"] = next++;
            if (a.contains("password")) a = withPassword(a, a.value("password", ""));
            // Older records hold these fields at the top level; they are copied into the nested
            // profile, with consent off.
            if (!a.contains("profile"))
                a["profile"] = {{"squadra", a.value("squadra", "")},
                                {"provincia", a.value("provincia", "")},
                                {"nascita", a.value("nascita", "")},
                                {"marketing", 0}};
            fixed.push_back(a);
        }
        if (!hasMember) {
            const json member{
                {"key", next++},
                {"username", SampleBackend::memberUsername},
                {"email", memberEmail},
                {"confermato", true},
                {"profile", {{"squadra", ""}, {"provincia", "MI"}, {"nascita", "1992"}, {"marketing", 0}}},
                {"seat", {{"user", Season::memberUserId}, {"league", Season::memberLeagueId}, {"team", Season::memberTeamId}}}};
            fixed.push_back(withPassword(member, SampleBackend::memberPassword));
        }
        doc["accounts"] = fixed;
        // Has to follow the demo account's creation, which reads its profile from this record.
        doc.erase("user");
    });
}

json named(const State& state, const std::string& who) {
    // A record lacking a username or e-mail reads as "", so without this test an empty name would
    // match it.
    if (who.empty()) return nullptr;
    for (const auto& a : accounts_detail::allOf(state))
        if (a.value("username", "") == who || a.value("email", "") == who) return a;
    return nullptr;
}

Seat seatOf(const json& account) {
    // These checks come before the reads because operator[] on a const json needs the key to
    // exist.
    if (!account.is_object() || !account.contains("seat") || !account["seat"].is_object()) return {};
    const auto& seat = account["seat"];
    // A missing or non-integer part becomes 0, which the final test treats as absent: user 7 and
    // league 3 without a team give Seat{0, 0, 0}, not a half-filled seat.
    const auto number = [&](const char* key) {
        return seat.contains(key) && seat[key].is_number_integer() ? seat[key].get<int>() : 0;
    };
    Seat out{number("user"), number("league"), number("team")};
    // A seat record missing a part plays the demo user's seat.
    return out.user && out.league && out.team ? out : Seat{};
}

json byKey(const State& state, int key) {
    for (const auto& a : accounts_detail::allOf(state))
        if (a.value("key", 0) == key) return a;
    return nullptr;
}

// Looks in up to three places. For name "reads", league 5 and account 3 it tries "/readsOf/5/3",
// then gives the fallback; account 1 tries "/reads/5" in between. A stored null counts as unset.
json leagueSetting(const State& state, const std::string& name, int league, int account, json fallback) {
    const auto leagueKey = std::to_string(league);
    const auto own = state.get(json::json_pointer("/" + name + "Of/" + leagueKey + "/" + std::to_string(account)));
    if (!own.is_null()) return own;
    if (account != demoKey) return fallback;
    return state.get(json::json_pointer("/" + name + "/" + leagueKey), std::move(fallback));
}

// Creates the missing levels on the way, so there is always something to refer to, null when
// unset. The reference points into `doc`, so use it inside the callback that received the
// document.
json& leagueSettingIn(json& doc, const std::string& name, int league, int account) {
    const auto leagueKey = std::to_string(league);
    auto& own = doc[name + "Of"][leagueKey][std::to_string(account)];
    if (own.is_null() && account == demoKey) {
        // find, unlike operator[], does not add an empty older entry just by looking.
        const auto older = doc.find(name);
        if (older != doc.end() && older->is_object() && older->contains(leagueKey)) own = older->at(leagueKey);
    }
    return own;
}

// The callback gets the stored record itself, so its changes land in the document. Copies from
// named or byKey do not write back.
void edit(State& state, int key, const std::function<void(json&)>& change) {
    state.change([&](json& doc) {
        for (auto& a : doc["accounts"])
            if (a.value("key", 0) == key) change(a);
    });
}

// Derived, so it can be computed again from the user token. The "chat:" prefix matters: without it
// the chat token would equal the digest stored in the session's "user" field.
std::string chatTokenOf(const std::string& userToken) { return accounts_detail::digest("chat:" + userToken); }

Session open(State& state, int key) {
    using namespace accounts_detail;
    // Drawn before the state is touched, so a failing generator leaves the sessions as they were.
    Session session{randomHex(32), {}};
    session.chatToken = chatTokenOf(session.userToken);
    state.changeAside([&](json& doc) {
        auto& sessions = doc["sessions"];
        if (!sessions.is_array()) sessions = json::array();
        // Appending keeps the oldest first, the order trimSessions depends on. Trimming comes
        // after, so the new session counts: a 21st login drops that account's first.
        sessions.push_back({{"user", digest(session.userToken)}, {"chat", digest(session.chatToken)}, {"account", key}});
        trimSessions(sessions, key);
    });
    return session;
}

bool close(State& state, const std::string& userToken) {
    if (userToken.empty()) return false;
    const auto wanted = accounts_detail::digest(userToken);
    bool closed = false;
    state.changeAside([&](json& doc) {
        auto& sessions = doc["sessions"];
        if (!sessions.is_array()) return;
        for (auto it = sessions.begin(); it != sessions.end(); ++it)
            if (it->is_object() && sameText(it->value("user", ""), wanted)) {
                // Takes the whole record, so the session's chat token and market tokens stop
                // resolving as well.
                sessions.erase(it);
                closed = true;
                return;
            }
    });
    return closed;
}

void closeAll(State& state, int key) {
    state.changeAside([&](json& doc) {
        auto& sessions = doc["sessions"];
        if (!sessions.is_array()) return;
        json kept = json::array();
        // Builds a new array instead of erasing while iterating. Entries that are not objects are
        // carried over.
        for (auto& s : sessions)
            if (!s.is_object() || s.value("account", 0) != key) kept.push_back(std::move(s));
        sessions = std::move(kept);
    });
}

int accountOfUserToken(const State& state, const std::string& token) {
    return accounts_detail::sessionAccount(state, "user", token);
}

int accountOfChatToken(const State& state, const std::string& token) {
    return accounts_detail::sessionAccount(state, "chat", token);
}

// Gives "m<league>.<digest>", for example "m12." and 64 hex characters. The league is in the
// digested text too, so one session has a different token in each league.
std::string marketToken(State& state, const std::string& userToken, int leagueId) {
    if (userToken.empty() || accounts_detail::sessionAccount(state, "user", userToken) == 0) return "";
    const auto league = std::to_string(leagueId);
    // The same token for the session's every reply: derived from its secret.
    const auto token = "m" + league + "." + accounts_detail::digest("market:" + league + ":" + userToken);
    // `wanted` finds the session; `held` is what gets stored in it, so the state holds a digest
    // here as well and not the token.
    const auto wanted = accounts_detail::digest(userToken);
    const auto held = accounts_detail::digest(token);
    // Kept once: the profile, asked again and again, hands the same token without a write.
    const auto sessions = state.get(json::json_pointer("/sessions"), json::array());
    for (const auto& s : sessions)
        if (s.is_object() && sameText(s.value("user", ""), wanted) && s.contains("markets") && s["markets"].is_object() &&
            s["markets"].value(league, std::string()) == held)
            return token;
    // Entries are stored per league, so asking for a second league leaves the first one's token
    // working.
    state.changeAside([&](json& doc) {
        for (auto& s : doc["sessions"])
            if (s.is_object() && sameText(s.value("user", ""), wanted)) s["markets"][league] = held;
    });
    return token;
}

// Reads the league from the token to know which entry to compare in each session. In "m12.ab" the
// dot is at 3, so the league is "12".
MarketHolder holderOfMarketToken(const State& state, const std::string& token) {
    const auto dot = token.find('.');
    if (token.size() < 3 || token[0] != 'm' || dot == std::string::npos) return {};
    const auto league = token.substr(1, dot - 1);
    // Nine digits at most stay within int (999999999), and digits alone rule out signs, so
    // std::stoi below cannot throw. "m.x" stops here with an empty league.
    if (league.empty() || league.size() > 9 ||
        !std::all_of(league.begin(), league.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    // The digest covers the whole token, so changing its league part makes the comparison fail.
    const auto wanted = accounts_detail::digest(token);
    const auto sessions = state.get(json::json_pointer("/sessions"), json::array());
    if (!sessions.is_array()) return {};
    for (const auto& s : sessions) {
        if (!s.is_object() || !s.contains("markets") || !s["markets"].is_object()) continue;
        const auto held = s["markets"].value(league, std::string());
        if (!held.empty() && sameText(held, wanted)) return {s.value("account", 0), std::stoi(league)};
    }
    return {};
}

} // namespace drovo::sample::accounts
