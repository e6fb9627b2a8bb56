/*
 * Replaces credential values with a mask in headers, addresses, free text, bodies and error user
 * information. The body routes work with a name predicate, because a name such as "code" is masked
 * in a request but left in a reply. JSON that parses is masked as a tree by maskMembers, JSON that
 * does not by a scan of its text, and parameters pair by pair. userInfo ties these together,
 * choosing the route by key.
 */
#include "Core/Helper/Text/CredentialMask.hpp"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"

namespace drovo {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for most negative values, so each byte goes in as unsigned.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool containsPasswordOrToken(std::string_view name) {
    auto low = lowered(name);
    for (const char* word : {"password", "token", "jwt", "passphrase", "parola"}) {
        // A part of the name is enough: "newPassword" and "userToken" both match.
        if (low.find(word) != std::string::npos) return true;
    }
    return false;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using NamePredicate = bool (*)(std::string_view);

fnd::Value maskMembers(fnd::Value value, NamePredicate isCredential) {
    if (auto* object = value.asObject()) {
        for (auto& [key, member] : *object) {
            // A credential is replaced whole, even when it is an object or array, and the walk
            // does not enter it. Null stays, so an absent value can be told from a masked one.
            if (isCredential(key) && !member.isNull()) member = CredentialMask::maskText;
            else member = maskMembers(std::move(member), isCredential);
        }
    } else if (auto* array = value.asArray()) {
        for (auto& element : *array) element = maskMembers(std::move(element), isCredential);
    }
    return value;
}

// "a=1&password=x": the value of each credential parameter masked.
std::string maskParameters(std::string_view query) {
    std::string out;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        std::string_view pair = query.substr(start, end - start);
        std::size_t equals = pair.find('=');
        std::string_view rawName = pair.substr(0, equals);
        std::string name(rawName);
        // A plus sign stands for a space in form encoding. The name is decoded only for the check:
        // "pass%77ord" is recognised yet written back as it came, and a name that cannot be
        // decoded is checked undecoded.
        std::replace(name.begin(), name.end(), '+', ' ');
        auto decoded = fnd::PercentEncoding::decode(name);
        if (equals != std::string_view::npos && CredentialMask::isCredentialParameter(decoded ? *decoded : name)) {
            out.append(rawName).append("=").append(CredentialMask::maskText);
        } else {
            out.append(pair);
        }
        if (end == query.size()) break;
        out += '&';
        start = end + 1;
    }
    return out;
}

// The closing quote of the JSON string whose opening quote is at `open`, past
// escaped ones; the text's size when the text stops inside the string.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    // Stepping over a final backslash can pass the end by one, hence the bound.
    return std::min(i, text.size());
}

// The end of the JSON value starting at `start` (a string, an object or an
// array, nested ones included, or a scalar): one past its last character, or
// the text's end when the text stops inside it.
std::size_t jsonValueEnd(std::string_view text, std::size_t start) {
    std::size_t depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Strings are jumped over, so brackets and commas inside them do not count.
            i = closingQuote(text, i);
            if (i >= text.size()) return text.size();
            if (depth == 0) return i + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return i; // a scalar's end, or a stray bracket
            // For {"a":[1]} the depth goes 1, 2, 1, 0 and the answer is 9.
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            return i;
        }
    }
    return text.size();
}

// A JSON text that does not parse (a reply cut short, say): the values of its
// credential members masked in place as far as the text goes, so a cut reply
// shows no more than a whole one would.
std::string maskJsonText(std::string_view text, NamePredicate isCredential) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const std::size_t close = closingQuote(text, i);
        if (close >= text.size()) {
            // The text ends inside this string, so no colon can follow that would make it a name.
            out.append(text.substr(i));
            break;
        }
        const std::string_view name = text.substr(i + 1, close - i - 1);
        out.append(text.substr(i, close + 1 - i));
        i = close + 1;
        const std::size_t colon = text.find_first_not_of(" \t\r\n", i);
        // Only a string followed by a colon is a name. Otherwise the scan goes on right after it,
        // so members nested in an ordinary object are reached too.
        if (colon == std::string_view::npos || text[colon] != ':' || !isCredential(name)) continue;
        std::size_t value = text.find_first_not_of(" \t\r\n", colon + 1);
        if (value == std::string_view::npos) value = text.size();
        out.append(text.substr(i, value - i));
        i = value;
        // Cut off after the colon, or null: there is nothing to hide, and the loop copies what is
        // left.
        if (value == text.size() || text.substr(value, 4) == "null") continue;
        // The mask is written as a string whatever the value was, and the scan resumes behind the
        // value: in {"token":12,"a":1 the 12 is replaced and the rest is kept.
        out.append("\"").append(CredentialMask::maskText).append("\"");
        i = jsonValueEnd(text, value);
    }
    return out;
}

bool looksLikeJSON(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

bool looksLikeParameters(std::string_view text) {
    // A space or control character marks ordinary text, so a sentence with an "=" in it is not
    // taken for parameters.
    return !text.empty() && text.find('=') != std::string_view::npos &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
}

// Entries of error user information other than the report's own: "code" there
// is an error code of the server, not a credential.
bool isCredentialName(std::string_view name) { return CredentialMask::isCredentialHeader(name) || containsPasswordOrToken(name); }

fnd::Value maskBodyValue(fnd::Value value, bool request) {
    if (auto* text = value.asString()) {
        // A body held as text may itself be JSON or parameters, so it takes the text route; a
        // structured one is walked directly.
        return fnd::Value(request ? CredentialMask::requestBody(*text) : CredentialMask::replyBody(*text));
    }
    return maskMembers(std::move(value),
                       request ? CredentialMask::isCredentialParameter : CredentialMask::isCredentialReplyMember);
}

} // namespace

bool CredentialMask::isCredentialHeader(std::string_view name) {
    auto low = lowered(name);
    return isOneOf(low, {"app_key", "user_token", "lega_token", "authorization"});
}

bool CredentialMask::isCredentialParameter(std::string_view name) {
    // "code" and "codice" must be the whole name, so "postcode" is left alone; the other words
    // match inside a name.
    return isOneOf(name, {"code", "codice"}) || containsPasswordOrToken(name);
}

bool CredentialMask::isCredentialReplyMember(std::string_view name) { return containsPasswordOrToken(name); }

fnd::Value::Object CredentialMask::headers(fnd::Value::Object headers) {
    for (auto& [name, value] : headers) {
        if (isCredentialHeader(name)) value = maskText;
    }
    return headers;
}

std::string CredentialMask::url(std::string_view url) {
    std::size_t question = url.find('?');
    if (question == std::string_view::npos) return std::string(url);
    std::size_t hash = url.find('#', question);
    // The fragment is cut off before masking and put back after: "x?code=7#top" keeps "#top" and
    // loses only the 7.
    std::string_view query =
        url.substr(question + 1, hash == std::string_view::npos ? std::string_view::npos : hash - question - 1);
    std::string out(url.substr(0, question + 1));
    out += maskParameters(query);
    if (hash != std::string_view::npos) out.append(url.substr(hash));
    return out;
}

std::string CredentialMask::text(std::string_view text) {
    std::string out;
    std::size_t position = 0;
    while (true) {
        // An address is found by its "://", and the scheme before it is copied with the plain
        // text. The piece handed to url ends at a blank, quote or angle bracket, and the search
        // goes on from there.
        std::size_t scheme = text.find("://", position);
        if (scheme == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n\"'<>", scheme);
        if (end == std::string_view::npos) end = text.size();
        out.append(text.substr(position, scheme - position));
        out += url(text.substr(scheme, end - scheme));
        position = end;
    }
    out.append(text.substr(position));
    return out;
}

std::string CredentialMask::requestBody(std::string_view body) {
    if (looksLikeJSON(body)) {
        auto parsed = fnd::json::parse(body);
        if (!parsed) return maskJsonText(body, isCredentialParameter);
        auto masked = maskMembers(parsed.value(), isCredentialParameter);
        // Nothing to mask: the body as it was sent.
        return masked == parsed.value() ? std::string(body) : masked.dump();
    }
    if (looksLikeParameters(body)) return maskParameters(body);
    return std::string(body);
}

std::string CredentialMask::replyBody(std::string_view body) {
    if (!looksLikeJSON(body)) return std::string(body);
    auto parsed = fnd::json::parse(body);
    if (!parsed) return maskJsonText(body, isCredentialReplyMember);
    auto masked = maskMembers(parsed.value(), isCredentialReplyMember);
    // An unchanged tree returns the original text, since dump could alter its spacing.
    return masked == parsed.value() ? std::string(body) : masked.dump();
}

fnd::Value::Object CredentialMask::userInfo(fnd::Value::Object info) {
    for (auto& [key, value] : info) {
        if (key == "Headers") {
            // Headers that are not an object have no names for the header rule, so nested members
            // get the general one.
            if (auto* headerFields = value.asObject()) value = headers(std::move(*headerFields));
            else value = maskMembers(std::move(value), isCredentialName);
        } else if (key == "URL" || key == "NSErrorFailingURLStringKey" || key == "NSErrorFailingURLKey") {
            if (auto* text = value.asString()) value = url(*text);
        } else if (key == "httpBody") {
            value = maskBodyValue(std::move(value), true);
        } else if (key == "Data") {
            value = maskBodyValue(std::move(value), false);
        } else if (isCredentialName(key) && !value.isNull()) {
            value = maskText;
        } else {
            // Other values are searched for nested credential names; a plain text or number passes
            // through unchanged.
            value = maskMembers(std::move(value), isCredentialName);
        }
    }
    return info;
}

} // namespace drovo
