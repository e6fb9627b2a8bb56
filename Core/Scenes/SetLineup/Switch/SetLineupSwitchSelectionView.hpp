#pragma once
// One slot of the switch editor (the leaving starter or the incoming bench
// player): the chosen player's card, or the add button, enabled or not.
// The view's layout is the file "SetLineupSwitchSelectionView".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class SetLineupSwitchButton;
class SetLineupSwitchPlayerView;
struct SetLineupSwitchSelectionViewState;

class CORE_EXPORT SetLineupSwitchSelectionView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupSwitchSelectionView";
    explicit SetLineupSwitchSelectionView(ui::Rect frame = {});
    explicit SetLineupSwitchSelectionView(ui::FromNib nib, ui::Rect frame = {});
    ~SetLineupSwitchSelectionView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<SetLineupSwitchPlayerView> playerView;
    std::weak_ptr<SetLineupSwitchButton> button;

    // The add button's title in the normal state.
    const std::string& buttonTitle() const { return buttonTitle_; }
    void setButtonTitle(std::string title);

    ui::Size intrinsicContentSize() const override { return {-1, 60}; }

    void configure(const SetLineupSwitchSelectionViewState& state);

    static void registerLayout();

private:
    std::string buttonTitle_;
};

} // namespace drovo
