#pragma once
// The three role badges of a player's row or header, each a box holding the
// role's letters, named "<owner>.firstRoleContainer", "<owner>.firstRoleLabel"
// and so on for the second and third.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

enum class MarketsPlayerRole;

struct CORE_EXPORT MarketsPlayRoleBadge {
    ui::Color color = ui::Color::clear();
    std::string text;
    bool isHidden = false;
    bool operator==(const MarketsPlayRoleBadge&) const = default;

    // A missing first role stays shown, empty and clear; the missing others hide.
    static std::array<MarketsPlayRoleBadge, 3> firstThree(const std::vector<MarketsPlayerRole>& roles);
};

struct CORE_EXPORT MarketsPlayRoleBadgeOutlets {
    // `box` puts each new label (0 to 2) in a new box it places and answers.
    void buildRoleBadges(const std::string& owner,
                         const std::function<std::shared_ptr<ui::View>(const std::shared_ptr<ui::Label>&, int)>& box);
    // Chips for a row: 12-point semibold letters, 2 and 8 points clear of a box with 4-point corners.
    std::vector<std::shared_ptr<ui::View>> buildRoleChips(const std::string& owner);
    // Shown or hidden, the fill, the letters in the ink that reads on it unless not `inked`.
    void showRoleBadges(const std::array<MarketsPlayRoleBadge, 3>& badges, bool inked = true) const;
    // From a model's own fields (its first badge never hidden).
    template <class M>
    void showRoleBadgesOf(const M& m) const {
        showRoleBadges({MarketsPlayRoleBadge{m.firstRoleContainerColor, m.firstRoleText, false},
                        MarketsPlayRoleBadge{m.secondRoleContainerColor, m.secondRoleText, m.isSecondRoleContainerHidden},
                        MarketsPlayRoleBadge{m.thirdRoleContainerColor, m.thirdRoleText, m.isThirdRoleContainerHidden}});
    }

    std::weak_ptr<ui::View> firstRoleContainer;
    std::weak_ptr<ui::Label> firstRoleLabel;
    std::weak_ptr<ui::View> secondRoleContainer;
    std::weak_ptr<ui::Label> secondRoleLabel;
    std::weak_ptr<ui::View> thirdRoleContainer;
    std::weak_ptr<ui::Label> thirdRoleLabel;
};

} // namespace drovo
