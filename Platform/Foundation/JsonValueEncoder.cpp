/*
 * Builds a Value tree from write calls: a value goes into the innermost open container, or becomes
 * the root when none is open.
 */
#include "Platform/Foundation/JsonValueEncoder.hpp"

#include <cmath>
#include <limits>

namespace fnd::json {

void ValueEncoder::writeUnsigned(std::uint64_t u) {
    // Value holds signed 64-bit integers; larger ones can only travel as numbers.
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) put(Value(static_cast<long long>(u)));
    else put(Value(static_cast<double>(u)));
}

void ValueEncoder::writeFiniteNumber(double d) {
    if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0) put(Value(static_cast<long long>(d)));
    else put(Value(d));
}

Value* ValueEncoder::put(Value v) {
    if (stack_.empty()) {
        root_ = std::move(v);
        return &root_;
    }
    // Only the innermost container grows, so the pointers to its parents on the stack stay valid
    // until it is closed.
    Value* top = stack_.back();
    if (auto a = top->asArray()) {
        a->push_back(std::move(v));
        return &a->back();
    }
    auto& o = *top->asObject();
    // A repeated key replaces the earlier member.
    auto it = o.insert_or_assign(std::move(pendingKey_), std::move(v)).first;
    pendingKey_.clear();
    return &it->second;
}

void ValueEncoder::beginObject() { stack_.push_back(put(Value(Value::Object{}))); }

void ValueEncoder::beginArray() { stack_.push_back(put(Value(Value::Array{}))); }

} // namespace fnd::json
