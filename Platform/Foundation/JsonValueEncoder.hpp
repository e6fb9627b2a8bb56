#pragma once
// Encodes into an fnd::Value. Objects become Value::Object, so their keys end up sorted.
#include <string>
#include <vector>

#include "Platform/Foundation/JsonEncoder.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT ValueEncoder final : public Encoder {
public:
    explicit ValueEncoder(WriterOptions options = {}) : Encoder(options) {}

    void writeNull() override { put(Value()); }
    void writeBool(bool b) override { put(Value(b)); }
    void writeInteger(std::int64_t i) override { put(Value(static_cast<long long>(i))); }
    void writeUnsigned(std::uint64_t u) override;
    void writeString(std::string_view s) override { put(Value(std::string(s))); }
    void beginObject() override;
    void writeKey(std::string_view key) override { pendingKey_.assign(key); }
    void endObject() override { stack_.pop_back(); }
    void beginArray() override;
    void endArray() override { stack_.pop_back(); }

    // The value written so far (null before anything was written).
    Value take() { return std::move(root_); }

protected:
    // Whole numbers become integers, as they would after a trip through text.
    void writeFiniteNumber(double d) override;

private:
    Value* put(Value v);

    Value root_;
    std::vector<Value*> stack_;
    std::string pendingKey_;
};

} // namespace fnd::json
