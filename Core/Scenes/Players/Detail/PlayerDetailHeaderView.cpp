/*
 * Lays out the card's header by fixed frames, fills it from a view model and redraws it for a
 * given collapse progress. The header view owns the roles view and passes it the roles in bind;
 * the roles view then shows either the single badge or the stack. The constructor collects the
 * views that fade in hidingAnimationViews, and applyCollapseProgress works through that list, so a
 * new detail that should vanish has to be added there. The photo and the name are not in it: they
 * move and shrink instead.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderView.hpp"

#include <algorithm>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"
#include "Core/View/Components/Labels/RoundedLabel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Both items are empty, so the constraint ties no views together; it holds a constant and a
// priority that configure can change.
std::shared_ptr<ui::LayoutConstraint> playerDetailHeaderConstraint(ui::LayoutAttribute attribute, double constant) {
    return std::make_shared<ui::LayoutConstraint>(std::weak_ptr<ui::View>{}, attribute, ui::LayoutRelation::equal,
                                                  std::weak_ptr<ui::View>{}, attribute, 1, constant);
}

std::shared_ptr<RoundedLabel> playerDetailRoleBadge(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<RoundedLabel>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->textColor = ui::Color::white();
    label->textAlignment = ui::TextAlignment::center;
    return label;
}

// Sets text, fill and text colour together, because the readable text colour depends on the fill.
void playerDetailShowRole(RoundedLabel& badge, PlayerRole role) {
    badge.setText(toRaw(role));
    const ui::Color fill = color(role);
    badge.setBackgroundColor(fill);
    // White on the dark role colours, black on the light ones (the goalkeepers' yellow).
    const auto c = fill.light();
    // Whichever of white and black contrasts more with the fill wins, and a tie goes to white. On
    // a black fill white has 21 against 1; on a white fill it is the reverse.
    const bool white = ui::contrastRatio(1, 1, 1, c.red, c.green, c.blue) >= ui::contrastRatio(0, 0, 0, c.red, c.green, c.blue);
    badge.textColor = white ? ui::Color::white() : ui::Color::black();
}

} // namespace

PlayerDetailRolesView::PlayerDetailRolesView(ui::Rect frame) : ui::View(frame) {
    classicRoleLabel = playerDetailRoleBadge("PlayerDetail.classicRole", {0, 0, 30, 30});
    stackView = layout::row(0, {});
    stackView->setFrame({0, 0, 90, 30});
    stackView->accessibilityIdentifier = "PlayerDetail.velandraRoles";
    for (int i = 0; i < 3; ++i) {
        auto badge = playerDetailRoleBadge("PlayerDetail.velandraRole" + std::to_string(i), {0, 0, 30, 30});
        stackView->addArrangedSubview(badge);
        // The stack and this list share the same badges, which lets configure and layoutSubviews
        // reach them by position.
        velandraRoleLabels.push_back(badge);
    }
    stackViewTopConstraint = playerDetailHeaderConstraint(ui::LayoutAttribute::top, 34);
    stackViewBottomConstraint = playerDetailHeaderConstraint(ui::LayoutAttribute::bottom, 0);
    stackViewBottomConstraint->priority = ui::LayoutPriority::required;
    addSubview(classicRoleLabel);
    addSubview(stackView);
}

PlayerDetailRolesView::~PlayerDetailRolesView() = default;

// Meant for one call per view, since neither branch shows again what the other has hidden. When
// both arguments hold roles, the classic one wins and the finer ones are not read.
void PlayerDetailRolesView::configure(std::optional<PlayerRole> classicRole, const std::vector<PlayerRole>& velandraRoles) {
    if (classicRole) {
        playerDetailShowRole(*classicRoleLabel, *classicRole);
        stackView->setHidden(true);
        return;
    }
    if (velandraRoles.empty()) return;
    // Badges are filled from the left. With two roles the third badge turns transparent, and roles
    // beyond the third are not shown. Alpha is set back to 1 for used badges, so a later call with
    // more roles brings them back.
    for (std::size_t i = 0; i < velandraRoleLabels.size(); ++i) {
        auto& badge = *velandraRoleLabels[i];
        if (i < velandraRoles.size()) {
            badge.setAlpha(1);
            playerDetailShowRole(badge, velandraRoles[i]);
        } else {
            badge.setAlpha(0);
        }
    }
    classicRoleLabel->setHidden(true);
    stackViewBottomConstraint->priority = ui::LayoutPriority::defaultLow;
    stackViewTopConstraint->setConstant(0);
}

// Font and overlap depend on the width, so they are worked out again at each layout. A width of 60
// gives the full 15 points and a spacing of -6; a width of 20 gives 10 points and -2.
void PlayerDetailRolesView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const auto font = latoFont(LatoFace::black, std::min(width * 0.5, 15.0));
    classicRoleLabel->font = font;
    for (auto& badge : velandraRoleLabels) badge->font = font;
    stackView->spacing = -width / 10;
}

PlayerDetailHeaderView::PlayerDetailHeaderView(ui::Rect frame) : GradientView(frame) {
    accessibilityIdentifier = "PlayerDetail.header";
    auto label = [this](const std::string& name, ui::Rect rect) {
        auto made = std::make_shared<ui::Label>(rect);
        made->accessibilityIdentifier = "PlayerDetail." + name;
        made->textColor = ui::Color::white();
        addSubview(made);
        return made;
    };
    playerImage = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{16, 72, 120, 120});
    playerImage->accessibilityIdentifier = "PlayerDetail.photo";
    addSubview(playerImage);
    // 168 is the left edge of 152 plus a right margin of 16; the flexible width keeps both when
    // the header is resized.
    nameLabel = label("name", {152, 84, frame.size.width - 168, 36});
    teamLabel = label("team", {152, 124, frame.size.width - 168, 20});
    nameLabel->autoresizingMask = ui::flexibleWidth;
    // The open header's size: a tablet's never collapses, so never sets it.
    nameLabel->font = latoFont(LatoFace::bold, 30);
    teamLabel->autoresizingMask = ui::flexibleWidth;
    ageLabel = label("age", {16, 212, 80, 20});
    footLabel = label("foot", {104, 212, 80, 20});
    heightLabel = label("height", {192, 212, 80, 20});
    quotationLabel = label("quotation", {280, 212, 80, 20});
    // Each detail's caption under it: a bare "N.D. 177 22" does not say which is which.
    std::vector<std::shared_ptr<ui::View>> captions;
    // These x values repeat those of the four value labels above and have to change with them. The
    // name builds both the identifier and the text key, as in "ageCaption" and
    // "player_detail.age_caption".
    for (const auto& [name, x] : {std::pair{"age", 16.0}, {"foot", 104.0}, {"height", 192.0}, {"quotation", 280.0}}) {
        auto caption = label(std::string(name) + "Caption", {x, 232, 84, 16});
        caption->setText(localizedString(std::string("player_detail.") + name + "_caption"));
        caption->font = latoFont(LatoFace::medium, 11);
        caption->textColor = ui::Color(1, 1, 1, 0.8);
        captions.push_back(caption);
    }
    rolesView = std::make_shared<PlayerDetailRolesView>(ui::Rect{152, 150, 60, 64});
    rolesView->accessibilityIdentifier = "PlayerDetail.roles";
    addSubview(rolesView);
    // The details row, the club and the badges fade as the header collapses.
    // None is tagged to fade from half opacity: the details are read on the
    // gradient while the header is open, so they are drawn whole there.
    for (auto& view : std::vector<std::shared_ptr<ui::View>>{ageLabel, footLabel, heightLabel, quotationLabel})
        hidingAnimationViews.push_back(view);
    hidingAnimationViews.insert(hidingAnimationViews.end(), captions.begin(), captions.end());
    hidingAnimationViews.push_back(teamLabel);
    hidingAnimationViews.push_back(rolesView);
    // Collapsed, the header is a bar: nothing of it draws over the card below.
    setClipsToBounds(true);
    firstColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    secondColor = ui::Color(17 / 255.0, 105 / 255.0, 247 / 255.0);
}

PlayerDetailHeaderView::~PlayerDetailHeaderView() = default;

// Sets contents only; frames, fonts and fading stay as the last collapse step left them.
void PlayerDetailHeaderView::bind(const PlayerDetailHeaderViewModel& model) {
    ageLabel->setText(model.age);
    footLabel->setText(model.foot);
    heightLabel->setText(model.height);
    quotationLabel->setText(model.quotation);
    nameLabel->setText(model.name);
    teamLabel->setText(model.team);
    playerImage->fetchImage(model.imageUrl, pictoran::ImageDownloader::shared());
    rolesView->configure(model.classicRole, model.velandraRoles);
}

// Everything is computed from progress alone and not from the previous state, so calls may come in
// any order or be repeated. Font and gradient take the value as given, while the frames use the
// clamped one: at -0.1 the name grows to 31.2 points but the photo keeps its open frame.
void PlayerDetailHeaderView::applyCollapseProgress(double progress) {
    nameLabel->font = latoFont(LatoFace::bold, 18 + 12 * (1 - progress));
    // The photo shrinks into the collapsed bar and the name follows it there.
    const double p = std::clamp(progress, 0.0, 1.0);
    // Halfway, the photo is 80 wide at y = 41 and the name starts at (108, 48); fully collapsed,
    // the photo is 40 wide at y = 10 and the name starts at (64, 12).
    const double side = 120 - 80 * p;
    playerImage->setFrame({16, 72 - 62 * p, side, side});
    const double nameX = 152 - 88 * p;
    // The name gains the room the photo gives up: in a header 375 wide it grows from 207 to 295.
    // The floor of 0 prevents a negative width in a very narrow header.
    nameLabel->setFrame({nameX, 84 - 72 * p, std::max(0.0, bounds().width() - nameX - 16), 36});
    gradientLocations = {0, 1 + 1.8 * progress};
    gradientLayer()->locations = gradientLocations;
    for (auto& view : hidingAnimationViews) {
        // An untagged view is at half opacity at progress 0.25 and gone at 0.5; one tagged 1
        // starts at half and is gone at 0.25. The clamp holds alpha at 0 for the rest of the way.
        const double base = view->tag == 1 ? 0.5 : 1;
        view->setAlpha(std::clamp(base - 2 * progress, 0.0, 1.0));
    }
}

} // namespace drovo
