/*
 * Builds the release cart's screen on the shared cart template, with the release model and the
 * same row cell as the purchase cart. Unlike the purchase cart it overrides view loading, both
 * bindings and layout, because it also carries a collection view of preset chips. The height of
 * that area is a stored constraint, so it can be adjusted to what the chips need.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterReleaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayRosterReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartController";
    explicit MarketsPlayRosterReleaseCartController(std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> viewModel);
    ~MarketsPlayRosterReleaseCartController() override;
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewDidLayoutSubviews() override;
    // The confirm button, "Svincola".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton() const { return confirmButton; }

    std::shared_ptr<ui::View> collectionViewContainer;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    // Only named in the header: a shared_ptr member accepts an incomplete type, which has to be
    // complete just where the object is created.
    struct Chips;
    std::shared_ptr<Chips> chips_;
    // The presets' rows are as tall as their chips need, every chip whole.
    std::shared_ptr<ui::LayoutConstraint> presetsHeight_;
};

} // namespace drovo
