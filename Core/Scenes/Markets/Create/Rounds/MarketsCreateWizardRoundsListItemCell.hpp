#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListRow.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// ---- the cells, built in code; outlets "<class>.<outlet>": both lists

// A round's row: its role badges, the separator and the remove button, which
// a round the started market already had shows locked.
class CORE_EXPORT MarketsCreateWizardRoundRowCell : public MarketsCreateKindBoundCell<ui::TableViewCell> {
public:
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::View> verticalSeparator;
    std::weak_ptr<ui::Button> button;

protected:
    // The badges of `roles`; while `removable`, a tap on the button calls `remove`.
    void showRound(const std::set<MarketsPlayerRole>& roles, bool removable, std::function<void()> remove);
};

class CORE_EXPORT MarketsCreateWizardRoundsListItemCell final : public MarketsCreateWizardRoundRowCell {
public:
    MarketsCreateWizardRoundsListItemCell();
    static constexpr const char* typeName = "MarketsCreateWizardRoundsListItemCell";
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> endRoundDescriptionLabel, endRoundTimeLabel;

    void configure(const MarketsCreateWizardRoundsListItemCellViewModel& model);
};

} // namespace drovo
