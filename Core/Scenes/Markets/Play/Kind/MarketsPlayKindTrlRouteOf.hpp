#pragma once
// A route's cases in a line each: the case alone, or the case with one value
// of the route's own. Routes derive from it; `Route` is not complete where
// this class is, hence the member templates.
#include <utility>

namespace drovo {

template <class Route>
struct MarketsPlayKindTrlRouteOf {
    template <class Kind>
    static Route of(Kind kind) {
        Route route;
        route.kind = kind;
        return route;
    }
    // `Holder` is the route or one of its bases.
    template <class Kind, class Holder, class Member, class Value>
    static Route with(Kind kind, Member Holder::*member, Value value) {
        auto route = of(kind);
        route.*member = std::move(value);
        return route;
    }
};

} // namespace drovo
