#pragma once
// The JSON form of a competition format: its integer code. A code without a
// format fails the enclosing record. Included only by .cpp files that code it.
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace fnd::json {

template <>
struct Coder<drovo::CompetitionType> {
    static bool decode(Node v, drovo::CompetitionType& out, Decoder& d) {
        std::int64_t raw = 0;
        if (!Coder<std::int64_t>::decode(v, raw, d)) return false;
        auto type = drovo::competitionTypeFromRaw(raw);
        if (!type) return d.invalidRawValue(v);
        out = *type;
        return true;
    }
    static void encode(drovo::CompetitionType x, Encoder& e) { e.writeInteger(drovo::toRaw(x)); }
};

} // namespace fnd::json
