#pragma once
// Encodes straight into JSON text: compact, UTF-8, members in the order they are written.
#include <string>
#include <vector>

#include "Platform/Foundation/JsonEncoder.hpp"
#include "Platform/Foundation/Result.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT TextEncoder final : public Encoder {
public:
    explicit TextEncoder(WriterOptions options = {}) : Encoder(options) {}

    void writeNull() override;
    void writeBool(bool b) override;
    void writeInteger(std::int64_t i) override;
    void writeUnsigned(std::uint64_t u) override;
    void writeString(std::string_view s) override;
    void beginObject() override;
    void writeKey(std::string_view key) override;
    void endObject() override;
    void beginArray() override;
    void endArray() override;

    std::string take() { return std::move(out_); }

protected:
    void writeFiniteNumber(double d) override;

private:
    void separate();
    void appendQuoted(std::string_view s);

    std::string out_;
    std::vector<bool> first_; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// Compact JSON text of any value. Object keys come out sorted (Value objects are ordered
// maps). Fails only for a number that is not finite. Ill-formed UTF-8 in a text is written
// as U+FFFD.
FOUNDATION_EXPORT Result<std::string> write(const Value& value, const WriterOptions& options = {});

} // namespace fnd::json
