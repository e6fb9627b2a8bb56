/*
 * Each shared hub section comes from one helper that stacks a single full-width item, so the
 * sections differ only in height and insets.
 */
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"

namespace drovo {

namespace {

ui::LayoutSection marketsHubSection(ui::LayoutDimension height) {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), height};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    return section;
}

} // namespace

ui::LayoutSection MarketsPlayHubLayoutProvider::headerSection() const {
    return marketsHubSection(ui::LayoutDimension::absolute(220));
}

ui::LayoutSection MarketsPlayHubLayoutProvider::hubStateSection() const {
    auto section = marketsHubSection(ui::LayoutDimension::estimated(128));
    // The negative top inset applies whatever precedes the card, so it also shifts up when no
    // sponsor header is above it.
    section.contentInsets = {-20, 0, 0, 0};
    return section;
}

ui::LayoutSection MarketsPlayHubLayoutProvider::infoSection() const {
    return marketsHubSection(ui::LayoutDimension::estimated(200));
}

} // namespace drovo
