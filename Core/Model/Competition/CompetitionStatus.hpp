#pragma once
// The four lists a league's competitions are split into.
namespace drovo {

enum class CompetitionStatus { onGoing = 0, scheduled = 1, finished = 2, deleted = 3 };

} // namespace drovo
