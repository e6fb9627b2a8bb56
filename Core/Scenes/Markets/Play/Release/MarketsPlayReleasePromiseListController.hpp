/*
 * Declares the screen that presents a list view model through a table, a confirm button and an
 * empty view. The model is handed in at construction and also supplies the screen's name, while
 * the rest of the working state sits behind a pointer.
 */
#pragma once
// The list the bid screens' release promise picks its roster player from.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayReleasePromiseListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListController";
    explicit MarketsPlayReleasePromiseListController(std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel);
    ~MarketsPlayReleasePromiseListController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    // Needs a non-null viewModel; the identifier is constant in the model, so the name does not
    // change while the screen lives.
    std::optional<std::string> screenName() const override { return viewModel->analyticsIdentifier; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<PrimaryLargeWithShadowButton> button;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
