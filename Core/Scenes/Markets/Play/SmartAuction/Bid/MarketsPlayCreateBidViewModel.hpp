#pragma once
// The screen that opens an auction on a free player: the player's header,
// the round's end, the bid entry, the optional automatic bid and the promise
// of a release. Confirming sends the opening; a "round changed" refusal
// renews the round and sends once more; the outcome goes to the opener's
// relay. Taps are ignored while a request runs.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"

namespace drovo {

// The player on top of the create-bid screen and the sealed-bid offer.
struct CORE_EXPORT MarketsPlayCreateBidHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    std::string gamesPlayed;
    std::string averageFantasyMark;
    std::string xevp;
    // The first, second and third role badges.
    std::array<MarketsPlayRoleBadge, 3> roles;

    // The first three roles of the league's system; a role missing is clear and empty.
    MarketsPlayCreateBidHeaderViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra);
    bool operator==(const MarketsPlayCreateBidHeaderViewModel&) const = default;
};

struct MarketsPlaySmartAuctionItem;

// The opening's own inputs and outputs beside every bid entry's
// (MarketsPlayKindBidEntryViewModel): the round, its end and the header.
struct MarketsPlayCreateBidViewModelInput {
    rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> roundModel;
};

struct MarketsPlayCreateBidViewModelOutput {
    rx::Driver<std::string> endDate;
    const MarketsPlayCreateBidHeaderViewModel headerViewModel;
};

// What the opening's model works with: its use cases.
using MarketsPlayCreateBidViewModelDependencies = MarketsPlayCreateBidUseCases;

class CORE_EXPORT MarketsPlayCreateBidViewModel : public MarketsPlayKindBidEntryViewModel,
                                                  public MarketsPlayCreateBidViewModelInput,
                                                  public MarketsPlayCreateBidViewModelOutput {
public:
    // `item` is the market as the module last loaded it.
    // True when the server holds the auction just asked for; a failure when the read got no answer.
    using Held = std::function<rx::Observable<fnd::Result<bool>>()>;

    // With `held`, an opening whose reply never came is settled by it before
    // the opener is told: found done, the success goes; not done, the failure;
    // a tap meanwhile waits for it.
    MarketsPlayCreateBidViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
                                  const MarketsPlayCreateBidModel& bidModel, const MarketsPlayCreateBidRoundModel& roundModel,
                                  const MarketsPlaySmartAuctionItem& item, MarketsPlayCreateBidUseCases useCases,
                                  MarketsPlaySmartAuctionCreateResultRelay resultRelay, MarketsPlaySmartAuctionBidRouter router,
                                  Held held = nullptr);
    ~MarketsPlayCreateBidViewModel() override;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
