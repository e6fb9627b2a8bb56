#pragma once
// The roles of a round as a row of role badges (the role's colour and short
// label), in the order given; each configuration replaces the previous badges.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class StackView;
}

namespace drovo {

class CORE_EXPORT MarketsCreateWizardRoundsRolesView : public ui::View {
public:
    explicit MarketsCreateWizardRoundsRolesView(ui::Rect frame = {0, 0, 200, 24});
    void configure(const std::vector<MarketsPlayerRole>& roles);
    // The badges' texts, in order.
    std::vector<std::string> badgeTexts() const;

    std::shared_ptr<ui::StackView> stackView;
};

} // namespace drovo
