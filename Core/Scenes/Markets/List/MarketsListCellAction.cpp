/*
 * Turns an administrator's choice on one market into menu texts, symbols and the request behind
 * it. Restart and pause go straight to the repository, while close, cancel and delete first show a
 * popup and wait for its confirm button. Popup and waiting request meet only through the
 * confirmation relay of the use case, so both must belong to the same instance. The activity relay
 * fires just before a request is made, letting a listener show progress. Modify takes another
 * path: getMarket fetches the record and openModify hands it to the router.
 */
#include "Core/Scenes/Markets/List/MarketsListCellAction.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellActionRepository.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsCellItemResult = fnd::Result<std::shared_ptr<MarketsCreateItem>>;

// Drops the record of a successful answer and passes an error on unchanged, so that the
// record-returning operations fit the plain result type that execute shares with delete.
fnd::VoidResult marketsCellActionVoid(const MarketsCellItemResult& result) {
    if (result.isFailure()) return result.error();
    return fnd::Unit{};
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when an action is added. The empty string at the end is reached only by a value outside the
// enumeration.
std::string title(MarketsListCellAction action, MarketsType marketType) {
    switch (action) {
    case MarketsListCellAction::modifyMarket: return localizedString("markets.cell_modify_action.title");
    case MarketsListCellAction::restartMarket: return localizedString("markets.cell_restart_action.title");
    case MarketsListCellAction::pauseMarket: return localizedString("markets.cell_pause_action.title");
    // Only close looks at the market type: hiddenReleases picks its own key, and any other type
    // shares the general one.
    case MarketsListCellAction::closeMarket:
        return localizedString(marketType == MarketsType::hiddenReleases ? "markets.cell_close_action.hidden_releases.title"
                                                                         : "markets.cell_close_action.title");
    case MarketsListCellAction::cancelMarket: return localizedString("markets.cell_cancel_action.title");
    case MarketsListCellAction::deleteMarket: return localizedString("markets.cell_delete_action.title");
    }
    return {};
}

std::string systemImageName(MarketsListCellAction action, MarketsType marketType) {
    switch (action) {
    case MarketsListCellAction::modifyMarket: return "pencil";
    case MarketsListCellAction::restartMarket: return "play.circle";
    case MarketsListCellAction::pauseMarket: return "pause.circle";
    // The symbol differs by type just as the title does: close on hiddenReleases gives
    // "xmark.circle", on any other type "power".
    case MarketsListCellAction::closeMarket: return marketType == MarketsType::hiddenReleases ? "xmark.circle" : "power";
    case MarketsListCellAction::cancelMarket: return "checkmark.circle";
    case MarketsListCellAction::deleteMarket: return "trash";
    }
    return {};
}

bool isDestructive(MarketsListCellAction action) {
    return action == MarketsListCellAction::closeMarket || action == MarketsListCellAction::deleteMarket;
}

// Defined here rather than in the header, which then needs only the forward declarations of the Rx
// types. Code outside this file reaches the relays through the two accessors.
struct MarketsListCellActionUseCase::Relays {
    rx::PublishRelay<rx::Void> showActivityIndicator;
    rx::PublishRelay<rx::Void> confirmActionRelay;
};

MarketsListCellActionUseCase::MarketsListCellActionUseCase(std::shared_ptr<MarketsListCellActionRepository> repo,
                                                           ui::StrongRouter<MarketsRoute> strongRouter)
    : repository(std::move(repo)), router(std::move(strongRouter)), relays_(std::make_unique<Relays>()) {}

// Has to be defined where Relays is complete: the unique_ptr member deletes it, and a destructor
// defaulted in the header would not compile there.
MarketsListCellActionUseCase::~MarketsListCellActionUseCase() = default;

const rx::PublishRelay<rx::Void>& MarketsListCellActionUseCase::showActivityIndicator() const {
    return relays_->showActivityIndicator;
}
const rx::PublishRelay<rx::Void>& MarketsListCellActionUseCase::confirmActionRelay() const {
    return relays_->confirmActionRelay;
}

// The activity signal goes out when this is called, not when the returned observable is subscribed
// to, so a listener must already be attached: a publish relay does not replay. The item type
// derived from the market type decides which record the answer is read as.
rx::Observable<MarketsCellItemResult> MarketsListCellActionUseCase::getMarket(const MarketsListCellActionData& data) {
    relays_->showActivityIndicator.accept(rx::Void{});
    return repository->getMarket(createItemType(data.type), data.type, data.marketId, data.division);
}

// The list the market came from stands in for a date check: current means it has already started,
// and any other list type opens the wizard in its before-start state.
void MarketsListCellActionUseCase::openModify(std::shared_ptr<MarketsCreateItem> item, MarketsListType listType) {
    const auto state = listType == MarketsListType::current ? MarketsCreateWizardState::modifyAfterStart
                                                            : MarketsCreateWizardState::modifyBeforeStart;
    router.trigger(MarketsRoute::modifyMarket(std::move(item), state));
}

// Has three outcomes. Modify answers with an error and signals no activity; restart and pause
// signal and return their request at once; the other three leave the switch, show the popup and
// return a stream that stays silent until the user confirms.
rx::Observable<fnd::VoidResult> MarketsListCellActionUseCase::execute(MarketsListCellAction action,
                                                                      const MarketsListCellActionData& data) {
    const auto itemType = createItemType(data.type);
    switch (action) {
    case MarketsListCellAction::modifyMarket:
        return rx::Observable<fnd::VoidResult>::just(fnd::Error(localizedString("failure.markets_description"), 0));
    case MarketsListCellAction::restartMarket:
        relays_->showActivityIndicator.accept(rx::Void{});
        return repository->restartMarket(itemType, data.type, data.marketId, data.division).map(marketsCellActionVoid);
    case MarketsListCellAction::pauseMarket:
        relays_->showActivityIndicator.accept(rx::Void{});
        return repository->pauseMarket(itemType, data.type, data.marketId, data.division).map(marketsCellActionVoid);
    case MarketsListCellAction::cancelMarket:
    case MarketsListCellAction::closeMarket:
    case MarketsListCellAction::deleteMarket: break;
    }
    // The popup is requested before the stream is returned. The relay keeps no past events, so the
    // caller has to subscribe to the result before the confirm button can be tapped.
    showConfirmation(action, data.type);
    // Held weakly so that a waiting subscription does not keep the use case alive. This relies on
    // the use case being owned by a shared_ptr; otherwise the pointer is empty and a confirmation
    // would end in the 1001 error below.
    std::weak_ptr<MarketsListCellActionUseCase> weak = weak_from_this();
    // The repository is called inside the lambda, hence once per confirmation and not before it. A
    // further confirmation switches to the new request and ignores results of the previous one.
    // The data is captured by copy because the parameter is a reference that may be gone by then.
    return relays_->confirmActionRelay.asObservable().flatMapLatest(
        [weak, action, itemType, data](const rx::Void&) -> rx::Observable<fnd::VoidResult> {
            auto self = weak.lock();
            if (!self) return rx::Observable<fnd::VoidResult>::just(fnd::Error("Errore Generico", 1001));
            auto& repository = *self->repository;
            // Delete already answers with a plain result, so it skips the mapping that close and
            // cancel need.
            if (action == MarketsListCellAction::deleteMarket)
                return repository.deleteMarket(data.type, data.marketId, data.division);
            if (action == MarketsListCellAction::closeMarket)
                return repository.closeMarket(itemType, data.type, data.marketId, data.division).map(marketsCellActionVoid);
            // Only cancel can get here: the switch returned for modify, restart and pause, and
            // delete and close are handled above.
            return repository.cancelMarket(itemType, data.type, data.marketId, data.division).map(marketsCellActionVoid);
        });
}

std::shared_ptr<PopupViewModel> MarketsListCellActionUseCase::confirmationPopup(MarketsListCellAction action,
                                                                                MarketsType type) {
    // Stays empty when no branch matches. For example, cancel on a standard market shows the title
    // and buttons without a message, while cancel on hiddenReleases gets its own text.
    std::string message;
    const bool hidden = type == MarketsType::hiddenReleases;
    if (action == MarketsListCellAction::deleteMarket) message = localizedString("popup.message_delete");
    else if (action == MarketsListCellAction::closeMarket)
        message = localizedString(hidden ? "popup.message_close_hidden_releases" : "popup.message_close");
    else if (action == MarketsListCellAction::cancelMarket && hidden)
        message = localizedString("popup.message_cancel_hidden_releases");
    std::weak_ptr<MarketsListCellActionUseCase> weak = weak_from_this();
    PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                 ui::AttributedString(localizedString("popup.title")),
                                                 ui::AttributedString(message),
                                                 localizedString("popup.button_confirm"),
                                                 localizedString("popup.button_cancel"),
                                                 [weak] {
                                                     // Runs on the confirm button. The activity is
                                                     // signalled first because accepting on the
                                                     // confirmation relay starts the request within the
                                                     // same call, for whoever subscribed through execute.
                                                     auto self = weak.lock();
                                                     if (!self) return;
                                                     self->relays_->showActivityIndicator.accept(rx::Void{});
                                                     self->relays_->confirmActionRelay.accept(rx::Void{});
                                                 },
                                                 nullptr};
    return std::make_shared<PopupViewModel>(configuration);
}

void MarketsListCellActionUseCase::showConfirmation(MarketsListCellAction action, MarketsType type) {
    router.trigger(MarketsRoute::showPopup(confirmationPopup(action, type)));
}

} // namespace drovo
