#pragma once
// The offer screen's model: a new envelope on a free agent of the round, or
// a change or deletion of one of the team's own, with the amount entry and
// the optional promise to release a roster player. A new envelope the
// server accepts goes to the opener's relay with the amount sent; a change
// or deletion toasts and then closes the screen; a failure toasts and leaves
// it open. Taps of the button and of the deletion's confirmation are ignored
// while their request runs (the button is off then).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRecords.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayBidViewModel;
class MarketsPlayRepository;
class MarketsPlayReleasePromiseViewModel;
class MarketsPlayRosterRepository;
class MarketsPlaySealedBidOfferRepository;
struct MarketsPlaySealedBidItem;

using MarketsPlaySealedBidToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT MarketsPlaySealedBidOfferUseCases {
public:
    MarketsPlaySealedBidOfferUseCases(std::shared_ptr<MarketsPlaySealedBidOfferRepository> repository,
                                      std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                      std::shared_ptr<MarketsPlayRepository> playersRepository,
                                      std::shared_ptr<MarketsLeagueRepository> leagueRepository);
    // The roster's stored players in order with their release values and cost 0; a failed roster gives none.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers() const;

    const std::shared_ptr<MarketsPlaySealedBidOfferRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

// The smallest offer by the market's starting-bid rule (halves toward zero, at least 1; `free` 1).
CORE_EXPORT std::int64_t marketsPlaySealedBidMinimumOffer(const MarketsPlaySealedBidItem& item,
                                                          const MarketsPlayGenericFreeAgent& player);
// The credits an offer may use with a promised player worth `selectedReleaseValue` chosen now.
CORE_EXPORT std::int64_t marketsPlaySealedBidAvailableCredits(const MarketsPlaySealedBidOffer& offer,
                                                              MarketsPromiseFreeAgency promiseKind,
                                                              std::int64_t selectedReleaseValue);

class CORE_EXPORT MarketsPlaySealedBidOfferViewModel {
public:
    // `item` is the market as it was when the screen opened.
    MarketsPlaySealedBidOfferViewModel(const MarketsPlaySealedBidOffer& offer, bool isVelandra,
                                       const MarketsPlaySealedBidItem& item, MarketsPlaySealedBidOfferUseCases useCases,
                                       MarketsPlaySealedBidOfferResultRelay resultRelay, MarketsPlaySealedBidRouter router);
    ~MarketsPlaySealedBidOfferViewModel();
    MarketsPlaySealedBidOfferViewModel(const MarketsPlaySealedBidOfferViewModel&) = delete;
    MarketsPlaySealedBidOfferViewModel& operator=(const MarketsPlaySealedBidOfferViewModel&) = delete;

    // Inputs.
    rx::Observable<std::int64_t> availableCredits() const;
    rx::PublishRelay<rx::Void> deleteButtonTapped() const;
    rx::PublishRelay<rx::Void> deleteConfirmedRelay() const;
    rx::PublishRelay<rx::Void> buttonTapped() const;
    MarketsPlaySealedBidPromiseRelay selectedPlayerToRelease() const;
    // Closes the screen (route `pop`).
    void close() const;

    // Outputs.
    // "mkt_bid_update_bid" for a change, else "mkt_bid_open".
    std::optional<std::string> analyticsIdentifier() const;
    std::shared_ptr<MarketsPlayBidViewModel> bidViewModel() const;
    // "Modifica" for a change, else "Crea busta".
    std::string buttonTitle() const;
    // The round's end, "dd/MM - HH:mm" in the device's zone.
    rx::Driver<std::string> endDate() const;
    const MarketsPlayCreateBidHeaderViewModel& headerViewModel() const;
    rx::Driver<bool> isButtonEnabled() const;
    bool isDeleteButtonHidden() const;
    rx::Driver<bool> isEndDateHidden() const;
    rx::Driver<bool> isEnvelopeIndicatorHidden() const;
    bool isReleasePromiseViewHidden() const;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const;
    rx::Driver<bool> showActivityIndicator() const;
    // "Modifica busta" for a change, else "Crea una nuova busta".
    std::string title() const;
    rx::Driver<MarketsPlaySealedBidToast> toastMessage() const;
    std::optional<MarketsPlayUnderViewModel> underViewModel() const;

    const MarketsPlaySealedBidOfferUseCases& useCases() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
