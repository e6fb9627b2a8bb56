#pragma once
// The my-roster screen of a running market.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The my-roster screen of a running market: role chips over the team's
// players as purchase-style rows under the column titles, and the empty state.
// Its layout is "MarketsPlayMyRosterController"; pushed on a phone, presented
// in its own stack elsewhere.
class CORE_EXPORT MarketsPlayMyRosterController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayMyRosterController";
    explicit MarketsPlayMyRosterController(std::shared_ptr<MarketsPlayMyRosterViewModel> viewModel);
    ~MarketsPlayMyRosterController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> screenName() const override;
    void bindOutputs() override;
    void bindInputs() override;
    static void registerLayout();

    std::weak_ptr<ui::CollectionView> rolesCollectionvView;
    std::weak_ptr<ui::View> rolesCollectionvViewContainer;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> tableViewHeader;
    std::weak_ptr<ui::Label> tableViewHeaderThirdStatLabel;
    std::weak_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayMyRosterViewModel> viewModel;
};

} // namespace drovo
