#pragma once
// What the wizard's screen sees of its view model, whatever the kind: four
// inputs, the outputs (streams that replay their latest value on the main
// thread, and values fixed at construction) and the router of the wizard's
// coordinator. The helpers below are the kind tables the view model reads.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardCellType.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

using MarketsCreateWizardSection = ui::SectionModel<std::string, MarketsCreateWizardCellType>;
using MarketsCreateWizardToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class MarketsCreateWizardViewModelInput {
public:
    virtual ~MarketsCreateWizardViewModelInput() = default;
    rx::PublishRelay<rx::Void> popController;
    rx::PublishRelay<rx::Void> requestNextPage;
    rx::PublishRelay<rx::Void> requestPreviousPage;
    rx::PublishRelay<MarketsCreateWizardCellType> selectedCell;
};

class CORE_EXPORT MarketsCreateWizardViewModelOutput {
public:
    virtual ~MarketsCreateWizardViewModelOutput() = default;
    rx::Observable<MarketsCreateWizardForwardButtonState> forwardButtonState() const;
    rx::Observable<bool> isBackButtonEnabled() const;
    rx::Observable<bool> isForwardButtonLoading() const;
    rx::Observable<bool> isShowingActivityIndicator() const;
    // Repeats dropped.
    rx::Observable<int> progressBarIndex() const;
    rx::Observable<std::vector<MarketsCreateWizardSection>> sectionsData() const;
    rx::Observable<MarketsCreateWizardToast> toastMessage() const;

    std::vector<MarketsCreateWizardProgressBarItemViewModel> progressBarItems;
    bool showsProgressBar = false;
    bool showsBackButton = false;
    std::string marketName;

    virtual std::optional<fnd::URL> guideURL() const = 0;
    virtual std::optional<std::string> analyticsIdentifier() const = 0;

    // The latest values (inspection and the screen's reads).
    MarketsCreateWizardForwardButtonState currentForwardButtonState() const { return forwardState.value(); }
    std::vector<MarketsCreateWizardSection> currentSections() const { return sections.value(); }

protected:
    rx::BehaviorRelay<MarketsCreateWizardForwardButtonState> forwardState{MarketsCreateWizardForwardButtonState::next(true)};
    rx::BehaviorRelay<bool> backButtonEnabled{false};
    rx::BehaviorRelay<bool> forwardLoading{false};
    rx::BehaviorRelay<bool> activityIndicator{false};
    rx::BehaviorRelay<int> pageIndex{0};
    rx::BehaviorRelay<std::vector<MarketsCreateWizardSection>> sections{{}};
    rx::BehaviorRelay<MarketsCreateWizardToast> toast{std::nullopt};
};

class MarketsCreateWizardViewModelDependency {
public:
    virtual ~MarketsCreateWizardViewModelDependency() = default;
    MarketsCreateRouter router;
};

// The one value the screen holds.
class MarketsCreateWizardViewModelType : public MarketsCreateWizardViewModelInput,
                                         public MarketsCreateWizardViewModelOutput,
                                         public MarketsCreateWizardViewModelDependency {
public:
    rx::DisposeBag disposeBag;
};

// ---- kind tables

// One step per page title, numbered from "1".
CORE_EXPORT std::vector<MarketsCreateWizardProgressBarItemViewModel> marketsCreateProgressBarItems(
    const std::vector<std::string>& pageTitles);
// "markets_wizard.create_title" with the kind's description ("-" without one), or "markets_wizard.modify_title".
CORE_EXPORT std::string marketsCreateWizardTitle(MarketsType type, MarketsCreateWizardState state);
// The kind's prefix and "create" or "update"; none for kinds without a prefix.
CORE_EXPORT std::optional<std::string> marketsCreateAnalyticsIdentifier(MarketsType type, MarketsCreateWizardState state);
// The kind's guide link from the configuration; none without a key, an entry or a valid link.
CORE_EXPORT std::optional<fnd::URL> marketsCreateGuideURL(MarketsType type);
// Success: "markets.create_wizard.success_info" (new) or "...modify_success_info"; failure: the error's text.
CORE_EXPORT MarketsCreateWizardToast marketsCreateSaveToast(const fnd::VoidResult& result, bool isNew);

} // namespace drovo
