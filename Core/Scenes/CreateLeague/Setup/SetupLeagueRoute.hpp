#pragma once
// Where the set-up checklist goes: the checklist, one of its four steps, or
// past it.

namespace drovo {

enum class SetupLeagueRoute { main, participants, rules, market, competitions, skip };

} // namespace drovo
