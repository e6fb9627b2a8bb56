#pragma once

namespace drovo {

enum class MarketsPlayKindPageOwner { team, player };

} // namespace drovo
