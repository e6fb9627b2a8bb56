#pragma once
// The suggested line-up for a formation, from the roster's candidates, in
// sections the pitch shows line by line. Candidates are taken best first by
// `compareValue` (ties keep their input order).
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// A line of the suggested line-up: its title and its players.
using SuggestedFormationSection = ui::SectionModel<std::string, FormationPlayer>;

// Classic leagues, a compact code ("343"): always the four sections "P" (the
// best goalkeeper), "D", "C" and "A" (as many of the best players whose main
// role it is as the code's first, second and third digit say, a missing or
// non-numeric digit counting as 1). Among equal values an injured or banned
// player comes after one who is neither.
CORE_EXPORT std::vector<SuggestedFormationSection> suggestClassicFormation(const std::vector<FormationPlayer>& players,
                                                                           const std::string& module);

// Velandra leagues, a compact code of the Velandra modules: the goalkeeper
// ("Por"), then one section per character of the code with that many players
// in slot order. Outfield slots are filled in ascending order, first with
// players the slot accepts (moving an occupant to a free slot that accepts
// him when that makes room), then with players it accepts with a malus. Empty
// for a code that is no module; empty, logged and shown in the older toast
// (code 999) when the eleven slots cannot all be filled.
CORE_EXPORT std::vector<SuggestedFormationSection> suggestFormation(const std::vector<FormationPlayer>& players,
                                                                    const std::string& module);

} // namespace drovo
