/*
 * Lists the kinds of entry a line-up menu cell can carry.
 */
#pragma once

namespace drovo {

enum class SetLineupMenuItem { suggestedLineup, probables, medical, comparator };

} // namespace drovo
