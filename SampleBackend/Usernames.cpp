/*
 * Decides whether a username can be given to an account, by comparing it with the names in the
 * state and then checking its characters and length. The first check that fails gives the refusal,
 * so their order decides which message the user sees. Nothing is reserved here: the answer holds
 * only for the state as it was read.
 */
#include "SampleBackend/Usernames.hpp"

#include <algorithm>

#include "SampleBackend/State.hpp"

namespace drovo::sample::usernames {

namespace {

// Letter case of the ASCII letters only: every other byte is itself (a name
// of the rule holds no other letters).
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many bytes of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

bool ofTheRule(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

} // namespace

bool taken(const State& state, const std::string& username, int except) {
    const auto all = state.get(nlohmann::json::json_pointer("/accounts"), nlohmann::json::array());
    if (!all.is_array()) return false;
    return std::any_of(all.begin(), all.end(), [&](const nlohmann::json& account) {
        // With except 0 nobody is skipped, not even an account without a "key", which also reads
        // as 0.
        return account.is_object() && (except == 0 || account.value("key", 0) != except) &&
               sameIgnoringCase(account.value("username", ""), username);
    });
}

std::optional<Refusal> refusalOf(const State& state, const std::string& username, int renamed) {
    // Bytes, not characters: a character outside the rule is refused whatever its length.
    if (username.empty() || std::all_of(username.begin(), username.end(), [](char c) { return c == ' ' || c == '\t'; }))
        return Refusal{"UT33", "Inserisci uno username"};
    // Comes before the rule checks, so a held name is reported as in use even if it is also too
    // short or has other characters.
    if (taken(state, username, renamed)) return Refusal{"UT35", "Username già in uso"};
    if (!std::all_of(username.begin(), username.end(), ofTheRule))
        return Refusal{"UT37", "Username non valido: usa solo lettere, numeri, punto, trattino e trattino basso"};
    // Only ASCII is left by now, so bytes count as characters: "abc.1" has 5 and is refused,
    // "abc.12" has 6 and passes.
    if (username.size() < shortest) return Refusal{"UT38", "Username troppo corto: servono almeno 6 caratteri"};
    if (username.size() > longest) return Refusal{"UT39", "Username troppo lungo: al massimo 20 caratteri"};
    return std::nullopt;
}

} // namespace drovo::sample::usernames
