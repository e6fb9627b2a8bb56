#pragma once
// The four status lists of a match's probable line-ups (the unavailable
// players), in the order they are listed.
#include <array>

namespace drovo {

enum class ProbaleLineupsDetailSection { banned, unavailable, inDoubt, warned };

inline constexpr std::array<ProbaleLineupsDetailSection, 4> allProbaleLineupsDetailSections = {
    ProbaleLineupsDetailSection::banned, ProbaleLineupsDetailSection::unavailable, ProbaleLineupsDetailSection::inDoubt,
    ProbaleLineupsDetailSection::warned};

} // namespace drovo
