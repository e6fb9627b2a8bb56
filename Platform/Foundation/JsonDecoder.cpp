#include "Platform/Foundation/JsonDecoder.hpp"

#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

const char* Decoder::kindName(const Value& v) {
    if (v.isNull()) return "null";
    if (v.isBool()) return "a boolean";
    if (v.isNumber()) return "a number";
    if (v.isString()) return "a text";
    if (v.isArray()) return "an array";
    return "an object";
}

bool Decoder::fail(long code, std::string message) {
    // The first failure wins: it is the one nearest to the cause.
    if (!error_) error_ = makeError(code, path_.text(), std::move(message));
    return false;
}

bool Decoder::keyNotFound() {
    return fail(decodingNotFoundCode, "No value for the required key " + describePath(path_.text()) + ".");
}

bool Decoder::valueNotFound() {
    return fail(decodingNotFoundCode, "Null found for the required value " + describePath(path_.text()) + ".");
}

bool Decoder::typeMismatch(std::string_view expected, const Value& found) {
    // Null where a value is required is a missing value, not a mistyped one.
    if (found.isNull()) return valueNotFound();
    std::string m = "Expected ";
    m += expected;
    m += ' ';
    m += describePath(path_.text());
    m += " but found ";
    m += kindName(found);
    m += '.';
    return fail(decodingCorruptCode, std::move(m));
}

bool Decoder::numberDoesNotFit(std::string_view target, const Value& found) {
    std::string m = "The number " + found.dump() + ' ' + describePath(path_.text()) + " does not fit in ";
    m += target;
    m += '.';
    return fail(decodingCorruptCode, std::move(m));
}

bool Decoder::invalidRawValue(const Value& found) {
    return fail(decodingCorruptCode,
                "The value " + found.dump() + ' ' + describePath(path_.text()) + " is not one of the known cases.");
}

bool Decoder::unknownKey(std::string_view key) {
    CodingPathGuard guard(path_, key);
    return fail(decodingCorruptCode, "Unknown key " + describePath(path_.text()) + ".");
}

bool Decoder::dataCorrupted(std::string_view message) {
    std::string m(message);
    m += ' ';
    m += describePath(path_.text());
    m += '.';
    return fail(decodingCorruptCode, std::move(m));
}

Error Decoder::takeError() {
    Error e = error_ ? std::move(*error_) : makeError(decodingCorruptCode, path_.text(), "Decoding failed.");
    error_.reset();
    return e;
}

} // namespace fnd::json
