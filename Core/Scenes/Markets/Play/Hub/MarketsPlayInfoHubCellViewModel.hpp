#pragma once
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"

namespace drovo {

// A hub's information line: the lists' framed info row's model ("onSurface" on "surface5", bordered "inversePrimary").
using MarketsPlayInfoHubCellViewModel = MarketsPlayTableInfoCellViewModel;

} // namespace drovo
