#pragma once
// The switch strip of the line-up editor: the leaving starter's slot, the
// incoming bench player's slot, the info button and, for a formation-change
// switch, the strip of formations the team may take.
// The view's layout is the file "SetLineupSwitchView". The formation strip
// dequeues its cells under "SetLineupSwitchFormationCell" (registered from the
// layout of that name) and fills them through `setFormationCellConfigure`,
// which the cell's owner installs with its layout.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class CollectionView;
class CollectionViewCell;
} // namespace ui

namespace drovo {

class SetLineupSwitchSelectionView;
class SetLineupSwitchViewModel;
struct SetLineupSwitchFormationCellViewModel;

class CORE_EXPORT SetLineupSwitchView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupSwitchView";
    static constexpr const char* formationCellIdentifier = "SetLineupSwitchFormationCell";
    using FormationCellConfigure = std::function<void(ui::CollectionViewCell&, const SetLineupSwitchFormationCellViewModel&)>;

    explicit SetLineupSwitchView(ui::Rect frame = {});
    explicit SetLineupSwitchView(ui::FromNib nib, ui::Rect frame = {});
    ~SetLineupSwitchView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<SetLineupSwitchSelectionView> fieldPlayerSelectionView;
    std::weak_ptr<SetLineupSwitchSelectionView> benchPlayerSelectionView;
    std::weak_ptr<ui::Button> infoButton;
    std::weak_ptr<ui::CollectionView> formationsCollectionView;
    std::weak_ptr<ui::View> formationsCollectionViewContainer;

    const std::shared_ptr<SetLineupSwitchViewModel>& viewModel() const { return viewModel_; }
    // Binds the slots, the strip and the taps to the model (a second call
    // replaces the first model's bindings).
    void configure(const std::shared_ptr<SetLineupSwitchViewModel>& model);

    // Process-wide: how a dequeued formation cell shows its model.
    static void setFormationCellConfigure(FormationCellConfigure configure);

    static void registerLayout();

private:
    void setup();

    std::shared_ptr<SetLineupSwitchViewModel> viewModel_;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
