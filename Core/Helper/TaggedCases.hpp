#pragma once
// The one form of a value of several kinds (a route, a row of a list of
// several kinds): a `kind` and a member per case that holds a value of its
// own, each case made in a line, the case alone or with its value. The type
// derives from it; it is not complete where this class is, hence the member
// templates.
#include <utility>

namespace drovo {

template <class Tagged>
struct TaggedCases {
    template <class Kind>
    static Tagged of(Kind kind) {
        Tagged value;
        value.kind = kind;
        return value;
    }
    // `Holder` is the type or one of its bases.
    template <class Kind, class Holder, class Member, class Value>
    static Tagged with(Kind kind, Member Holder::*member, Value value) {
        auto tagged = of(kind);
        tagged.*member = std::move(value);
        return tagged;
    }
};

} // namespace drovo
