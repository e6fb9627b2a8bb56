// What of a tab's sections goes into the share image.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailShareFilterSectionsUseCase.hpp"

namespace drovo::test {
namespace {

using ShareSectionKind = MatchDetailSharedSectionType::Kind;
using ShareCellKind = MatchDetailSharedCellType::Kind;

// Compares which sections and cells of a tab survive the share filter, looking at their kinds
// alone. Input sections are built bare, without view models, and the output is reduced to nested
// pairs of kinds that can be compared with an expected shape. The single test runs the same filter
// over a field tab, a list tab, a header with nothing but a bar, and no sections.
MatchDetailSharedSection shareSection(ShareSectionKind kind, std::vector<ShareCellKind> items = {}) {
    MatchDetailSharedSection section;
    section.model = MatchDetailSharedSectionType::of(kind);
    for (auto item : items) section.items.push_back(MatchDetailSharedCellType::of(item));
    return section;
}

// Keeps the order and the empty cell lists, so a section that was dropped, moved or emptied gives
// a different shape in each case.
std::vector<std::pair<ShareSectionKind, std::vector<ShareCellKind>>> shareShape(
    const std::vector<MatchDetailSharedSection>& sections) {
    std::vector<std::pair<ShareSectionKind, std::vector<ShareCellKind>>> out;
    for (const auto& s : sections) {
        std::vector<ShareCellKind> items;
        for (const auto& i : s.items) items.push_back(i.kind);
        out.emplace_back(s.model.kind, items);
    }
    return out;
}

TEST(MatchDetailShareFilter, KeepsTheHeaderWithoutItsBarAndTheBenchOnlyFromTheList) {
    const std::vector<MatchDetailSharedSection> field{
        shareSection(ShareSectionKind::header, {ShareCellKind::navigationBar, ShareCellKind::doubleTeamHeader}),
        shareSection(ShareSectionKind::doubleTeamField, {ShareCellKind::fieldPlayer}),
        shareSection(ShareSectionKind::benchList, {ShareCellKind::listDoublePlayer}),
        shareSection(ShareSectionKind::footer, {ShareCellKind::finalDoubleFooter}),
        shareSection(ShareSectionKind::loading, {ShareCellKind::loading})};
    const MatchDetailShareFilterSectionsUseCase filter;
    using Shape = std::vector<std::pair<ShareSectionKind, std::vector<ShareCellKind>>>;
    // True stands for the field tab: five sections become two, as the bench, the footer and the
    // loading section go and the header loses its bar.
    EXPECT_EQ(shareShape(filter.execute(field, true)),
              (Shape{{ShareSectionKind::header, {ShareCellKind::doubleTeamHeader}},
                     {ShareSectionKind::doubleTeamField, {ShareCellKind::fieldPlayer}}}));

    const std::vector<MatchDetailSharedSection> list{
        shareSection(ShareSectionKind::header, {ShareCellKind::navigationBar, ShareCellKind::singleTeamHeader}),
        shareSection(ShareSectionKind::startersList, {ShareCellKind::listSinglePlayer}),
        shareSection(ShareSectionKind::benchList, {ShareCellKind::listSinglePlayer}),
        shareSection(ShareSectionKind::footer, {ShareCellKind::partialSingleFooter})};
    // With false the bench section stays, so the flag decides about it and not the section kind
    // alone. The footer is left out here as well.
    EXPECT_EQ(shareShape(filter.execute(list, false)), (Shape{{ShareSectionKind::header, {ShareCellKind::singleTeamHeader}},
                                                              {ShareSectionKind::startersList, {ShareCellKind::listSinglePlayer}},
                                                              {ShareSectionKind::benchList, {ShareCellKind::listSinglePlayer}}}));

    // Cells are filtered inside a section without the section being judged again afterwards, so
    // the pair with an empty list must still be there.
    EXPECT_EQ(shareShape(filter.execute({shareSection(ShareSectionKind::header, {ShareCellKind::navigationBar})}, true)),
              (Shape{{ShareSectionKind::header, {}}}))
        << "a header of only a navigation bar stays, empty";
    // The filter adds no header of its own when it is given nothing.
    EXPECT_TRUE(filter.execute({}, true).empty());
}

} // namespace
} // namespace drovo::test
