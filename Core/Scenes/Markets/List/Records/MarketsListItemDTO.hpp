#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsCreateRecordDTO.hpp"

namespace drovo {

// One market of a markets list page, and its pause flags.
using MarketsListItemDTO = MarketsCreateRecordDTO;

} // namespace drovo
