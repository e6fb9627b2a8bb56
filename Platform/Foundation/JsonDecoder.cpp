/*
 * Words each way a decode can go wrong and records it as an Error tied to the current coding path.
 * The public reporters build a sentence from the path and, where there is one, the offending node,
 * then pass it to one private function that stores it and answers false. Later reports are dropped
 * until the stored error is taken or cleared, so a coder can keep returning false up the call
 * chain without hiding the cause.
 */
#include "Platform/Foundation/JsonDecoder.hpp"

#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

const char* Decoder::kindName(Node v) {
    switch (v.kind()) {
    case Node::Kind::null: return "null";
    case Node::Kind::boolean: return "a boolean";
    case Node::Kind::integer:
    case Node::Kind::real: return "a number";
    case Node::Kind::text: return "a text";
    case Node::Kind::array: return "an array";
    // Leaves the switch for the shared return below, so no path runs off the end.
    case Node::Kind::object: break;
    }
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

bool Decoder::typeMismatch(std::string_view expected, Node found) {
    // Null where a value is required is a missing value, not a mistyped one.
    if (found.isNull()) return valueNotFound();
    // An integer wanted at key "age" where a text stands gives: Expected an integer at "age" but
    // found a text.
    std::string m = "Expected ";
    m += expected;
    m += ' ';
    m += describePath(path_.text());
    m += " but found ";
    m += kindName(found);
    m += '.';
    return fail(decodingCorruptCode, std::move(m));
}

bool Decoder::numberDoesNotFit(std::string_view target, Node found) {
    std::string m = "The number " + found.toValue().dump() + ' ' + describePath(path_.text()) + " does not fit in ";
    m += target;
    m += '.';
    return fail(decodingCorruptCode, std::move(m));
}

bool Decoder::invalidRawValue(Node found) {
    return fail(decodingCorruptCode,
                "The value " + found.toValue().dump() + ' ' + describePath(path_.text()) + " is not one of the known cases.");
}

bool Decoder::unknownKey(std::string_view key) {
    // Must outlive the call to fail, which reads the path again for the error itself.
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
    // A moved-from optional still holds a value, so without this failed() would stay true.
    error_.reset();
    return e;
}

} // namespace fnd::json
