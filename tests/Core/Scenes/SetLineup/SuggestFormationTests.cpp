// The suggested line-up: the classic lines by main role and the Velandra
// slots filled outright, by moving an occupant, and with a malus; a Velandra
// line-up that cannot be completed is logged and shown once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/SuggestFormationHelper.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// Feeds hand-built squads to suggestClassicFormation and suggestFormation and compares the player
// ids of each returned section, line by line. The fixture installs a toast recorder as the shared
// presenter before each test and takes it out again afterwards, so a test can read what the user
// would have been shown. What the helper logs or reports as an error is read back from the crash
// recorder of the base fixture. A failed Velandra suggestion is recognised by an empty result.
class RecordingLegacyToasts : public ToastPresenter {
public:
    void show(const std::string& message, ToastStyle style) override {
        shown.push_back({message, style == ToastStyle::legacyError});
    }
    std::vector<std::pair<std::string, bool>> shown;
};

class SuggestFormationTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        // The presenter is shared state, so it is replaced after the base set-up and reset to null
        // before the base tear-down; otherwise later tests would report into this fixture's
        // recorder.
        ToastPresenter::setShared(toasts);
    }
    void TearDown() override {
        ToastPresenter::setShared(nullptr);
        RecordingServices::TearDown();
    }

    static std::vector<std::int64_t> ids(const SuggestedFormationSection& section) {
        std::vector<std::int64_t> out;
        for (const auto& p : section.items) out.push_back(p.id);
        return out;
    }
    static std::vector<std::string> titles(const std::vector<SuggestedFormationSection>& sections) {
        std::vector<std::string> out;
        for (const auto& s : sections) out.push_back(s.model);
        return out;
    }
    // Matches a whole log line, tag included, so a message that merely contains the text does not
    // count.
    bool logged(const std::string& text) const {
        auto lines = crash->lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line == "[SuggestFormationHelper] " + text; });
    }

    // GoogleTest builds a new fixture for each test, so the toast counts start from zero every
    // time.
    std::shared_ptr<RecordingLegacyToasts> toasts = std::make_shared<RecordingLegacyToasts>();
};

// A complete "343" squad: goalkeeper 1, Dc 2-4, E 5 and 8, C 6, M 7, W 9 and 11, A 10.
std::vector<FormationPlayer> velandraSquad343() {
    // Player n sits at index n - 1, which the tests rely on when they change or erase one. All
    // share the value 6, so input order decides between them until a test changes a value.
    return {lineupPlayer(1, {R::Por}, 6), lineupPlayer(2, {R::Dc}, 6), lineupPlayer(3, {R::Dc}, 6), lineupPlayer(4, {R::Dc}, 6),
            lineupPlayer(5, {R::E}, 6),   lineupPlayer(6, {R::C}, 6),  lineupPlayer(7, {R::M}, 6),  lineupPlayer(8, {R::E}, 6),
            lineupPlayer(9, {R::W}, 6),   lineupPlayer(10, {R::A}, 6), lineupPlayer(11, {R::W}, 6)};
}

TEST_F(SuggestFormationTest, ClassicLinesTakeTheBestOfEachMainRole) {
    std::vector<FormationPlayer> roster;
    std::int64_t id = 1;
    // Gives P the ids 1-5, D 6-10, C 11-15 and A 16-20, with values rising from 0 to 4. The best
    // of a role is therefore its highest id, and the expected lists count downwards.
    for (R role : {R::P, R::D, R::C, R::A})
        for (int k = 0; k < 5; ++k) roster.push_back(lineupPlayer(id++, {role}, k));
    // Has the highest value but no role, so no section may pick him.
    roster.push_back(lineupPlayer(99, {}, 10));
    auto sections = suggestClassicFormation(roster, "343");
    ASSERT_EQ(titles(sections), (std::vector<std::string>{"P", "D", "C", "A"}));
    EXPECT_EQ(ids(sections[0]), (std::vector<std::int64_t>{5}));
    EXPECT_EQ(ids(sections[1]), (std::vector<std::int64_t>{10, 9, 8}));
    EXPECT_EQ(ids(sections[2]), (std::vector<std::int64_t>{15, 14, 13, 12}));
    EXPECT_EQ(ids(sections[3]), (std::vector<std::int64_t>{20, 19, 18}));

    // The expected counts 4, 1 and 4 come from the first three characters, '4', '-' and '4'; the
    // final 2 plays no part.
    auto dashed = suggestClassicFormation(roster, "4-4-2");
    EXPECT_EQ(ids(dashed[1]).size(), 4u);
    EXPECT_EQ(ids(dashed[2]).size(), 1u) << "the dash reads as 1";
    EXPECT_EQ(ids(dashed[3]).size(), 4u);

    // D is his first role and so his main one: he fills the defence, while the midfield stays
    // empty although he also has C.
    auto few = suggestClassicFormation({lineupPlayer(1, {R::D, R::C})}, "352");
    ASSERT_EQ(titles(few), (std::vector<std::string>{"P", "D", "C", "A"})) << "four sections, empty or short";
    EXPECT_TRUE(few[0].items.empty());
    EXPECT_EQ(ids(few[1]), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(few[2].items.empty()) << "nothing is filled from another role";
}

TEST_F(SuggestFormationTest, TiesKeepInputOrderButClassicPutsTheUnavailableLast) {
    // All three have the same value. Player 3 moves to the front because the other two are injured
    // or banned, and those two keep their input order.
    const std::vector<FormationPlayer> defenders{lineupPlayer(1, {R::D}, 6, FormationPlayerStatus::injured),
                                                 lineupPlayer(2, {R::D}, 6, FormationPlayerStatus::banned),
                                                 lineupPlayer(3, {R::D}, 6, FormationPlayerStatus::noInfo)};
    EXPECT_EQ(ids(suggestClassicFormation(defenders, "343")[1]), (std::vector<std::int64_t>{3, 1, 2}));

    auto squad = velandraSquad343();
    squad[1].status = FormationPlayerStatus::injured;
    // A fourth Dc, fit and of equal value, but last in the input. He would displace the injured
    // player 2 if the status counted.
    squad.push_back(lineupPlayer(12, {R::Dc}, 6));
    auto sections = suggestFormation(squad, "343");
    // A failed suggestion is an empty vector, so the size must be asserted before a section is
    // indexed.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(ids(sections[1]), (std::vector<std::int64_t>{2, 3, 4})) << "Velandra ignores the status";
}

TEST_F(SuggestFormationTest, VelandraSlotsInModuleLines) {
    auto squad = velandraSquad343();
    squad[3].compareValue = 1; // player 4 comes last
    // His 9 is the best value in the squad, yet the goalkeeper slot must still go to player 1,
    // whose only role is Por.
    squad.push_back(lineupPlayer(40, {R::Por, R::Dc}, 9));
    auto sections = suggestFormation(squad, "343");
    ASSERT_EQ(titles(sections), (std::vector<std::string>{"Por", "3", "4", "3"}));
    EXPECT_EQ(ids(sections[0]), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(ids(sections[1]), (std::vector<std::int64_t>{40, 2, 3})) << "[Por, Dc] is an outfield Dc";
    EXPECT_EQ(ids(sections[2]), (std::vector<std::int64_t>{5, 6, 7, 8}));
    EXPECT_EQ(ids(sections[3]), (std::vector<std::int64_t>{9, 10, 11}));
    EXPECT_TRUE(logged("Inserita Tutta")) << "player 4 comes after the line-up is complete";
    EXPECT_TRUE(toasts->shown.empty());
}

TEST_F(SuggestFormationTest, VelandraMalusPassFillsWhatIsLeft) {
    auto squad = velandraSquad343();
    squad.erase(squad.begin() + 7); // the second E
    // The lowest value in the squad and no natural slot in this module, so he can get in only with
    // a malus.
    squad.push_back(lineupPlayer(30, {R::Ds}, 1));
    auto sections = suggestFormation(squad, "343");
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(ids(sections[2]), (std::vector<std::int64_t>{5, 6, 7, 30})) << "the Ds player in the second E slot";
    // The message is logged although he ends up in the line-up: it tells of the pass without
    // malus, not of the final result.
    EXPECT_TRUE(logged("Non \u00e8 stato possibile inserire Player 30 || Ruolo: [Ds]"));
}

TEST_F(SuggestFormationTest, VelandraMovesAnOccupantToMakeRoom) {
    // Slot 1 ("Dc_B") goes to the first Dc; the B player can only stand there,
    // so the Dc moves on to slot 2.
    std::vector<FormationPlayer> squad = velandraSquad343();
    // With 9 he is placed before the B player's 8, so slot 1 is already taken when player 50
    // arrives.
    squad[1].compareValue = 9;
    squad.push_back(lineupPlayer(50, {R::B}, 8));
    auto sections = suggestFormation(squad, "343");
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(ids(sections[1]), (std::vector<std::int64_t>{50, 2, 3}));
    // The log names the incoming player first and the one who moves second. Player 4 is the one
    // left without a slot.
    EXPECT_TRUE(logged("Sostituzione Player 50 con Player 2"));

    // A second B player finds slot 1 taken by one who has nowhere else to go.
    squad.push_back(lineupPlayer(51, {R::B}, 7));
    sections = suggestFormation(squad, "343");
    EXPECT_EQ(ids(sections[1]), (std::vector<std::int64_t>{50, 2, 3}));
    EXPECT_TRUE(logged("Non \u00e8 stato possibile inserire Player 51 || Ruolo: [B]"));
}

TEST_F(SuggestFormationTest, AnIncompleteVelandraLineupIsShownOnce) {
    auto squad = velandraSquad343();
    // Drops player 11, the second W. Ten players remain for eleven slots, so no malus can complete
    // the line-up.
    squad.pop_back();
    EXPECT_TRUE(suggestFormation(squad, "343").empty());
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0].first, "Formazione Suggerita Velandra non trovata per il modulo 343");
    EXPECT_TRUE(toasts->shown[0].second) << "error style";
    auto errors = crash->errors();
    // The failure is also reported as one error, besides the toast.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code(), 999);

    auto noKeeper = velandraSquad343();
    // Still eleven players, but none with Por. The toast count rises to 2, so "once" means once
    // per call.
    noKeeper[0].roles = {R::Dc};
    EXPECT_TRUE(suggestFormation(noKeeper, "343").empty());
    EXPECT_EQ(toasts->shown.size(), 2u);

    // Unlike the classic lines, the Velandra lookup does not accept a code with dashes.
    EXPECT_TRUE(suggestFormation(velandraSquad343(), "3-4-3").empty());
    EXPECT_TRUE(suggestFormation(velandraSquad343(), "532").empty());
    EXPECT_EQ(toasts->shown.size(), 2u) << "a code that is no module shows nothing";
}

} // namespace
} // namespace drovo::test
