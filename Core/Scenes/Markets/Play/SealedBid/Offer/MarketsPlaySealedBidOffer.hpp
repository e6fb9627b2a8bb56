#pragma once
// The offer screen ("Crea una nuova busta" / "Modifica busta") and the popup
// shown once a new envelope has been accepted.
//
// The screen's model: a new envelope on a free agent of the round, or
// a change or deletion of one of the team's own, with the amount entry and
// the optional promise to release a roster player. A new envelope the
// server accepts goes to the opener's relay with the amount sent; a change
// or deletion toasts and then closes the screen; a failure toasts and leaves
// it open. Taps of the button and of the deletion's confirmation are ignored
// while their request runs (the button is off then). With `held`, an envelope
// whose reply never came is settled by what the server holds of it before
// anything is told; a tap meanwhile waits for that.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlaySealedBidOfferRepository;

using MarketsPlaySealedBidToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

using MarketsPlaySealedBidOfferUseCases = MarketsPlayKindBidUseCasesOf<MarketsPlaySealedBidOfferRepository>;

// The smallest offer by the market's starting-bid rule (halves toward zero, at least 1; `free` 1).
CORE_EXPORT std::int64_t marketsPlaySealedBidMinimumOffer(const MarketsPlaySealedBidItem& item,
                                                          const MarketsPlayGenericFreeAgent& player);

// Beside every bid entry's inputs and outputs (MarketsPlayKindBidEntryViewModel), the envelope's own.
class CORE_EXPORT MarketsPlaySealedBidOfferViewModel : public MarketsPlayKindBidEntryViewModel {
public:
    // `item` is the market as it was when the screen opened.
    // True when the server holds the team's envelope on the player at this amount; a failure when the read got no answer.
    using Held = std::function<rx::Observable<fnd::Result<bool>>(std::int64_t amount)>;
    // The server's: the team's envelope on the offer's player in its round,
    // read again, holds it when it carries the amount sent.
    static Held serverHeld(const MarketsPlaySealedBidItem& item, const MarketsPlaySealedBidOffer& offer);

    MarketsPlaySealedBidOfferViewModel(const MarketsPlaySealedBidOffer& offer, bool isVelandra,
                                       const MarketsPlaySealedBidItem& item, MarketsPlaySealedBidOfferUseCases useCases,
                                       MarketsPlaySealedBidOfferResultRelay resultRelay, MarketsPlaySealedBidRouter router,
                                       Held held = nullptr);
    ~MarketsPlaySealedBidOfferViewModel() override;
    MarketsPlaySealedBidOfferViewModel(const MarketsPlaySealedBidOfferViewModel&) = delete;
    MarketsPlaySealedBidOfferViewModel& operator=(const MarketsPlaySealedBidOfferViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void> deleteButtonTapped;
    rx::PublishRelay<rx::Void> deleteConfirmedRelay;
    // Closes the screen (route `pop`).
    void close() const;

    // Outputs.
    // "mkt_bid_update_bid" for a change, else "mkt_bid_open".
    std::optional<std::string> analyticsIdentifier() const;
    // "Modifica" for a change, else "Crea busta".
    std::string buttonTitle() const;
    // The round's end, "dd/MM - HH:mm" in the device's zone.
    rx::Driver<std::string> endDate;
    const MarketsPlayCreateBidHeaderViewModel headerViewModel;
    bool isDeleteButtonHidden() const;
    rx::Driver<bool> isEnvelopeIndicatorHidden;
    // "Modifica busta" for a change, else "Crea una nuova busta".
    std::string title() const;
    rx::Driver<MarketsPlaySealedBidToast> toastMessage;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

// The popup shown once a new envelope has been accepted: "Busta creata con
// successo!", the player with his club's full name, the amount, and the
// sealed-bid sponsor picture (the bid markets' popup).
class CORE_EXPORT MarketsPlaySealedBidOfferPopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    // The sponsor is the next of the sealed-bid slot "extra"; `teamAbbreviation` holds the club's full name.
    MarketsPlaySealedBidOfferPopupViewModel(const MarketsPlayGenericFreeAgent& player, std::int64_t bid, bool isVelandra,
                                            std::optional<std::int64_t> underAgeLimit,
                                            const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

} // namespace drovo
