// The preferred foot and the order of the unavailable players' sections.
#include <gtest/gtest.h>

#include "Core/Scenes/Players/FootType.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"

namespace drovo::test {
namespace {

// The lookup is case-sensitive: "Destro" gives no value, and footTypeShown turns that absence into
// notAvailable so a caller has a foot to show.
TEST(PlayerValues, OnlyTheExactRawValuesNameAFoot) {
    EXPECT_EQ(footTypeFromRaw("ambidestro"), FootType::both);
    EXPECT_EQ(footTypeFromRaw("sinistro"), FootType::left);
    EXPECT_EQ(footTypeFromRaw("destro"), FootType::right);
    EXPECT_EQ(footTypeFromRaw("notAvailable"), FootType::notAvailable);
    EXPECT_FALSE(footTypeFromRaw("Destro"));
    EXPECT_EQ(footTypeShown("Destro"), FootType::notAvailable);
    EXPECT_EQ(footTypeShown(""), FootType::notAvailable);
    EXPECT_EQ(footTypeText(FootType::left), "foot_sinistro") << "the key stands in for a missing text";
}

// The whole array is compared, so its order and its length of four are both pinned; moving or
// adding a section means changing this expectation too.
TEST(PlayerValues, UnavailableSectionsAreListedInOrder) {
    using P = ProbaleLineupsDetailSection;
    EXPECT_EQ(allProbaleLineupsDetailSections, (std::array<P, 4>{P::banned, P::unavailable, P::inDoubt, P::warned}));
}

} // namespace
} // namespace drovo::test
