#pragma once
// The JSON form of a championship code: its text; a code outside the five
// fails the enclosing record. Included only by .cpp files that code it.
#include "Core/Model/Competition/Championship.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace fnd::json {

template <>
struct Coder<drovo::ChampionshipType> {
    static bool decode(Node v, drovo::ChampionshipType& out, Decoder& d) {
        std::string raw;
        if (!Coder<std::string>::decode(v, raw, d)) return false;
        auto type = drovo::championshipTypeFromRaw(raw);
        if (!type) return d.invalidRawValue(v);
        out = *type;
        return true;
    }
    static void encode(drovo::ChampionshipType x, Encoder& e) { Coder<std::string>::encode(drovo::toRaw(x), e); }
};

} // namespace fnd::json
