#pragma once
// The players list's filter bar: the shared filter bar in the players list's
// layout (division, teams, championships and roles chips, the range slider,
// the age slider, reset; the "FM" column and the view model's), bound to the
// list's filter view model; accessibility identifiers
// "PlayersListFilterView.<outlet>". Also the division chip, the export button
// and the list's bar appearance.
#include <memory>

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class PlayersListFilterViewModel;
struct PlayersListFilterDivisionCellViewModel;

class CORE_EXPORT PlayersListFilterDivisionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "PlayersListFilterDivisionCell";
    PlayersListFilterDivisionCell();
    std::string className() const override { return typeName; }
    void configure(const PlayersListFilterDivisionCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> label;
};

// The export button of the released list's navigation bar.
class CORE_EXPORT PlayersListRalvedoButton : public ui::View {
public:
    explicit PlayersListRalvedoButton(ui::Rect frame = {});
    // Made with an empty frame: the bar gives it its text's size.
    ui::Size intrinsicContentSize() const override;
};

class CORE_EXPORT PlayersListFilterView : public PlayersFilterBar {
public:
    explicit PlayersListFilterView(ui::Rect frame = {});
    ~PlayersListFilterView() override;

    // Once, with the screen's filter view model, after `scrollView` is set.
    void configure(const std::shared_ptr<PlayersListFilterViewModel>& viewModel);
};

// Transparent, no shadow, the title in the system font 16 medium "onSurface",
// the back arrow tinted "onSurface" when the image exists.
CORE_EXPORT ui::BarAppearance makeNavigationBarAppearance();

} // namespace drovo
