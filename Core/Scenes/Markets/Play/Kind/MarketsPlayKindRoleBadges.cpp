/*
 * Turns a player's roles into three badge values, builds the views for them and paints the values
 * onto those views. Building comes first and fills the weak outlets; showing may then run again
 * and again, as when a row is reused, and sets visibility, fill and letters each time. The outlets
 * own nothing, so the view tree must hold the boxes and labels.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"

#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

std::array<MarketsPlayRoleBadge, 3> MarketsPlayRoleBadge::firstThree(const std::vector<MarketsPlayerRole>& roles) {
    std::array<MarketsPlayRoleBadge, 3> badges;
    for (std::size_t k = 0; k < 3; ++k) {
        // One role gives a filled first badge and two hidden ones; no roles give an empty, clear
        // first badge and two hidden ones; a fourth role is dropped.
        if (k < roles.size()) badges[k] = {drovo::color(roles[k]), abbreviation(roles[k]), false};
        else badges[k].isHidden = k > 0;
    }
    return badges;
}

void MarketsPlayRoleBadgeOutlets::buildRoleBadges(
    const std::string& owner, const std::function<std::shared_ptr<ui::View>(const std::shared_ptr<ui::Label>&, int)>& box) {
    // The three arrays run in step: index k picks the container, label and name of the same badge.
    std::weak_ptr<ui::View>* containers[] = {&firstRoleContainer, &secondRoleContainer, &thirdRoleContainer};
    std::weak_ptr<ui::Label>* labels[] = {&firstRoleLabel, &secondRoleLabel, &thirdRoleLabel};
    const char* names[] = {"first", "second", "third"};
    for (int k = 0; k < 3; ++k) {
        auto label = std::make_shared<ui::Label>();
        label->accessibilityIdentifier = owner + "." + names[k] + "RoleLabel";
        // `box` must answer a view, since it is named at once, and must have it held somewhere:
        // the outlets stored below are weak and would expire after this turn of the loop.
        auto container = box(label, k);
        container->accessibilityIdentifier = owner + "." + names[k] + "RoleContainer";
        *containers[k] = container;
        *labels[k] = label;
    }
}

std::vector<std::shared_ptr<ui::View>> MarketsPlayRoleBadgeOutlets::buildRoleChips(const std::string& owner) {
    std::vector<std::shared_ptr<ui::View>> chips;
    buildRoleBadges(owner, [&chips](const std::shared_ptr<ui::Label>& label, int) {
        label->font = ui::Font::system(12, ui::FontWeight::semibold);
        label->textAlignment = ui::TextAlignment::center;
        auto box = layout::boxed(label, {2, 8, 2, 8});
        box->layer().cornerRadius = 4;
        // Holds the chip until the caller places it; without this the box would die with the loop
        // and its outlet read as null.
        chips.push_back(box);
        return box;
    });
    return chips;
}

void MarketsPlayRoleBadgeOutlets::showRoleBadges(const std::array<MarketsPlayRoleBadge, 3>& badges, bool inked) const {
    const std::weak_ptr<ui::View>* containers[] = {&firstRoleContainer, &secondRoleContainer, &thirdRoleContainer};
    const std::weak_ptr<ui::Label>* labels[] = {&firstRoleLabel, &secondRoleLabel, &thirdRoleLabel};
    for (std::size_t k = 0; k < 3; ++k) {
        // A badge never built or already gone is skipped, so showing before building does nothing.
        if (auto c = containers[k]->lock()) {
            c->setHidden(badges[k].isHidden);
            c->setBackgroundColor(badges[k].color);
        }
        if (auto l = labels[k]->lock()) {
            l->setText(badges[k].text);
            // When not inked, the label keeps the text colour its builder gave it.
            if (inked) l->textColor = readableInk(badges[k].color);
        }
    }
}

} // namespace drovo
