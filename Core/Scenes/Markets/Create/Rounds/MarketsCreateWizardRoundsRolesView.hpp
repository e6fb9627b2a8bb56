#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// The roles of a round as a row of 22-point role badges (the role's colour,
// its short label in "onPrimary", or dark ink on a light fill), 6 points apart,
// in the order given; each configuration replaces the previous badges.
class CORE_EXPORT MarketsCreateWizardRoundsRolesView : public ui::View {
public:
    explicit MarketsCreateWizardRoundsRolesView(ui::Rect frame = {0, 0, 200, 24});
    void configure(const std::vector<MarketsPlayerRole>& roles);
    void addRoleBadge(MarketsPlayerRole role);
    // As wide as its badges and their spacing, as high as a badge: placed at
    // its own size, the equal badges keep their 22 points.
    ui::Size intrinsicContentSize() const override;
    std::vector<std::string> badgeTexts() const;

    std::shared_ptr<ui::StackView> stackView;
};

} // namespace drovo
