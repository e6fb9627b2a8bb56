#pragma once
// The cases of a value tagged by its `kind` (a route, a row of several
// kinds) in a line each: the case alone, or the case with one value of its
// own. The type derives from it; it is not complete where this class is,
// hence the member templates.
#include <utility>

namespace drovo {

template <class Tagged>
struct MarketsPlayKindTaggedCases {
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
