// A value of several kinds made in a line: the kind's value lands in the
// kind's member, and pairing a kind with another kind's member does not compile.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"

namespace drovo {
namespace {

struct Shared {
    std::optional<std::string> note;
};

// Two kinds share a member, one takes its member from a base, one has none.
struct Fixture : Shared, TaggedCases<Fixture> {
    enum class Kind { count, total, noted, plain };
    Kind kind = Kind::plain;
    std::optional<int> number;
    std::optional<std::string> label;
    using Cases = TaggedCaseList<TaggedCase<Kind::count, &Fixture::number>, TaggedCase<Kind::total, &Fixture::number>,
                                 TaggedCase<Kind::noted, &Fixture::note>>;
};

template <auto kind, auto member, class Tagged, class Value>
constexpr bool makes = requires(Value value) {
    Tagged::template with<kind, member>(value);
};

using K = Fixture::Kind;
static_assert(makes<K::count, &Fixture::number, Fixture, int>);
static_assert(makes<K::total, &Fixture::number, Fixture, int>);
static_assert(makes<K::noted, &Fixture::note, Fixture, std::string>);
static_assert(!makes<K::count, &Fixture::label, Fixture, std::string>, "a member no kind has");
static_assert(!makes<K::noted, &Fixture::number, Fixture, int>, "another kind's member");
static_assert(!makes<K::plain, &Fixture::number, Fixture, int>, "a kind without a member");

using C = CalendarCellType;
static_assert(makes<C::Kind::header, &C::headerViewModel, C, CalendarTeamHeaderCellViewModel>);
static_assert(!makes<C::Kind::header, &C::teamViewModel, C, CalendarTeamCellViewModel>, "a team row's member on the header");
static_assert(!makes<C::Kind::footer, &C::teamViewModel, C, CalendarTeamCellViewModel>, "the footer carries nothing");

TEST(TaggedCases, TheValueLandsInTheKindsMemberAndNowhereElse) {
    const auto count = Fixture::with<K::count, &Fixture::number>(3);
    EXPECT_EQ(count.kind, K::count);
    EXPECT_EQ(count.number, 3);
    EXPECT_FALSE(count.label);
    EXPECT_FALSE(count.note);

    const auto noted = Fixture::with<K::noted, &Fixture::note>(std::string("kept"));
    EXPECT_EQ(noted.kind, K::noted);
    EXPECT_EQ(noted.note, "kept") << "a member of a base";
    EXPECT_FALSE(noted.number);

    const auto plain = Fixture::of(K::plain);
    EXPECT_EQ(plain.kind, K::plain);
    EXPECT_FALSE(plain.number);
}

} // namespace
} // namespace drovo
