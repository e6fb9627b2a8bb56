#pragma once
// The output side of encoding: a stream of JSON tokens that a coder writes. Two
// implementations: JsonValueEncoder builds an fnd::Value, JsonTextEncoder writes text.
#include <cstdint>
#include <optional>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonOptions.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT Encoder {
public:
    explicit Encoder(WriterOptions options) : options_(options), dates_(options.dates) {}
    virtual ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    const WriterOptions& options() const { return options_; }
    DateStrategy dateStrategy() const { return dates_; }
    void setDateStrategy(DateStrategy s) { dates_ = s; }
    CodingPath& path() { return path_; }

    virtual void writeNull() = 0;
    virtual void writeBool(bool b) = 0;
    virtual void writeInteger(std::int64_t i) = 0;
    virtual void writeUnsigned(std::uint64_t u) = 0;
    // A number that is not finite cannot be written: it fails the encoding.
    void writeNumber(double d);
    virtual void writeString(std::string_view s) = 0;
    // Any JSON value, written as it is.
    virtual void writeValue(const Value& v);

    virtual void beginObject() = 0;
    virtual void writeKey(std::string_view key) = 0;
    virtual void endObject() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;

    // Records the first failure (with the current path); answers false.
    bool invalidValue(std::string_view message);
    bool failed() const { return error_.has_value(); }
    const Error& error() const { return *error_; }

protected:
    virtual void writeFiniteNumber(double d) = 0;

private:
    WriterOptions options_;
    DateStrategy dates_;
    CodingPath path_;
    std::optional<Error> error_;
};

} // namespace fnd::json
