/*
 * Wires the running-auctions screen together in its constructor: relays that the screen writes to,
 * streams that load and combine data, and drivers that the screen reads. A load starts when the
 * refresher emits refreshData; its result goes back to the refresher and, when successful, into
 * the auctions relay. That list, the followed identifiers and the searched text are joined into
 * sections, and the sections in turn decide the clock's visibility and the empty message.
 * Following, opening and raising an auction run as separate subscriptions on the same Impl, which
 * owns them all through its dispose bag.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListViewModel.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidRoutes.hpp"
#include <tuple>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListStore.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using SmartAuctionList = std::vector<MarketsPlaySmartAuction>;
using SmartAuctionSections = std::vector<MarketsPlaySmartAuctionListSection>;

// The state is tested first, so while the market runs otherDivision plays no part, and once it
// does not run isEmpty plays none. Running with an empty list gives the "Nessuna asta in corso"
// text; running with auctions gives a default model; paused or closed gives the cart model even
// when auctions are loaded.
MarketsPlayEmptyViewModel smartAuctionListEmpty(MarketsPlayGenericState state, bool isEmpty, bool otherDivision) {
    if (state == MarketsPlayGenericState::running) {
        if (!isEmpty) return {};
        return {"Nessuna asta in corso", "markets_placeholder_cart", false};
    }
    auto model = MarketsPlayEmptyViewModel::cart(state, otherDivision, localizedString("markets_play.empty.closed_generic"));
    // The cart model brings its own image, replaced here so that both messages of this list show
    // the same one.
    model.imageName = "markets_placeholder_cart";
    return model;
}

} // namespace

// State and subscriptions behind the view model. It is held by a shared_ptr so that callbacks can
// keep a weak_ptr and drop out once the view model is gone.
struct MarketsPlaySmartAuctionListViewModel::Impl {
    Impl(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay, std::shared_ptr<MarketsLeagueRepository> league,
         std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher, ui::StrongRouter<MarketsPlaySmartAuctionRoute> router,
         std::shared_ptr<MarketsUserRepository> users, std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases)
        : itemRelay(std::move(itemRelay)), leagueRepository(std::move(league)), refresher(std::move(refresher)),
          router(std::move(router)), userRepository(std::move(users)), useCases(std::move(useCases)) {}

    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;
    std::shared_ptr<MarketsUserRepository> userRepository;
    std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases;
    // Copied from the first item in the constructor; together with marketId it scopes loads,
    // details and followed records.
    std::string division;
    std::string marketId;

    rx::PublishRelay<std::string> addAuctionToFavourites;
    // Handed to the raise flow inside its route payload; the flow reports its end through it.
    MarketsPlaySmartAuctionRaiseCompletionRelay completeRelay;
    rx::PublishRelay<std::string> removeAuctionFromFavourites;
    rx::PublishRelay<std::string> selectedAuction;
    rx::PublishRelay<rx::Void> refreshData;
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};

    // Empty until a load succeeds, which is different from a loaded list with no auctions: the
    // sections wait for the former and are built for the latter.
    rx::BehaviorRelay<std::optional<SmartAuctionList>> auctions{std::nullopt};
    // Like activity and toast, an event stream without a stored value: a late subscriber does not
    // get a past toast again.
    rx::PublishRelay<bool> refreshing;
    rx::PublishRelay<bool> activity;
    rx::PublishRelay<std::optional<MarketsPlaySmartAuctionListToast>> toast;
    // The drivers from here on are assigned once in the constructor; the accessors hand out copies
    // of them.
    rx::Driver<std::string> clock;
    rx::Driver<SmartAuctionSections> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> isClockHidden;
    rx::Driver<bool> isRefreshControlEnabled;
    // Declared last and therefore destroyed first, so the subscriptions end before the relays they
    // write to go away.
    rx::DisposeBag disposeBag;

    // The first auction of the current list with that identifier.
    std::optional<MarketsPlaySmartAuction> auction(const std::string& id) const {
        // A copy, so a reload that replaces the relay's value does not disturb the loop.
        const auto list = auctions.value();
        if (!list) return std::nullopt;
        for (const auto& a : *list)
            if (a.id == id) return a;
        return std::nullopt;
    }
    // Adds or removes the record of an auction in the current list. An identifier that the list
    // does not hold, or the lack of a store, makes it a no-op, because the store takes the whole
    // auction and not just its identifier. The screen changes through favouriteAuctionIds, which
    // emits again after the write.
    void follow(const std::string& id, bool add) const {
        const auto found = auction(id);
        if (!found || !useCases->persistanceRepository) return;
        // The user and league are read at each call, with 0 standing in when the repository is
        // null, just as in the constructor's favourites query. Both sides must use the same scope,
        // or a followed auction would not show up as followed.
        const auto userId = useCases->userRepository ? useCases->userRepository->userId() : 0;
        const auto leagueId = useCases->leagueRepository ? useCases->leagueRepository->leagueId() : 0;
        if (add)
            useCases->persistanceRepository->addFavourite(*found, userId, leagueId, marketId, division);
        else
            useCases->persistanceRepository->removeFavourite(*found, userId, leagueId, marketId, division);
    }
};

MarketsPlaySmartAuctionListViewModel::MarketsPlaySmartAuctionListViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay, std::shared_ptr<MarketsLeagueRepository> leagueRepository,
    std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher, ui::StrongRouter<MarketsPlaySmartAuctionRoute> router,
    std::shared_ptr<MarketsUserRepository> userRepository, std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases)
    : impl_(std::make_shared<Impl>(std::move(itemRelay), std::move(leagueRepository), std::move(refresher),
                                   std::move(router), std::move(userRepository), std::move(useCases))) {
    auto& s = *impl_;
    // The item relay already holds a value, so division and market are known before any stream
    // starts. They stay fixed for the life of the view model: later items change the state and the
    // division check, not what is loaded.
    const auto first = s.itemRelay.value();
    s.division = first.division;
    s.marketId = first.id;
    std::weak_ptr<Impl> weak = impl_;

    // The generic rule: closed at the end, then paused, else running.
    const auto states = s.itemRelay.asObservable()
                            .map([](const MarketsPlaySmartAuctionItem& item) {
                                // The cast starts name lookup at MarketsPlayItem, so a state()
                                // declared in the derived item cannot hide the one meant here.
                                return static_cast<const MarketsPlayItem&>(item).state();
                            })
                            .share(1);
    auto users = s.userRepository;
    const auto otherDivision = s.itemRelay.asObservable()
                                   .map([users](const MarketsPlaySmartAuctionItem& item) {
                                       // Without a user repository the market counts as the user's
                                       // own division.
                                       return users && users->isOtherDivision(item);
                                   })
                                   .share(1);
    // True while the market runs in the user's division. A running market of another division
    // gives true && !true, hence false. It drives the refresh control, the refresher's purchase
    // flag and the clock.
    const auto permission =
        rx::combineLatest(states, otherDivision)
            .map([](const std::tuple<MarketsPlayGenericState, bool>& v) {
                return std::get<0>(v) == MarketsPlayGenericState::running && !std::get<1>(v);
            })
            .share(1);
    s.isRefreshControlEnabled = permission.asDriver(true);
    // The relay itself is captured, not the view model, so this callback needs no weak pointer.
    auto purchase = s.refresher->isPurchaseEnabled;
    permission.subscribe([purchase](bool enabled) { purchase.accept(enabled); }).disposed(s.disposeBag);

    // Loads: only the latest counts; every result goes to the refresher.
    auto network = s.useCases->networkRepository;
    const auto division = s.division, marketId = s.marketId;
    // A new signal drops the load still under way, so a slow older answer cannot overwrite a newer
    // list.
    s.refresher->refreshData.asObservable()
        .flatMapLatest([network, division, marketId](const rx::Void&) { return network->auctions(division, marketId); })
        .subscribe([weak](const fnd::Result<SmartAuctionList>& result) {
            auto self = weak.lock();
            if (!self) return;
            // The refresher receives failures as well as lists. The auctions relay is written on
            // success alone, so after a failed reload the previous list stays on screen.
            self->refresher->data.accept(result);
            self->refreshing.accept(false);
            if (result.isSuccess()) self->auctions.accept(result.value());
        })
        .disposed(s.disposeBag);
    auto external = s.refresher->externalRefresh;
    // The screen's refresh does not load directly: it asks the refresher, and the load starts when
    // the refresher emits its own refreshData.
    s.refreshData.subscribe([external](const rx::Void&) { external.accept({}); }).disposed(s.disposeBag);

    const auto userId = s.useCases->userRepository ? s.useCases->userRepository->userId() : 0;
    const auto leagueId = s.useCases->leagueRepository ? s.useCases->leagueRepository->leagueId() : 0;
    // Without a store a single empty list takes its place. combineLatest needs one value from each
    // source, so a source that stayed silent would keep the sections from ever being built.
    const auto favourites =
        s.useCases->persistanceRepository
            ? s.useCases->persistanceRepository->favouriteAuctionIds(userId, leagueId, s.marketId, s.division)
            : rx::Observable<std::vector<std::string>>::just({});
    // Rebuilt every second: the list reads each stored player once.
    auto players = std::make_shared<MarketsPlaySmartAuctionListPlayers>(s.useCases->playersRepository);
    auto league = s.leagueRepository;
    // Rebuilds the sections when the list, the followed identifiers or the searched text change,
    // with no new load for the last two. unwrap holds everything back until the first successful
    // load. No search text is treated as an empty one.
    const auto sections =
        rx::combineLatest(s.auctions.asObservable().unwrap(), favourites, s.searchedText.asObservable())
            .map([players, league](const std::tuple<SmartAuctionList, std::vector<std::string>,
                                                    std::optional<std::string>>& v) {
                if (!league) return SmartAuctionSections{};
                return marketsPlaySmartAuctionListSections(std::get<0>(v), std::get<1>(v),
                                                          std::get<2>(v).value_or(""), *players, *league);
            })
            .share(1);
    s.dataSource = sections.asDriver(SmartAuctionSections{});

    // Text is produced while the market runs. After a pause or the end no further value comes and
    // the last text stays, which is why isClockHidden also follows the market's state.
    s.clock = rx::combineLatest(s.refresher->clock, states)
                  .filter([](const std::tuple<fnd::Date, MarketsPlayGenericState>& v) {
                      return std::get<1>(v) == MarketsPlayGenericState::running;
                  })
                  .map([](const std::tuple<fnd::Date, MarketsPlayGenericState>& v) {
                      return marketsPlaySmartAuctionClockText(std::get<0>(v));
                  })
                  .asDriver(std::string("-"));
    const auto isEmpty = sections.map([](const SmartAuctionSections& list) { return list.empty(); });
    // Hidden unless the user may act and there is something to show: permission true with an empty
    // list gives !true || true, so hidden.
    s.isClockHidden = rx::combineLatest(permission, isEmpty)
                          .map([](const std::tuple<bool, bool>& v) { return !std::get<0>(v) || std::get<1>(v); })
                          .asDriver(true);
    // startWith(false) lets the message for a paused or closed market appear before any list has
    // loaded, and keeps a running market from claiming that there are no auctions while the first
    // load is pending.
    s.emptyViewModel = rx::combineLatest(states, isEmpty.startWith(false), otherDivision)
                           .map([](const std::tuple<MarketsPlayGenericState, bool, bool>& v) {
                               return smartAuctionListEmpty(std::get<0>(v), std::get<1>(v), std::get<2>(v));
                           })
                           .asDriver(MarketsPlayEmptyViewModel{});

    s.addAuctionToFavourites.subscribe([weak](const std::string& id) {
        if (auto self = weak.lock()) self->follow(id, true);
    }).disposed(s.disposeBag);
    s.removeAuctionFromFavourites.subscribe([weak](const std::string& id) {
        if (auto self = weak.lock()) self->follow(id, false);
    }).disposed(s.disposeBag);

    // Opening: a newer tap replaces a detail still loading.
    auto listUseCases = s.useCases;
    // The indicator goes on before the request starts. When a second tap replaces the first
    // request, only the second result arrives, and it turns the indicator off for both.
    s.selectedAuction.asObservable()
        .doOnNext([weak](const std::string&) {
            if (auto self = weak.lock()) self->activity.accept(true);
        })
        .flatMapLatest([listUseCases, division, marketId](const std::string& id) {
            return listUseCases->auctionDetail(division, marketId, id);
        })
        .subscribe([weak](const fnd::Result<MarketsPlaySmartAuctionListUseCases::AuctionDetail>& result) {
            auto self = weak.lock();
            if (!self) return;
            // Turned off before the result is examined, so the failure path clears the indicator
            // too.
            self->activity.accept(false);
            if (!result.isSuccess()) {
                self->toast.accept(MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsError,
                                                                    marketsErrorMessage(result.error())});
                return;
            }
            // The detail is captured by value because result is just a reference into this
            // callback. The roster in detail.second may be empty, and the raise flow opens all the
            // same. completeRelay travels along so that the flow can report back here.
            marketsPlayRouteOnMain(weak, [detail = result.value()](const auto& me) {
                return MarketsPlaySmartAuctionRoute::raise({detail.first, detail.second, me.completeRelay});
            });
        })
        .disposed(s.disposeBag);

    s.completeRelay.subscribe([weak](MarketsPlaySmartAuctionRaiseCompleteReason reason) {
        auto self = weak.lock();
        if (!self) return;
        // Any reason other than done is shown as an ended auction. Both outcomes reload, since
        // either way the list on screen is out of date.
        if (reason == MarketsPlaySmartAuctionRaiseCompleteReason::done)
            self->toast.accept(MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsSuccess,
                                                                localizedString("markets.toast_success_message")});
        else
            self->toast.accept(MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsError,
                                                                localizedString("markets.smart_auction.auction_ended")});
        self->refreshData.accept({});
    }).disposed(s.disposeBag);
}

// Releasing impl_ takes the dispose bag with it, which ends the subscriptions made in the
// constructor.
MarketsPlaySmartAuctionListViewModel::~MarketsPlaySmartAuctionListViewModel() = default;

// The input accessors return a copy of the relay; the code relies on such a copy feeding the same
// stream that the constructor subscribed to.
rx::PublishRelay<std::string> MarketsPlaySmartAuctionListViewModel::addAuctionToFavourites() const {
    return impl_->addAuctionToFavourites;
}
MarketsPlaySmartAuctionRaiseCompletionRelay MarketsPlaySmartAuctionListViewModel::completeRelay() const {
    return impl_->completeRelay;
}
rx::PublishRelay<std::string> MarketsPlaySmartAuctionListViewModel::removeAuctionFromFavourites() const {
    return impl_->removeAuctionFromFavourites;
}
rx::PublishRelay<rx::Void> MarketsPlaySmartAuctionListViewModel::refreshData() const { return impl_->refreshData; }
rx::BehaviorRelay<std::optional<std::string>> MarketsPlaySmartAuctionListViewModel::searchedText() const {
    return impl_->searchedText;
}
rx::PublishRelay<std::string> MarketsPlaySmartAuctionListViewModel::selectedAuction() const {
    return impl_->selectedAuction;
}
rx::Driver<std::string> MarketsPlaySmartAuctionListViewModel::clock() const { return impl_->clock; }
rx::Driver<std::vector<MarketsPlaySmartAuctionListSection>> MarketsPlaySmartAuctionListViewModel::dataSource() const {
    return impl_->dataSource;
}
rx::Driver<MarketsPlayEmptyViewModel> MarketsPlaySmartAuctionListViewModel::emptyViewModel() const {
    return impl_->emptyViewModel;
}
rx::Driver<bool> MarketsPlaySmartAuctionListViewModel::isClockHidden() const { return impl_->isClockHidden; }
// Each load result emits false here, success or failure, so a spinner ends in both cases.
rx::Driver<bool> MarketsPlaySmartAuctionListViewModel::isRefreshing() const {
    return impl_->refreshing.asObservable().asDriver(false);
}
rx::Driver<bool> MarketsPlaySmartAuctionListViewModel::isRefreshControlEnabled() const {
    return impl_->isRefreshControlEnabled;
}
rx::Driver<bool> MarketsPlaySmartAuctionListViewModel::showActivityIndicator() const {
    return impl_->activity.asObservable().asDriver(false);
}
rx::Driver<std::optional<MarketsPlaySmartAuctionListToast>> MarketsPlaySmartAuctionListViewModel::toastMessage() const {
    return impl_->toast.asObservable().asDriver(std::nullopt);
}
const std::shared_ptr<MarketsLeagueRepository>& MarketsPlaySmartAuctionListViewModel::leagueRepository() const {
    return impl_->leagueRepository;
}
rx::BehaviorRelay<MarketsPlaySmartAuctionItem> MarketsPlaySmartAuctionListViewModel::itemRelay() const {
    return impl_->itemRelay;
}
// The refresher must not be null: the constructor dereferences it as well, as it does useCases.
MarketsPlaySmartAuctionListRefresher& MarketsPlaySmartAuctionListViewModel::refresher() const {
    return *impl_->refresher;
}
const MarketsPlaySmartAuctionListUseCases& MarketsPlaySmartAuctionListViewModel::useCases() const {
    return *impl_->useCases;
}
const std::shared_ptr<MarketsUserRepository>& MarketsPlaySmartAuctionListViewModel::userRepository() const {
    return impl_->userRepository;
}

} // namespace drovo
