#pragma once
// The row layout of a standings section; `none` marks the placeholder section
// (no competition), which has no rows, header or footer.
namespace drovo {

enum class RankingCellType { base, extended, battleRoyale, none };

} // namespace drovo
