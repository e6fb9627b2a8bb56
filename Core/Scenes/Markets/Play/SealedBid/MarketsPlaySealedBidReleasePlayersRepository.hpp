#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// Releases players of the user's team in a sealed-bid market, each with his release value.
class CORE_EXPORT MarketsPlaySealedBidReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division, const std::string& marketId) const override;
};

// The failure of an action the server answered `false`.
CORE_EXPORT fnd::Error marketsPlaySealedBidRefused();
// A toast's text for a failed action: the refusal says "general.error" plainly, any other failure its markets text.
CORE_EXPORT std::string marketsPlaySealedBidErrorText(const fnd::Error& error);

} // namespace drovo
