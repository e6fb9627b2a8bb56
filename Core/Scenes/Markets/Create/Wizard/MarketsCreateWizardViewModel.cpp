/*
 * Exposes the wizard's relays as read-only streams and derives its texts and links from the market
 * kind and the wizard's state. Analytics names and guide links share one table of kinds, so a kind
 * absent from it has neither. The guide link is also dropped when the configured text is not
 * usable as a link.
 */
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModelInterface.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

rx::Observable<MarketsCreateWizardForwardButtonState> MarketsCreateWizardViewModelOutput::forwardButtonState() const {
    return forwardState.asObservable();
}
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isBackButtonEnabled() const {
    return backButtonEnabled.asObservable();
}
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isForwardButtonLoading() const {
    return forwardLoading.asObservable();
}
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isShowingActivityIndicator() const {
    return activityIndicator.asObservable();
}
rx::Observable<int> MarketsCreateWizardViewModelOutput::progressBarIndex() const {
    // The index is sent again after each edit of a page, not just after a move, so without this
    // filter the bar would be told to select the same step repeatedly.
    return pageIndex.asObservable().distinctUntilChanged();
}
rx::Observable<std::vector<MarketsCreateWizardSection>> MarketsCreateWizardViewModelOutput::sectionsData() const {
    return sections.asObservable();
}
rx::Observable<MarketsCreateWizardToast> MarketsCreateWizardViewModelOutput::toastMessage() const {
    return toast.asObservable();
}

std::vector<MarketsCreateWizardProgressBarItemViewModel> marketsCreateProgressBarItems(
    const std::vector<std::string>& pageTitles) {
    std::vector<MarketsCreateWizardProgressBarItemViewModel> items;
    // Steps count from 1 while pages count from 0: titles A and B give "1" with A and "2" with B.
    for (std::size_t i = 0; i < pageTitles.size(); ++i) items.push_back({std::to_string(i + 1), pageTitles[i]});
    return items;
}

std::string marketsCreateWizardTitle(MarketsType type, MarketsCreateWizardState state) {
    // Any state but the new one takes the modify title, which does not name the kind.
    if (state != MarketsCreateWizardState::new_) return localizedString("markets_wizard.modify_title");
    auto kind = kindDescription(type);
    return localizedString("markets_wizard.create_title", {kind.empty() ? std::string("-") : kind});
}

namespace {

// One kind's entries; the guide key may be left out, which gives a kind analytics but no guide.
struct MarketsCreateKindRow {
    MarketsType type;
    const char* analyticsPrefix;
    std::optional<ConfigurationKey> guideKey;
};

const MarketsCreateKindRow* marketsCreateKindRow(MarketsType type) {
    // Static, so the row pointer handed out stays valid after the call. A kind without a row gives
    // null, which both callers turn into no value.
    static const MarketsCreateKindRow rows[] = {
        {MarketsType::standard, "mkt_sta_", ConfigurationKey::marketsStandardGuide},
        {MarketsType::playerQuotation, "mkt_quo_", ConfigurationKey::marketsQuotationGuide},
        {MarketsType::trades, "mkt_tra_", ConfigurationKey::marketsTradesGuide},
        {MarketsType::smartAuction, "mkt_auc_", ConfigurationKey::marketsSmartAuctionGuide},
        {MarketsType::sealedBid, "mkt_bid_", ConfigurationKey::marketsSealedBidGuide},
        {MarketsType::hiddenReleases, "mkt_hfa_", ConfigurationKey::marketsHiddenReleasesGuide},
    };
    for (const auto& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}

} // namespace

std::optional<std::string> marketsCreateAnalyticsIdentifier(MarketsType type, MarketsCreateWizardState state) {
    const auto* row = marketsCreateKindRow(type);
    if (!row) return std::nullopt;
    // A standard market gives "mkt_sta_create" when new and "mkt_sta_update" in any other state.
    return std::string(row->analyticsPrefix) + (state == MarketsCreateWizardState::new_ ? "create" : "update");
}

std::optional<fnd::URL> marketsCreateGuideURL(MarketsType type) {
    const auto* row = marketsCreateKindRow(type);
    if (!row || !row->guideKey) return std::nullopt;
    // A missing entry and an empty one are treated alike: no guide.
    const auto text = ConfigurationValues::shared().value(*row->guideKey).value_or("");
    if (text.empty()) return std::nullopt;
    auto url = fnd::URL::fromString(text);
    // A link opens in the browser: it needs a scheme and a host.
    if (!url || !url->scheme() || url->scheme()->empty() || !url->host() || url->host()->empty()) return std::nullopt;
    return url;
}

// The new or modified distinction changes the success text only; a failure shows the message made
// from its error, whichever save it came from.
MarketsCreateWizardToast marketsCreateSaveToast(const fnd::VoidResult& result, bool isNew) {
    if (result.isSuccess())
        return std::pair{ToastView::ToastType::marketsSuccess,
                         localizedString(isNew ? "markets.create_wizard.success_info"
                                               : "markets.create_wizard.modify_success_info")};
    return std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())};
}

} // namespace drovo
