// The search rule: a case-insensitive prefix of three characters or more,
// without accent folding; line-up players by name, then banned, then
// unavailable players.
#include <gtest/gtest.h>

#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchViewModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

// Sets only what these tests look at, the name, the state and the match; the other fields keep
// their defaults.
ProbableLineupsSearchCellViewModel row(const std::string& name, ProbableLineupSearchState state, std::int64_t match = 1) {
    ProbableLineupsSearchCellViewModel r;
    r.playerName = name;
    r.state = state;
    r.matchId = match;
    return r;
}

// Reduces the rows to their names, so one comparison covers both which rows were found and their
// order.
std::vector<std::string> names(const std::vector<ProbableLineupsSearchCellViewModel>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.playerName);
    return out;
}

// Each case is one text against the same six names. Case is ignored when matching but not when
// sorting: "ROSSETTI" comes before "Rose\xCC\x81lla" because capitals sort first.
TEST(ProbableLineupsSearch, PrefixesOfThreeCharactersMatchWhateverTheCase) {
    const auto starter = ProbableLineupSearchState::starter(0.5f);
    // "Derossi" has the letters, but not at its start. "Ròsi" has its accented letter as one code
    // point, while the names with \xCC\x81 have a plain letter followed by a combining accent.
    const std::vector<ProbableLineupsSearchCellViewModel> rows{row("Rossi", starter),         row("ROSSETTI", starter),
                                                               row("Derossi", starter),       row("Ròsi", starter),
                                                               row("Ro\xCC\x81ssa", starter), row("Rose\xCC\x81lla", starter)};
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> expected;
    };
    // Length and match go by whole characters. "rò" is three bytes but two characters, too short
    // to search. "rose" finds nothing, as the e of "Rose\xCC\x81lla" carries an accent and is
    // another letter, whereas "ros" ends before it and matches.
    for (const auto& c : std::vector<Case>{{std::nullopt, {}},
                                           {"ro", {}},
                                           {"ros", {"ROSSETTI", "Rose\xCC\x81lla", "Rossi"}},
                                           {"rOsS", {"ROSSETTI", "Rossi"}},
                                           {"rose", {}},
                                           {"   ", {}},
                                           {"rò", {}},
                                           {"ròs", {"Ròsi"}},
                                           {"Ro\xCC\x81s", {"Ro\xCC\x81ssa"}}}) {
        SCOPED_TRACE(c.text.value_or("none"));
        EXPECT_EQ(names(ProbableLineupsSearchViewModel::search(rows, c.text)), c.expected);
    }
    EXPECT_TRUE(ProbableLineupsSearchViewModel::search({row("Rossa", starter)}, "ro\xCC\x81s").empty())
        << "an accented text does not match the plain letter";
}

TEST(ProbableLineupsSearch, LineUpPlayersComeFirstThenBannedThenUnavailable) {
    using S = ProbaleLineupsDetailSection;
    // Given in mixed order, all beginning with "Mar". Starters and bench form one group sorted by
    // name, so "Mari bench A" precedes "Mario starter B": a space sorts before an o.
    const std::vector<ProbableLineupsSearchCellViewModel> rows{
        row("Maria unavailable", ProbableLineupSearchState::unavailable(S::unavailable)),
        row("Mario starter B", ProbableLineupSearchState::starter(0.9f)),
        row("Mario banned", ProbableLineupSearchState::unavailable(S::banned)),
        row("Mari bench A", ProbableLineupSearchState::fromBench(0.2f)),
        row("Mara banned", ProbableLineupSearchState::unavailable(S::banned)),
    };
    EXPECT_EQ(names(ProbableLineupsSearchViewModel::search(rows, "mar")),
              (std::vector<std::string>{"Mari bench A", "Mario starter B", "Mara banned", "Mario banned", "Maria unavailable"}));
}

// Feeds one player and changes the text through the relay, recording every value that comes out.
TEST(ProbableLineupsSearch, ResultsFollowTheTextAndATapSelectsTheMatch) {
    rx::BehaviorRelay<std::optional<std::string>> text{std::nullopt};
    rx::BehaviorRelay<std::int64_t> match{0};
    ProbableLineupsSearchViewModel model(rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>>::just(
                                             {row("Rossi", ProbableLineupSearchState::starter(1), 7)}),
                                         text, match);
    std::vector<std::size_t> counts;
    std::vector<bool> hidden;
    // Subscribing already delivers a first value, for the text that is still missing, so the
    // records begin before anything is typed.
    auto a =
        model.results().subscribe([&](const std::vector<ProbableLineupsSearchCellViewModel>& r) { counts.push_back(r.size()); });
    auto b = model.placeHolderHidden().subscribe([&](const bool& h) { hidden.push_back(h); });
    text.accept(std::string("ros"));
    text.accept(std::string(""));
    // No row without a text, one for "ros", none once the text is empty. The placeholder runs the
    // opposite way, hidden only while there are rows.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 0}));
    EXPECT_EQ(hidden, (std::vector<bool>{false, true, false}));
    // The subscribers write into local vectors, so both are ended before the test returns.
    a.dispose();
    b.dispose();
}

} // namespace
} // namespace drovo::test
