#pragma once
// The sections of the unavailable players in probable line-ups, in the order they are listed.
#include <array>

namespace drovo {

enum class ProbaleLineupsDetailSection { banned, unavailable, inDoubt, warned };

inline constexpr std::array<ProbaleLineupsDetailSection, 4> allProbaleLineupsDetailSections = {
    ProbaleLineupsDetailSection::banned, ProbaleLineupsDetailSection::unavailable,
    ProbaleLineupsDetailSection::inDoubt, ProbaleLineupsDetailSection::warned};

} // namespace drovo
