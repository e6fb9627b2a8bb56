/*
 * Declares the screen that shows a view model's role rows in a collection view. The view model is
 * shared and fixed at construction, while the collection view is held weakly, so this class does
 * not keep it alive.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsRoleSelectorController : public BaseViewController {
public:
    explicit MarketsRoleSelectorController(std::shared_ptr<MarketsRoleSelectorViewModel> viewModel);

    std::weak_ptr<ui::CollectionView> collectionView;
    const std::shared_ptr<MarketsRoleSelectorViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The rows from the view model; a row's selection toggles its role.
    void bindOutputs() override;

private:
    class Link;
    void updatePreferredSize();
    // Link is only declared here, which a shared_ptr member allows, so its definition can stay out
    // of the header.
    std::shared_ptr<Link> link_;
};

} // namespace drovo
