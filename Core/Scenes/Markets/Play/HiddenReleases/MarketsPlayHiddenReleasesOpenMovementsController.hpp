/*
 * Declares the screen that shows the pending releases under the market's closing date. It is built
 * in code by loadView, set up in viewDidLoad and tied to its view model by bindOutputs and
 * bindInputs, and each appearance asks that view model for a fresh first page.
 */
#pragma once
// The hidden releases market's pending releases ("In svincolo").
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsController : public BaseXIBController {
public:
    // Both the outlets and the base controller's class name are taken from this string, so
    // changing it affects the two together.
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesOpenMovementsController";
    explicit MarketsPlayHiddenReleasesOpenMovementsController(
        std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> viewModel);
    ~MarketsPlayHiddenReleasesOpenMovementsController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::hiddenReleases, MarketsScreen::movementsFreeAgency>();
    }

    // The views from here to endDateLabel are null until loadView has run; the spinner and the
    // view model are set by the constructor.
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<LabelLarge> endDateLabel;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
