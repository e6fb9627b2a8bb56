#pragma once
// A record whose fields another part of the application reads: carried as
// the JSON object it arrived as, so nothing of it is lost on the way. The tag
// makes each kind its own type.
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

template <class Tag>
struct JsonObjectRecord {
    fnd::Value json;
    bool operator==(const JsonObjectRecord&) const = default;
};

} // namespace drovo

namespace fnd::json {

// Any JSON object; anything else is a type mismatch.
template <class Tag>
struct Coder<drovo::JsonObjectRecord<Tag>> {
    static bool decode(const Value& v, drovo::JsonObjectRecord<Tag>& out, Decoder& d) {
        if (!v.isObject()) return d.typeMismatch("an object", v);
        out.json = v;
        return true;
    }
    static void encode(const drovo::JsonObjectRecord<Tag>& x, Encoder& e) { e.writeValue(x.json); }
};

} // namespace fnd::json
