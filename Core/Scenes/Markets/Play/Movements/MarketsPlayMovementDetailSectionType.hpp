/*
 * Tells whether a section's rows are teams or players.
 */
#pragma once

namespace drovo {

enum class MarketsPlayMovementDetailSectionType { teams, players };

} // namespace drovo
