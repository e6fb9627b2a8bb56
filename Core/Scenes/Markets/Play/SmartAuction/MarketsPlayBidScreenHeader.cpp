/*
 * Builds the player header of a bid screen and fills it. buildHeader makes the views, keeps weak
 * references to them and returns the column that holds them; showHeader writes a header model
 * through those references and can run again for each new one. Build first and keep the column in
 * use: an outlet whose view does not exist is skipped silently.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidScreenHeader.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Each outlet is locked on its own, so a header built without figures still gets its names, photo
// and roles.
void MarketsPlayBidScreenHeaderOutlets::showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const {
    if (auto l = playerNameLabel.lock()) l->setText(header.playerName);
    if (auto l = teamNameLabel.lock()) l->setText(header.teamName);
    if (auto image = playerImageView.lock()) image->fetchImage(header.playerImageURL, pictoran::ImageDownloader::shared());
    auto role = [](const std::weak_ptr<ui::View>& container, const std::weak_ptr<ui::Label>& label, bool hidden,
                   const ui::Color& color, const std::string& text) {
        if (auto c = container.lock()) {
            c->setHidden(hidden);
            c->setBackgroundColor(color);
        }
        if (auto l = label.lock()) {
            l->setText(text);
            // Replaces the colour given at build time, since the ink has to be readable on this
            // role's own background.
            l->textColor = readableInk(color);
        }
    };
    // The first role is passed as never hidden, so at least one chip shows.
    role(firstRoleContainer, firstRoleLabel, false, header.firstRoleContainerColor, header.firstRoleText);
    role(secondRoleContainer, secondRoleLabel, header.isSecondRoleContainerHidden, header.secondRoleContainerColor,
         header.secondRoleText);
    role(thirdRoleContainer, thirdRoleLabel, header.isThirdRoleContainerHidden, header.thirdRoleContainerColor,
         header.thirdRoleText);
    // The captions are written here and not while building, so they stay blank until the first
    // header arrives together with its figures.
    if (auto l = gamesPlayedDescriptionLabel.lock()) l->setText("PGv");
    if (auto l = averageFantasyGradeDescriptionLabel.lock()) l->setText("FM");
    if (auto l = xevpDescriptionLabel.lock()) l->setText("XEVp");
    if (auto l = gamesPlayedLabel.lock()) l->setText(header.gamesPlayed);
    if (auto l = averageFantasyGradeLabel.lock()) l->setText(header.averageFantasyMark);
    if (auto l = xevpLabel.lock()) l->setText(header.xevp);
}

namespace {

// The outlet gets only a weak reference. The caller has to put the returned view into a parent
// before dropping the pointer, or the view is destroyed and the outlet expires.
template <class V>
std::shared_ptr<V> bidHeaderOutlet(std::weak_ptr<V>& outlet, const std::string& owner, const std::string& name) {
    auto view = std::make_shared<V>();
    view->accessibilityIdentifier = owner + "." + name;
    outlet = view;
    return view;
}

} // namespace

// A null `under` leaves out the badge, and false `figures` the row of three statistics. The badge
// stays the caller's to configure, as no outlet is kept for it here. Building again points the
// outlets at the new views, so an earlier header is no longer updated.
std::shared_ptr<ui::View> MarketsPlayBidScreenHeaderOutlets::buildHeader(const std::string& owner,
                                                                         const std::shared_ptr<MarketsPlayUnderView>& under,
                                                                         bool figures) {
    namespace layout = markets_layout;
    auto photo = bidHeaderOutlet(playerImageView, owner, "playerImageView");
    layout::fixSize(*photo, 80, 80);
    layout::Views chips;
    // The box comes ready made from the layout helper, so its identifier and outlet are set by
    // hand. For "first" the pair is named "firstRoleLabel" and "firstRoleContainer" after the
    // owner's prefix.
    auto chip = [&](std::weak_ptr<ui::View>& container, std::weak_ptr<ui::Label>& label, const std::string& name) {
        auto text = bidHeaderOutlet(label, owner, name + "RoleLabel");
        text->font = ui::Font::system(12, ui::FontWeight::semibold);
        text->textColor = assetColor("onSurface");
        text->textAlignment = ui::TextAlignment::center;
        auto box = layout::boxed(text, {2, 8, 2, 8});
        box->accessibilityIdentifier = owner + "." + name + "RoleContainer";
        box->layer().cornerRadius = 4;
        container = box;
        chips.push_back(box);
    };
    chip(firstRoleContainer, firstRoleLabel, "first");
    chip(secondRoleContainer, secondRoleLabel, "second");
    chip(thirdRoleContainer, thirdRoleLabel, "third");
    if (under) {
        layout::fitUnderBadge(under);
        chips.push_back(under);
    }
    auto roles = layout::row(4, chips);
    // Each chip as high as its text: the hidden ones (a second or third role,
    // the under-age badge) take no part in the row's height.
    roles->alignment = ui::StackView::Alignment::center;
    auto name = bidHeaderOutlet(playerNameLabel, owner, "playerNameLabel");
    auto team = bidHeaderOutlet(teamNameLabel, owner, "teamNameLabel");
    // The casts bring both labels to one pointer type, which the braced list needs. Zero lines
    // means no limit, so a long name wraps instead of being cut.
    for (ui::Label* label : {static_cast<ui::Label*>(name.get()), static_cast<ui::Label*>(team.get())}) {
        label->textAlignment = ui::TextAlignment::center;
        label->numberOfLines = 0;
    }
    auto column = layout::column(8, {photo, roles, name, team});
    column->alignment = ui::StackView::Alignment::center;
    if (figures) {
        // Stacks a value over its caption and returns the pair as a plain view, the type the row's
        // list takes.
        auto figure = [&](std::weak_ptr<TitleMedium>& value, std::weak_ptr<TitleMedium>& caption, const std::string& base) {
            auto v = bidHeaderOutlet(value, owner, base + "Label");
            auto c = bidHeaderOutlet(caption, owner, base + "DescriptionLabel");
            v->textAlignment = ui::TextAlignment::center;
            c->textAlignment = ui::TextAlignment::center;
            auto pair = layout::column(2, {v, c});
            pair->alignment = ui::StackView::Alignment::center;
            return std::static_pointer_cast<ui::View>(pair);
        };
        auto row = layout::row(8, {figure(gamesPlayedLabel, gamesPlayedDescriptionLabel, "gamesPlayed"),
                                  figure(averageFantasyGradeLabel, averageFantasyGradeDescriptionLabel, "averageFantasyGrade"),
                                  figure(xevpLabel, xevpDescriptionLabel, "xevp")});
        row->distribution = ui::StackView::Distribution::fillEqually;
        column->addArrangedSubview(row);
        // The column centres its children at their own width, so without this the row would shrink
        // to its content and the three equal parts would not span the header. It follows
        // addArrangedSubview because both views must share a hierarchy before the constraint is
        // activated.
        ui::LayoutConstraint::activate({row->widthAnchor().constraintEqualTo(column->widthAnchor())});
    }
    // Centre alignment alone does not bound the labels, so a long name could grow past the column
    // instead of wrapping. An upper limit, not an equal width, lets short names keep their own
    // size.
    ui::LayoutConstraint::activate({name->widthAnchor().constraint(column->widthAnchor(), 0, ui::LayoutRelation::lessThanOrEqual),
                                    team->widthAnchor().constraint(column->widthAnchor(), 0, ui::LayoutRelation::lessThanOrEqual)});
    return column;
}

} // namespace drovo
