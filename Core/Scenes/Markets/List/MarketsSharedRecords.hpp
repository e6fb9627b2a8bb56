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
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/MarketsChampionship.hpp"
#include "Core/Scenes/Markets/List/MarketsChampionshipTeam.hpp"
#include "Core/Scenes/Markets/List/MarketsCreateCodedOption.hpp"
#include "Core/Scenes/Markets/List/MarketsCreateRecordDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsCreateRecoveryRecordDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsItemLabelDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsItemRecoveryDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsItemStartingBidDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsListItemPauseDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Core/Scenes/Markets/List/MarketsLiveAuctionDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsPauseDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsPromiseFreeAgency.hpp"
#include "Core/Scenes/Markets/List/MarketsReleasedPlayersRecoveryValue.hpp"
#include "Core/Scenes/Markets/List/MarketsSealedBidRoundOf.hpp"
#include "Core/Scenes/Markets/List/MarketsSmartAuctionRoundOf.hpp"
#include "Core/Scenes/Markets/List/MarketsSmartAuctionRoundRecord.hpp"
#include "Core/Scenes/Markets/List/MarketsStartingBid.hpp"
#include "Core/Scenes/Markets/List/MarketsTeam.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
