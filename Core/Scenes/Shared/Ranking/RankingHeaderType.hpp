#pragma once
// The header kind of a standings section.
namespace drovo {

enum class RankingHeaderType { none, base, extended, groupBase, groupExtended, battleRoyale };

} // namespace drovo
