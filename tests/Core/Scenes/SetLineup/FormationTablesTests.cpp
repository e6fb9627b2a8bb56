// Formation codes as texts, the two enumerations of drawn formations, the
// Velandra module table (checked slot by slot against the switch engine's own
// copy).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Model/League/VelandraModule.hpp"
#include "Core/Model/Lineup/Formation.hpp"
#include "Tresk/TacticVelandra.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// The two helpers read a code differently. One inserts a dash between neighbouring characters, so
// "4231" gets three dashes and a single character none. The other returns the digit at a position,
// or nothing if the position is out of range or holds something else.
TEST(FormationCodes, DashedAndDigits) {
    EXPECT_EQ(dashedModule(""), "");
    EXPECT_EQ(dashedModule("5"), "5");
    EXPECT_EQ(dashedModule("343"), "3-4-3");
    EXPECT_EQ(dashedModule("4231"), "4-2-3-1");
    // The accented letter is two bytes in UTF-8. Splitting by bytes would put a dash inside it and
    // leave invalid text.
    EXPECT_EQ(dashedModule("4\u00e92"), "4-\u00e9-2") << "characters, not bytes";

    EXPECT_EQ(formationDigit("343", 0), 3);
    EXPECT_EQ(formationDigit("343", 1), 4);
    EXPECT_EQ(formationDigit("343", 3), std::nullopt);
    EXPECT_EQ(formationDigit("343", -1), std::nullopt);
    EXPECT_EQ(formationDigit("3a3", 1), std::nullopt);
    // Dashes take up positions too: in "4-4-2" position 2 is the second 4, and position 1 would be
    // a dash.
    EXPECT_EQ(formationDigit("4-4-2", 2), 4);
    // Positions count UTF-16 units: "é" takes one, a character beyond the BMP two.
    EXPECT_EQ(formationDigit("\u00e95", 1), 5);
    // The emoji fills units 0 and 1, so the 5 stands at 2 and position 3 is past the end. Position
    // 1 falls inside the pair and has no digit.
    EXPECT_EQ(formationDigit("\U0001F600"
                             "5",
                             1),
              std::nullopt)
        << "the second half of a pair";
    EXPECT_EQ(formationDigit("\U0001F600"
                             "5",
                             2),
              5);
    EXPECT_EQ(formationDigit("\U0001F600"
                             "5",
                             3),
              std::nullopt);
    // The literal is split on purpose: a \x escape takes as many hex digits as follow it, so
    // "\xff7" would be read as one escape and not as a byte followed by a 7.
    EXPECT_EQ(formationDigit("\xff"
                             "7",
                             1),
              7)
        << "a malformed byte is one unit";
}

TEST(FormationCodes, DrawnFormationsByDashedCode) {
    // The lookup knows only dashed codes, so the bare digits must go through dashedModule first.
    EXPECT_EQ(classicFormationFromRaw("343"), std::nullopt);
    EXPECT_EQ(classicFormationFromRaw(dashedModule("343")), ClassicFormation::threeFourThree);
    EXPECT_EQ(velandraFormationFromRaw(dashedModule("343")), VelandraFormation::threeFourThree);
    EXPECT_EQ(velandraFormationFromRaw("5-3-2"), std::nullopt);
    EXPECT_EQ(classicFormationFromRaw("5-3-2"), ClassicFormation::fiveThreeTwo);
    // The text has to match exactly; spaces around the dashes are not skipped.
    EXPECT_EQ(classicFormationFromRaw("3 - 4 - 3"), std::nullopt);
    EXPECT_EQ(toRaw(ClassicFormation::twoByFour), "2-2-2-2-2");
    EXPECT_EQ(toRaw(ClassicFormation::fourThreeTwoOne), "4-3-2-1");

    auto classic = allClassicFormations();
    // The count is asserted, not just expected, since the fixed indexes up to 26 below would
    // otherwise read past the end.
    ASSERT_EQ(classic.size(), 27u);
    EXPECT_EQ(toRaw(classic[0]), "4-4-2");
    EXPECT_EQ(toRaw(classic[1]), "5-3-2");
    EXPECT_EQ(toRaw(classic[2]), "3-4-3");
    EXPECT_EQ(toRaw(classic[26]), "6-1-3");
    auto velandra = allVelandraFormations();
    ASSERT_EQ(velandra.size(), 11u);
    EXPECT_EQ(toRaw(velandra[0]), "3-4-3");
    EXPECT_EQ(toRaw(velandra[1]), "3-4-1-2");

    // Every code is ten outfield players, and the Velandra ones are the module table's.
    auto outfield = [](const std::string& dashed) {
        // Adds up the digits one character at a time, so "4-2-3-1" gives 4 + 2 + 3 + 1 = 10. It
        // relies on each line having a single-digit number of players.
        int sum = 0;
        for (char c : dashed) sum += c == '-' ? 0 : c - '0';
        return sum;
    };
    std::set<std::string> codes;
    for (auto f : classic) {
        EXPECT_EQ(outfield(toRaw(f)), 10) << toRaw(f);
        ClassicFormation back{};
        EXPECT_TRUE(fromRaw(toRaw(f), back));
        EXPECT_EQ(back, f);
        codes.insert(toRaw(f));
    }
    // A set drops duplicates, so 27 entries from 27 formations mean that no two share a code.
    EXPECT_EQ(codes.size(), 27u);
    std::set<std::string> moduleCodes;
    // The module table is keyed by bare digits, so its keys are dashed before the comparison.
    // Comparing sets leaves the order of the two lists free.
    for (const auto& [code, module] : velandraModules()) moduleCodes.insert(dashedModule(code));
    std::set<std::string> velandraCodes;
    for (auto f : velandra) velandraCodes.insert(toRaw(f));
    EXPECT_EQ(velandraCodes, moduleCodes);
}

TEST(VelandraModules, ElevenModulesOfElevenSlots) {
    const auto& modules = velandraModules();
    ASSERT_EQ(modules.size(), 11u);
    for (const auto& [code, module] : modules) {
        SCOPED_TRACE(code);
        ASSERT_EQ(module.info.size(), 11u);
        // Eleven keys in order from 0 to 10 leave no gap, so the lookups by slot below find an
        // entry.
        EXPECT_EQ(module.info.begin()->first, 0);
        EXPECT_EQ(module.info.rbegin()->first, 10);
        // Slot 0 takes the goalkeeper alone and has an empty malus list.
        EXPECT_EQ(module.info.at(0), (VelandraInfo{{R::Por}, {}}));
        for (int slot = 1; slot <= 10; ++slot) {
            EXPECT_FALSE(sharesRole({R::Por}, module.info.at(slot).playerRoles)) << slot;
            EXPECT_FALSE(sharesRole({R::Por}, module.info.at(slot).malus)) << "a goalkeeper fits no outfield slot";
            EXPECT_FALSE(sharesRole({R::Pc}, module.info.at(slot).malus)) << "Pc is in no malus list";
        }
    }
    // Here the bare digits are the key and the dashed form is unknown, the opposite of the drawn
    // formations. An unknown code gives a null pointer, so callers must check before using it.
    EXPECT_EQ(velandraModule("4-3-3"), nullptr);
    EXPECT_EQ(velandraModule("532"), nullptr);
    EXPECT_EQ(velandraModule(""), nullptr);
    ASSERT_NE(velandraModule("433"), nullptr);

    // The same pair of roles is tried on slot 1 of two modules: it fits 343 outright, but 433
    // takes it only through the malus list. A slot number therefore means nothing without its
    // module.
    const auto& slot1of343 = velandraModule("343")->info.at(1);
    EXPECT_TRUE(sharesRole({R::Dc, R::B}, slot1of343.playerRoles));
    const auto& slot1of433 = velandraModule("433")->info.at(1);
    EXPECT_FALSE(sharesRole({R::Dc, R::B}, slot1of433.playerRoles));
    EXPECT_TRUE(sharesRole({R::Dc, R::B}, slot1of433.malus)) << "only with a malus";
    EXPECT_EQ(velandraModule("4141")->info.at(6), (VelandraInfo{{R::W}, {R::Dd, R::Dc, R::Ds, R::E, R::M, R::C}}));
}

TEST(VelandraModules, SlotKindsNameTheirRoles) {
    ASSERT_EQ(allVelandraSlotKinds().size(), 22u);
    EXPECT_EQ(velandraSlotRoles(VelandraSlotKind::T_A_Pc), (std::vector<R>{R::T, R::A, R::Pc}));
    EXPECT_EQ(velandraSlotRoles(VelandraSlotKind::E_W_ALT), (std::vector<R>{R::E, R::W})) << "ALT is no role";
    // The two kinds differ in their malus: E_W also accepts T, and E_W_ALT does not.
    EXPECT_EQ(velandraSlotMalus(VelandraSlotKind::E_W), (std::vector<R>{R::Dd, R::Dc, R::Ds, R::M, R::C, R::T}));
    EXPECT_EQ(velandraSlotMalus(VelandraSlotKind::E_W_ALT), (std::vector<R>{R::Dd, R::Dc, R::Ds, R::M, R::C}));
    EXPECT_TRUE(velandraSlotMalus(VelandraSlotKind::Dc_B).empty());
    for (auto kind : allVelandraSlotKinds()) {
        VelandraSlotKind back{};
        // Each kind must survive the trip to text and back, so a name added in only one direction
        // fails here.
        ASSERT_TRUE(fromRaw(toRaw(kind), back)) << toRaw(kind);
        EXPECT_EQ(back, kind);
    }
    VelandraSlotKind none{};
    // The last letter is lower case, unlike in Dc_B: names are matched with their case.
    EXPECT_FALSE(fromRaw("Dc_b", none));
}

// The engine keeps its own copy of the table; the two must not drift apart.
TEST(VelandraModules, TheSwitchEngineAgreesSlotBySlot) {
    // The loop walks the engine's entries only. Equal sizes are what would reveal a module present
    // in our table alone.
    ASSERT_EQ(tresk::TacticVelandra::entries().size(), velandraModules().size());
    for (const auto& tactic : tresk::TacticVelandra::entries()) {
        SCOPED_TRACE(std::string(tactic.code()));
        const auto* module = velandraModule(tactic.code());
        ASSERT_NE(module, nullptr);
        const auto& positions = tactic.slots();
        // The engine lists ten positions without the goalkeeper, so its position k is our slot k +
        // 1, and slot 0 is not compared.
        ASSERT_EQ(positions.size(), 10u);
        for (std::size_t k = 0; k < positions.size(); ++k) {
            // Roles are compared as sets of numeric ids, because the two tables use different role
            // types and may list them in another order. The malus lists are not part of this
            // comparison.
            std::set<int> engine;
            for (const auto& role : positions[k]) engine.insert(role.id());
            std::set<int> ours;
            for (R role : module->info.at(static_cast<int>(k) + 1).playerRoles)
                ours.insert(roleIdentifier(role, LeagueType::velandra));
            EXPECT_EQ(ours, engine) << "slot " << k + 1;
        }
    }
}

} // namespace
} // namespace drovo::test
