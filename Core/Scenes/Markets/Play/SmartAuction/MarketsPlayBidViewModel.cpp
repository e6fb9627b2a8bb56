/*
 * Turns the amount typed, the team's credits and an optional automatic-bid ceiling into the texts,
 * colours, visibility flags and errors that a bidding screen shows. Both view models work alike:
 * the constructor wires the relays through the error functions of the create-bid model into
 * streams kept in an Impl, and the accessors hand those streams out. The ceiling's model also
 * takes the relay of the current bid, so a change of the amount judges the ceiling again. The two
 * errors meet in marketsPlayBidAllowsConfirm, where a missing ceiling does not block.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"

#include <tuple>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayAutoBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// Takes just the four fields the entry blocks need and keeps no reference to the item, so the item
// need not outlive this.
MarketsPlayBidItem::MarketsPlayBidItem(const MarketsPlaySmartAuctionItem& item)
    : remainingCredits(item.remainingCredits), allowsAutoBid(item.allowsAutoBid), startingBidType(item.startingBidType),
      releasePromiseType(item.releasePromiseType) {}

namespace {

ui::Color bidFaintText() { return assetColor("onSurface").withAlpha(0.5); }

} // namespace

// Filled once in the constructor and not reassigned afterwards, so two calls of the same accessor
// answer the same stream.
struct MarketsPlayBidViewModel::Impl {
    rx::Observable<std::int64_t> availableCredits;
    rx::Observable<MarketsPlayBidError> error;
    rx::Driver<MarketsPlayColoredText> availableCreditsDescription;
    rx::Driver<MarketsPlayColoredText> bidDescription;
    rx::Driver<ui::Color> bidContainerBorderColor;
};

MarketsPlayBidViewModel::MarketsPlayBidViewModel(const rx::Observable<std::int64_t>& availableCredits,
                                                 std::int64_t minimumBid, const MarketsPlayBidItem& item, bool isRaise)
    : bid(minimumBid), bidTitle(isRaise ? "Rilancio" : "Base d'asta"), isRaise(isRaise), minimumBid(minimumBid),
      impl_(std::make_unique<Impl>()) {
    impl_->availableCredits = availableCredits;
    // Nothing is emitted until availableCredits has sent its first value, since combineLatest
    // waits for both sides. After that a new amount or new credits each give a fresh verdict: with
    // a minimum of 10 and 50 credits, 9 is underMinimum, 10 and 50 are none, 51 is overBudget. The
    // shared stream feeds the three drivers below and the callers of error().
    impl_->error = rx::combineLatest(bid.asObservable(), availableCredits)
                       .map([minimumBid](const std::tuple<std::int64_t, std::int64_t>& values) {
                           return marketsPlayBidError(std::get<0>(values), minimumBid, std::get<1>(values));
                       })
                       .share(1);
    // The wording is settled here for the model's whole life; later verdicts change just its
    // colour. A raise does not name its minimum.
    const std::string description = isRaise ? "Inserisci il valore del tuo rilancio" : minimumText(minimumBid, item.startingBidType);
    impl_->bidDescription = impl_->error
                                .map([description](MarketsPlayBidError error) {
                                    return MarketsPlayColoredText{description, error == MarketsPlayBidError::underMinimum
                                                                                   ? assetColor("error")
                                                                                   : bidFaintText()};
                                })
                                .asDriver(MarketsPlayColoredText{"", bidFaintText()});
    // This text turns to the error colour for overBudget alone and the description for
    // underMinimum alone, so the coloured text tells the user which limit was crossed.
    impl_->availableCreditsDescription =
        rx::combineLatest(availableCredits, impl_->error)
            .map([](const std::tuple<std::int64_t, MarketsPlayBidError>& values) {
                return MarketsPlayColoredText{
                    "Crediti totali: " + std::to_string(std::get<0>(values)),
                    assetColor(std::get<1>(values) == MarketsPlayBidError::overBudget ? "error" : "primary")};
            })
            .asDriver(MarketsPlayColoredText{"-", assetColor("error")});
    // The border reacts to either limit, unlike the two texts, which answer for one each.
    impl_->bidContainerBorderColor =
        impl_->error
            .map([](MarketsPlayBidError error) { return assetColor(error == MarketsPlayBidError::none ? "primary" : "error"); })
            .asDriver(assetColor("error"));
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header just
// declares.
MarketsPlayBidViewModel::~MarketsPlayBidViewModel() = default;

rx::Driver<MarketsPlayColoredText> MarketsPlayBidViewModel::availableCreditsDescription() const {
    return impl_->availableCreditsDescription;
}
rx::Driver<MarketsPlayColoredText> MarketsPlayBidViewModel::bidDescription() const { return impl_->bidDescription; }
rx::Driver<ui::Color> MarketsPlayBidViewModel::bidContainerBorderColor() const { return impl_->bidContainerBorderColor; }
rx::Observable<MarketsPlayBidError> MarketsPlayBidViewModel::error() const { return impl_->error; }
rx::Observable<std::int64_t> MarketsPlayBidViewModel::availableCredits() const { return impl_->availableCredits; }

std::string MarketsPlayBidViewModel::minimumText(std::int64_t minimumBid, const MarketsStartingBid& rule) {
    // The carriage return breaks the label into its second line.
    std::string text = "Valore minimo " + std::to_string(minimumBid) + " crediti\r";
    // With a minimum of 5 and a percentage of 50, the quotation rule gives "Valore minimo 5
    // crediti", then "(50% Quotazione iniziale)" on the second line. The free rule leaves the
    // switch and gets "(Libera)", its percentage unused.
    switch (rule.kind) {
    case MarketsStartingBid::Kind::quotationPercentage:
        return text + "(" + std::to_string(rule.percentage) + "% Quotazione iniziale)";
    case MarketsStartingBid::Kind::xevPercentage:
        return text + "(" + std::to_string(rule.percentage) + "% XEVp)";
    case MarketsStartingBid::Kind::free:
        break;
    }
    return text + "(Libera)";
}

struct MarketsPlayAutoBidViewModel::Impl {
    rx::Observable<std::int64_t> availableCredits;
    rx::Observable<MarketsPlayBidError> error;
    rx::Observable<std::int64_t> initialValue;
    rx::Driver<bool> isDisabledContainerHidden;
    rx::Driver<bool> isTextFieldContainerHidden;
    rx::Driver<ui::Color> textFieldContainerBorderColor;
};

// A recorded ceiling makes the block start switched on and is the first value proposed; without
// one it starts off, with no value.
MarketsPlayAutoBidViewModel::MarketsPlayAutoBidViewModel(rx::BehaviorRelay<std::int64_t> currentBid,
                                                         const rx::Observable<std::int64_t>& availableCredits,
                                                         std::optional<std::int64_t> recordedAutoBid)
    : autoBidValue(recordedAutoBid), valueToStart(recordedAutoBid.value_or(0)), isActive(recordedAutoBid.has_value()),
      currentBid(std::move(currentBid)), impl_(std::make_unique<Impl>()) {
    impl_->availableCredits = availableCredits;
    // The member is named through this because the parameter of the same name has already been
    // moved from. The lambdas below capture relays and not this.
    auto bidRelay = this->currentBid;
    auto start = valueToStart;
    // Runs each time isActive sends true, reading the bid at that moment. With a recorded ceiling
    // of 50 the first proposal is 50; after switching off and on again with the bid at 20 it is
    // 21. Later changes of the bid do not move the proposal.
    impl_->initialValue = isActive.asObservable()
                              .filter([](bool active) { return active; })
                              .map([bidRelay, start](bool) {
                                  const auto proposed = start.value();
                                  return proposed > 0 ? proposed : bidRelay.value() + 1;
                              })
                              .share(1);
    auto value = autoBidValue;
    // Writes each proposal into the ceiling, so the value judged below is the one proposed. This
    // subscription also keeps the shared stream observed for as long as disposeBag_ lives, so a
    // view that subscribes later still gets the latest proposal.
    impl_->initialValue.subscribe([value](std::int64_t initial) { value.accept(initial); }).disposed(disposeBag_);
    // Switching off forgets the ceiling, so switching on again proposes the bid plus 1.
    isActive.asObservable()
        .filter([](bool active) { return !active; })
        .subscribe([value, start](bool) {
            // An empty ceiling makes the error noValue, which does not block confirming, so an
            // overBudget ceiling stops holding the button back once it is switched off.
            value.accept(std::nullopt);
            // The proposal uses the start value while it is above 0, so without this reset the
            // recorded ceiling would come back.
            start.accept(0);
        })
        .disposed(disposeBag_);
    // The bid is one of the inputs, so a ceiling can become wrong without being touched: 21 is
    // accepted over a bid of 20, but is underMinimum once the bid reaches 21.
    impl_->error =
        rx::combineLatest(this->currentBid.asObservable(), availableCredits, autoBidValue.asObservable())
            .map([](const std::tuple<std::int64_t, std::int64_t, std::optional<std::int64_t>>& values) {
                return marketsPlayAutoBidError(std::get<2>(values), std::get<0>(values), std::get<1>(values));
            })
            .share(1);
    // This flag and the next are opposites of each other, so one of the two containers shows at a
    // time.
    impl_->isDisabledContainerHidden = isActive.asObservable().asDriver(false);
    impl_->isTextFieldContainerHidden = isActive.asObservable().map([](bool active) { return !active; }).asDriver(true);
    impl_->textFieldContainerBorderColor =
        impl_->error
            .map([](MarketsPlayBidError error) {
                // noValue takes the error colour too, though it does not block; while the block is
                // off the container with this border is hidden.
                return error == MarketsPlayBidError::none ? ui::Color::clear() : assetColor("error");
            })
            .asDriver(ui::Color::clear());
}

MarketsPlayAutoBidViewModel::~MarketsPlayAutoBidViewModel() = default;

rx::Observable<MarketsPlayBidError> MarketsPlayAutoBidViewModel::error() const { return impl_->error; }
rx::Observable<std::int64_t> MarketsPlayAutoBidViewModel::initialValue() const { return impl_->initialValue; }
rx::Driver<bool> MarketsPlayAutoBidViewModel::isDisabledContainerHidden() const { return impl_->isDisabledContainerHidden; }
rx::Driver<bool> MarketsPlayAutoBidViewModel::isTextFieldContainerHidden() const {
    return impl_->isTextFieldContainerHidden;
}
rx::Driver<ui::Color> MarketsPlayAutoBidViewModel::textFieldContainerBorderColor() const {
    return impl_->textFieldContainerBorderColor;
}
rx::Observable<std::int64_t> MarketsPlayAutoBidViewModel::availableCredits() const { return impl_->availableCredits; }

// An amount that is none with a ceiling that is noValue may be confirmed; the same amount with a
// ceiling that is underMinimum may not.
bool marketsPlayBidAllowsConfirm(MarketsPlayBidError bidError, MarketsPlayBidError autoBidError) {
    return !MarketsPlayCreateBidRules::isBlocking(bidError) && !MarketsPlayCreateBidRules::isBlocking(autoBidError);
}

} // namespace drovo
