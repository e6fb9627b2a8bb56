#pragma once
// Records every market kind and the creation flow share: the market record
// and its pause flags and label, the recovery rule of released players, the
// starting bid of auctions, the bid kinds' rounds, the promise-of-release
// setting, the live-auction market record and the plain team and
// championship values of the market screens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsReleasedPlayersRecoveryValue.hpp"
#include "Core/Scenes/Markets/Create/MarketsStartingBid.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/MarketsChampionship.hpp"
#include "Core/Scenes/Markets/List/MarketsChampionshipTeam.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Core/Scenes/Markets/List/MarketsTeam.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateCodedOption.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateRecordDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateRecoveryRecordDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsItemLabelDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsItemRecoveryDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsItemStartingBidDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsListItemDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsListItemPauseDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsLiveAuctionDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsPauseDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsPromiseFreeAgency.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSealedBidRoundOf.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSmartAuctionRoundOf.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSmartAuctionRoundRecord.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
