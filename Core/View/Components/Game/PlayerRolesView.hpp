#pragma once
// Up to three rounded role labels from its layout file: each shows a role's
// code on the role's colour; labels without a role turn invisible but keep
// their place. The text grows with the view's height, up to 13 points.
#include <memory>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
class StackView;
} // namespace ui

namespace drovo {

class CORE_EXPORT PlayerRolesView : public ui::View {
public:
    explicit PlayerRolesView(ui::Rect frame = {});
    explicit PlayerRolesView(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::StackView> stackView;
    std::weak_ptr<ui::Label> firstLabel;
    std::weak_ptr<ui::Label> secondLabel;
    std::weak_ptr<ui::Label> thirdLabel;
    // First, second and third label; the outlets must be connected by then.
    const std::vector<std::shared_ptr<ui::Label>>& labels();

    // Settable from a host's layout file: no frame around the badges.
    bool shouldHideBorders = false;

    // After a host's layout file made it: the frame (unless hidden) and 5-point clipped corners.
    void awakeFromNib() override;
    void layoutSubviews() override;
    void configure(const std::vector<PlayerRole>& roles);

    // Its layout file, under "PlayerRolesView".
    static void registerLayout();

private:
    std::vector<std::shared_ptr<ui::Label>> labels_;
};

} // namespace drovo
