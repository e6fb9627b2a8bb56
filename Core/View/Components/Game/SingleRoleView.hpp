#pragma once
// One role as a badge: a capsule with the role's code, from its layout file.
#include <memory>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/View/Components/Labels/InsetLabel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"

namespace drovo {

class CORE_EXPORT SingleRoleView : public ui::View {
public:
    explicit SingleRoleView(ui::Rect frame = {});
    explicit SingleRoleView(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<RoundedView> container;
    std::weak_ptr<InsetLabel> label;

    // Tinted: the role's colour at 20% behind text in the role's colour;
    // otherwise the full colour behind white text. The label's insets become
    // 0 and it is drawn again.
    void configure(PlayerRole role, bool isTinted);

    ui::Size intrinsicContentSize() const override { return {18, 18}; }

    // Its layout file, under "SingleRoleView".
    static void registerLayout();
};

} // namespace drovo
