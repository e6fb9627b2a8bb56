/*
 * Walks a Value recursively and replays it as tokens through the virtual write calls that a
 * concrete encoder supplies. A failure does not stop the walk: the first one is kept with its
 * path, and the caller finds it through failed() afterwards.
 */
#include "Platform/Foundation/JsonEncoder.hpp"

#include <cmath>

#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

Encoder::~Encoder() = default;

void Encoder::writeNumber(double d) {
    // Catches NaN and both infinities, so writeFiniteNumber gets only finite input from here.
    if (!std::isfinite(d)) {
        invalidValue("The number is not finite");
        writeNull(); // keeps the token stream well formed; the run has failed anyway
        return;
    }
    writeFiniteNumber(d);
}

void Encoder::writeValue(const Value& v) {
    std::visit(
        [this](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::nullptr_t>) {
                writeNull();
            } else if constexpr (std::is_same_v<X, bool>) {
                writeBool(x);
            } else if constexpr (std::is_same_v<X, std::int64_t>) {
                writeInteger(x);
            } else if constexpr (std::is_same_v<X, double>) {
                // Goes through the finite check, so an infinity deep inside a Value fails too.
                writeNumber(x);
            } else if constexpr (std::is_same_v<X, std::string>) {
                writeString(x);
            } else if constexpr (std::is_same_v<X, Value::Array>) {
                beginArray();
                for (std::size_t i = 0; i < x.size(); ++i) {
                    // Lives for one element: in [1, NaN] the error's path ends with index 1.
                    CodingPathGuard g(path(), i);
                    writeValue(x[i]);
                }
                endArray();
            } else {
                // Objects are the one alternative left.
                beginObject();
                for (const auto& [k, e] : x) {
                    writeKey(k);
                    CodingPathGuard g(path(), std::string_view(k));
                    writeValue(e);
                }
                endObject();
            }
        },
        v.storage());
}

// Later calls leave the stored error untouched but still answer false.
bool Encoder::invalidValue(std::string_view message) {
    if (!error_) {
        std::string m(message);
        m += ' ';
        m += describePath(path_.text());
        m += '.';
        error_ = makeError(encodingInvalidCode, path_.text(), std::move(m));
    }
    return false;
}

} // namespace fnd::json
