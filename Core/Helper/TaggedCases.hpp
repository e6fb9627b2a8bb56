#pragma once
// The one form of a value of several kinds (a route, a row of a list of
// several kinds): a `kind` and a member per case that holds a value of its
// own, each case made in a line, the case alone or with its value. The type
// derives from it; it is not complete where this class is, hence the member
// templates.
//
// The type names which member each kind's value goes in, once, beside its
// members:
//     using Cases = TaggedCaseList<TaggedCase<Kind::item, &Row::item>, ...>;
// and `with<Kind::item, &Row::item>(value)` compiles only for a listed pair,
// so a value never lands in another kind's member.
#include <type_traits>
#include <utility>

namespace drovo {

template <auto kind, auto member>
struct TaggedCase {};

template <class... Cases>
struct TaggedCaseList {};

template <auto kind, auto member, class List>
inline constexpr bool taggedCaseListed = false;

template <auto kind, auto member, class... Cases>
inline constexpr bool taggedCaseListed<kind, member, TaggedCaseList<Cases...>> =
    (std::is_same_v<TaggedCase<kind, member>, Cases> || ...);

template <class Tagged>
struct TaggedCases {
    template <class Kind>
    static Tagged of(Kind kind) {
        Tagged value;
        value.kind = kind;
        return value;
    }
    // The member is the type's own or one of its bases'.
    template <auto kind, auto member, class Value>
    requires taggedCaseListed<kind, member, typename Tagged::Cases>
    static Tagged with(Value value) {
        auto tagged = of(kind);
        tagged.*member = std::move(value);
        return tagged;
    }
};

} // namespace drovo
