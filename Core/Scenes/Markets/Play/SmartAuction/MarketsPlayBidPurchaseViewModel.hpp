/*
 * Gives the free agents tab a narrow face on a shared set of channels: visibility, refreshes and
 * chosen rows go in, and rows, summary, toasts and loading state come out as observables. The
 * screen's model and the kind's state meet in the same channels object, so what one side sends
 * reaches the other. Nothing is computed here.
 */
#pragma once
// What a bid market's free agents tab reads of its model (main thread, the
// latest value replayed). The kind's state (`MarketsPlayBidPurchaseState`)
// derives from the channels and writes them; the model hands it here.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayGenericPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

struct MarketsPlayBidPurchaseChannels {
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    using Rows = std::vector<MarketsPlayGenericPurchaseCellViewModel>;

    // The three inputs keep nothing: an event sent while nobody is subscribed is lost, so the
    // state has to subscribe before the screen starts sending.
    rx::PublishRelay<bool> isOnScreen;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel> selectedCell;

    // The outputs keep one value, so a screen that binds late still gets the current state. They
    // have no starting value: a subscriber hears nothing until the first write.
    rx::ReplaySubject<bool> areFiltersHidden = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Rows> dataSource = rx::ReplaySubject<Rows>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    // An absent roster is a value of its own, distinct from nothing having been sent yet.
    rx::ReplaySubject<std::optional<MarketsPlayRosterInfo>> rosterInfo =
        rx::ReplaySubject<std::optional<MarketsPlayRosterInfo>>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<MarketsPlaySummaryViewModel> summary = rx::ReplaySubject<MarketsPlaySummaryViewModel>::create(1);
    // Optional, so that an absent value can take the place of the last toast, which would
    // otherwise be replayed to a new subscriber.
    rx::ReplaySubject<Toast> toast = rx::ReplaySubject<Toast>::create(1);
};

class CORE_EXPORT MarketsPlayBidPurchaseViewModel {
public:
    using Toast = MarketsPlayBidPurchaseChannels::Toast;
    // The channels must not be null: the input accessors dereference the pointer without a check.
    explicit MarketsPlayBidPurchaseViewModel(std::shared_ptr<MarketsPlayBidPurchaseChannels> channels);
    virtual ~MarketsPlayBidPurchaseViewModel();
    // A copy would be a second handle on the same channels, not an independent model, so the model
    // is passed by pointer or reference.
    MarketsPlayBidPurchaseViewModel(const MarketsPlayBidPurchaseViewModel&) = delete;
    MarketsPlayBidPurchaseViewModel& operator=(const MarketsPlayBidPurchaseViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<bool>& isOnScreen() const { return channels_->isOnScreen; }
    // A const method can hand out a writable relay because constness stops at the pointer. The
    // reference is valid only while something still owns the channels.
    rx::PublishRelay<rx::Void>& refreshData() const { return channels_->refreshData; }
    rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel>& selectedCell() const { return channels_->selectedCell; }
    // Outputs.
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<std::vector<MarketsPlayGenericPurchaseCellViewModel>> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<Toast> toastMessage() const;

protected:
    const std::shared_ptr<MarketsPlayBidPurchaseChannels> channels_;
};

} // namespace drovo
