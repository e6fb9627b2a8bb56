/*
 * Converts the formations of both game modes to and from their dashed codes, using one table per
 * mode that also supplies the list of all cases. Writing a code indexes the table by the enum
 * value, while reading one scans the rows for an exact match. The modes are kept apart by type
 * alone: "3-4-3" stands in both tables, and the function called decides which enumeration comes
 * back.
 */
#include "Core/Model/Lineup/Formation.hpp"

#include <array>

namespace drovo {

namespace {

template <class E>
struct FormationRow {
    E formation;
    std::string_view code;
};

using ClassicCase = ClassicFormation;
// Rows must follow the enum's declaration order, because toRaw uses the case's number as the row
// index: fiveThreeTwo is 1, and row 1 holds "5-3-2". A case appended to the enum without a row
// here would make toRaw read past the end.
constexpr std::array<FormationRow<ClassicCase>, 27> classicFormationTable{{
    {ClassicCase::fourFourTwo, "4-4-2"},    {ClassicCase::fiveThreeTwo, "5-3-2"},      {ClassicCase::threeFourThree, "3-4-3"},
    {ClassicCase::threeFiveTwo, "3-5-2"},   {ClassicCase::fourThreeTwoOne, "4-3-2-1"}, {ClassicCase::twoByFour, "2-2-2-2-2"},
    {ClassicCase::fiveFourOne, "5-4-1"},    {ClassicCase::twoOneSeven, "2-1-7"},       {ClassicCase::twoSevenOne, "2-7-1"},
    {ClassicCase::twoTwoSix, "2-2-6"},      {ClassicCase::twoSixTwo, "2-6-2"},         {ClassicCase::twoThreeFive, "2-3-5"},
    {ClassicCase::twoFiveThree, "2-5-3"},   {ClassicCase::twoFourFour, "2-4-4"},       {ClassicCase::threeOneSix, "3-1-6"},
    {ClassicCase::threeSixOne, "3-6-1"},    {ClassicCase::threeTwoFive, "3-2-5"},      {ClassicCase::threeThreeFour, "3-3-4"},
    {ClassicCase::fourOneFive, "4-1-5"},    {ClassicCase::fourFiveOne, "4-5-1"},       {ClassicCase::fourTwoFour, "4-2-4"},
    {ClassicCase::fourThreeThree, "4-3-3"}, {ClassicCase::fiveTwoThree, "5-2-3"},      {ClassicCase::fiveOneFour, "5-1-4"},
    {ClassicCase::sixTwoTwo, "6-2-2"},      {ClassicCase::sixThreeOne, "6-3-1"},       {ClassicCase::sixOneThree, "6-1-3"},
}};

using VelandraCase = VelandraFormation;
// The same order rule holds here: fourTwoThreeOne is 10, the last row. A declared size larger than
// the number of rows would compile and leave trailing rows with an empty code and the first case.
constexpr std::array<FormationRow<VelandraCase>, 11> velandraFormationTable{{
    {VelandraCase::threeFourThree, "3-4-3"},
    {VelandraCase::threeFourOneTwo, "3-4-1-2"},
    {VelandraCase::threeFourTwoOne, "3-4-2-1"},
    {VelandraCase::threeFiveTwo, "3-5-2"},
    {VelandraCase::threeFiveOneOne, "3-5-1-1"},
    {VelandraCase::fourThreeThree, "4-3-3"},
    {VelandraCase::fourThreeOneTwo, "4-3-1-2"},
    {VelandraCase::fourFourTwo, "4-4-2"},
    {VelandraCase::fourOneFourOne, "4-1-4-1"},
    {VelandraCase::fourFourOneOne, "4-4-1-1"},
    {VelandraCase::fourTwoThreeOne, "4-2-3-1"},
}};

template <class E, std::size_t N>
std::optional<E> formationFromTable(const std::array<FormationRow<E>, N>& table, std::string_view raw) {
    for (const auto& row : table)
        if (row.code == raw) return row.formation;
    return std::nullopt;
}

template <class E, std::size_t N>
std::array<E, N> formationCases(const std::array<FormationRow<E>, N>& table) {
    std::array<E, N> cases{};
    for (std::size_t i = 0; i < N; ++i) cases[i] = table[i].formation;
    return cases;
}

} // namespace

std::string toRaw(ClassicFormation formation) {
    return std::string(classicFormationTable[static_cast<std::size_t>(formation)].code);
}
std::optional<ClassicFormation> classicFormationFromRaw(std::string_view raw) {
    return formationFromTable(classicFormationTable, raw);
}
bool fromRaw(const std::string& raw, ClassicFormation& out) {
    auto formation = classicFormationFromRaw(raw);
    // Without a match, out keeps the value the caller gave it.
    if (formation) out = *formation;
    return formation.has_value();
}
std::span<const ClassicFormation> allClassicFormations() {
    // Static because the returned span only points at this array, which must outlive the call; it
    // is filled once, on the first call.
    static const auto cases = formationCases(classicFormationTable);
    return cases;
}

std::string toRaw(VelandraFormation formation) {
    return std::string(velandraFormationTable[static_cast<std::size_t>(formation)].code);
}
std::optional<VelandraFormation> velandraFormationFromRaw(std::string_view raw) {
    return formationFromTable(velandraFormationTable, raw);
}
bool fromRaw(const std::string& raw, VelandraFormation& out) {
    auto formation = velandraFormationFromRaw(raw);
    if (formation) out = *formation;
    return formation.has_value();
}
std::span<const VelandraFormation> allVelandraFormations() {
    static const auto cases = formationCases(velandraFormationTable);
    return cases;
}

} // namespace drovo
