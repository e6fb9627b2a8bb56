#pragma once
// The card of a chosen switch player: photo, name, club and up to three role
// badges, with a remove button and a button over the card to pick another.
// The view's layout is the file "SetLineupSwitchPlayerView".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

struct SetLineupSwitchPlayerViewModel;

class CORE_EXPORT SetLineupSwitchPlayerView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupSwitchPlayerView";
    explicit SetLineupSwitchPlayerView(ui::Rect frame = {});
    explicit SetLineupSwitchPlayerView(ui::FromNib nib, ui::Rect frame = {});
    ~SetLineupSwitchPlayerView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::View> firstRoleContainer;
    std::weak_ptr<ui::Label> firstRoleLabel;
    std::weak_ptr<ui::View> secondRoleContainer;
    std::weak_ptr<ui::Label> secondRoleLabel;
    std::weak_ptr<ui::View> thirdRoleContainer;
    std::weak_ptr<ui::Label> thirdRoleLabel;
    std::weak_ptr<ui::Label> playerNameLabel;
    std::weak_ptr<ui::Label> teamAbbreviationLabel;
    std::weak_ptr<ui::Button> removeButton;
    std::weak_ptr<ui::Button> playerButton;

    void configure(const SetLineupSwitchPlayerViewModel& model);

    static void registerLayout();
};

} // namespace drovo
