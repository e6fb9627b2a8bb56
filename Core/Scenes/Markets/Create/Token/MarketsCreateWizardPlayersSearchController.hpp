/*
 * Shows the rows of the search view model on the common list controller, with a placeholder and
 * without a close or add button of its own.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// The search's results: what the list's search controller shows.
class CORE_EXPORT MarketsCreateWizardPlayersSearchController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSearchController(std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderView = placeholder;
    // Must not be null: the constructor aborts without it.
    const std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel;

private:
    class Link;
};

} // namespace drovo
