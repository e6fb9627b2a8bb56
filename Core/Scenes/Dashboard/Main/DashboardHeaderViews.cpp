/*
 * Builds and fills the dashboard's section headers: two forms of the team header over a common
 * base, and the news header. A constructor creates the parts at a drawn size, and the team headers
 * then tie them together with constraints whose constants change later. Configuring copies the
 * model into the parts and forwards taps to its relays; preparing for reuse drops those forwards,
 * and has to come between two configurations. Subviews are owned by their parents and held here as
 * weak pointers, which is why they are locked before use.
 */
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViews.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardNewsHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShirtImages.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// The parent owns the new part and the returned pointer keeps it alive for the caller's set-up.
// Each part is added on top of the earlier ones, so the order of the calls is also the stacking
// order.
template <class V>
std::shared_ptr<V> dashboardHeaderPart(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    auto part = std::make_shared<V>();
    part->setFrame(frame);
    part->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(part);
    return part;
}

// Fixes one attribute of a view to a number, with no second view, and activates it at once.
// Callers keep the result when they have to change the constant later.
std::shared_ptr<ui::LayoutConstraint> dashboardHeaderConstraint(const std::shared_ptr<ui::View>& view,
                                                                ui::LayoutAttribute attribute, double constant) {
    auto constraint = std::make_shared<ui::LayoutConstraint>(view, attribute, ui::LayoutRelation::equal,
                                                             std::weak_ptr<ui::View>(), ui::LayoutAttribute::none, 1, constant);
    layout::activate({constraint});
    return constraint;
}

void dashboardHeaderText(const std::weak_ptr<ui::Label>& weak, const std::optional<std::string>& text) {
    if (auto label = weak.lock()) label->setText(text);
}

void dashboardHeaderHide(const std::weak_ptr<ui::View>& weak, bool hidden) {
    if (auto view = weak.lock()) view->setHidden(hidden);
}

// The sizes the two layout files are drawn at; their parts follow the width
// the list gives the header through their autoresizing masks.
constexpr ui::Size legaHeaderLayoutSize{390, 385};
constexpr ui::Size tabletHeaderLayoutSize{1024, 228};

// Red, green and blue parts only: the recolouring refuses greys.
ui::Color dashboardHeaderRGB(const ui::Color& color) {
    // Takes the light variant whatever the current appearance, and doesn't carry the alpha over.
    const auto c = color.light();
    return ui::Color(c.red, c.green, c.blue);
}

} // namespace

// The recogniser exists before any part does, because build attaches it to the competition row and
// fill adds its targets later.
DashboardTeamHeaderBase::DashboardTeamHeaderBase() : tapGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {}
DashboardTeamHeaderBase::~DashboardTeamHeaderBase() = default;

// Creates the parts both team headers share, with frames worked out from the drawn size. Derived
// constructors call it first, since they lock and constrain these parts without checking them for
// null. At a width of 390 the competition row is 358 wide and the shirt starts at 135, which
// centres its 120 points.
void DashboardTeamHeaderBase::build(const std::string& name, double width, double height) {
    setFrame({0, 0, width, height});
    auto gradient = std::make_shared<GradientView>(ui::Rect{0, 0, width, height},
                                                   std::vector<ui::Color>{assetColor("azul"), assetColor("azul")},
                                                   ui::Point{0, 0}, ui::Point{0, 1});
    gradient->accessibilityIdentifier = name + ".gradient";
    addSubview(gradient);
    gradientView = gradient;
    auto competition = dashboardHeaderPart<ui::View>(*this, name + ".competitionView", {16, 8, width - 32, 40});
    competitionView = competition;
    competition->addGestureRecognizer(tapGestureRecognizer);
    competitionLabel = dashboardHeaderPart<ui::Label>(*competition, name + ".competitionLabel", {8, 8, width - 80, 24});
    competitionsArrowView =
        dashboardHeaderPart<ui::ImageView>(*competition, name + ".competitionsArrow", {width - 64, 8, 24, 24});
    shirtImageView = dashboardHeaderPart<pictoran::DownloadableImageView>(*this, name + ".shirt", {width / 2 - 60, 60, 120, 120});
    teamNameLabel = dashboardHeaderPart<ui::Label>(*this, name + ".teamName", {16, 190, width - 32, 24});
    settingsButton = dashboardHeaderPart<ui::Button>(*this, name + ".settingsButton", {16, 60, 40, 40});
    shareButton = dashboardHeaderPart<ui::Button>(*this, name + ".shareButton", {width - 56, 60, 40, 40});
    buyShirtButton = dashboardHeaderPart<ui::Button>(*this, name + ".buyShirtButton", {width - 56, 110, 40, 40});
    // Round white buttons with the azure glyphs, over the header's azure.
    for (const auto& [button, icon] : {std::pair{settingsButton.lock(), "gear_icon"}, std::pair{shareButton.lock(), "share_icon"},
                                       std::pair{buyShirtButton.lock(), "markets_play_shopping_cart"}}) {
        auto image = ui::Image::named(icon);
        // A missing icon gives the button no image; the check keeps the tinting off a null
        // pointer.
        button->setImage(image ? image->withTintColor(assetColor("azul")) : nullptr);
        button->setBackgroundColor(ui::Color::white());
        // Half of the 40-point side, which makes the button a circle.
        button->layer().cornerRadius = 20;
    }
    auto stats = dashboardHeaderPart<ui::View>(*this, name + ".stats", {16, height - 60, width - 32, 44});
    statsContainer = stats;
    // The statistics row is inset by 16 on both sides. At a width of 390 a quarter is 89.5, so the
    // columns start at 0, 89.5, 179 and 268.5.
    const double quarter = (width - 32) / 4;
    standingsLabel = dashboardHeaderPart<ui::Label>(*stats, name + ".standings", {0, 0, quarter, 24});
    gamesLabel = dashboardHeaderPart<ui::Label>(*stats, name + ".games", {quarter, 0, quarter, 24});
    standingsPointsLabel = dashboardHeaderPart<ui::Label>(*stats, name + ".standingsPoints", {2 * quarter, 0, quarter, 24});
    totalPointsLabel = dashboardHeaderPart<ui::Label>(*stats, name + ".totalPoints", {3 * quarter, 0, quarter, 24});
    // Each number over the caption that says what it counts.
    int column = 0;
    for (const auto& [caption, key] :
         {std::pair{".standingsCaption", "dashboard.stats_position"}, std::pair{".gamesCaption", "dashboard.stats_games"},
          std::pair{".standingsPointsCaption", "dashboard.stats_points"},
          std::pair{".totalPointsCaption", "dashboard.stats_total_points"}}) {
        // The running column is the one link between a caption and its number, so the pairs above
        // must stay in the order of the four labels. A caption spans 24 to 42 inside the 44-point
        // row, right under its number.
        auto label = dashboardHeaderPart<ui::Label>(*stats, name + caption, {column++ * quarter, 24, quarter, 18});
        label->setText(localizedString(key));
        label->font = latoFont(LatoFace::medium, 11);
        label->textColor = ui::Color::white();
        label->textAlignment = ui::TextAlignment::center;
        label->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
    }
    // A quarter of the row each, whatever its width.
    for (const auto& weak : {standingsLabel, gamesLabel, standingsPointsLabel, totalPointsLabel})
        if (auto label = weak.lock())
            label->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
    // White texts over the azure background, the team's name and the statistics centred.
    for (const auto& weak : {competitionLabel, teamNameLabel, standingsLabel, gamesLabel, standingsPointsLabel, totalPointsLabel})
        if (auto label = weak.lock()) {
            label->textColor = ui::Color::white();
            // Weak pointers can't be compared directly, so both are locked to leave out the
            // competition's name, which keeps its default alignment.
            if (weak.lock() != competitionLabel.lock()) label->textAlignment = ui::TextAlignment::center;
        }
    if (auto label = teamNameLabel.lock()) label->font = latoFont(LatoFace::black, 20);
    if (auto label = competitionLabel.lock()) label->font = latoFont(LatoFace::bold, 14);
    for (const auto& weak : {standingsLabel, gamesLabel, standingsPointsLabel, totalPointsLabel})
        if (auto label = weak.lock()) label->font = latoFont(LatoFace::bold, 16);
    if (auto arrow = competitionsArrowView.lock()) {
        // The chevron drawn across its 24-point box: the small "chevron_down"
        // would read as a speck beside the competition's name.
        auto image = ui::Image::named("arrow_down");
        arrow->image = image ? image->withTintColor(ui::Color::white()) : nullptr;
    }
}

// Shared half of both configure methods: writes the model into the common parts, then connects the
// taps. Subscriptions add up in the bag, so a header that is filled again without being prepared
// for reuse would report one tap more than once.
void DashboardTeamHeaderBase::fill(const DashboardHeaderViewModel& model) {
    dashboardHeaderText(competitionLabel, model.competitionName);
    if (auto shirt = shirtImageView.lock()) shirt->fetchImage(model.shirtURL, pictoran::ImageDownloader::shared());
    dashboardHeaderText(teamNameLabel, model.teamName);
    dashboardHeaderHide(competitionView, model.competitionViewHidden);
    if (auto arrow = competitionsArrowView.lock()) arrow->setHidden(model.competitionsArrowHidden);
    if (auto buy = buyShirtButton.lock()) buy->setHidden(model.isCartHidden);
    // When the statistics are hidden the labels keep their former texts, which don't show because
    // the container that holds them is hidden too.
    if (!model.statsHidden) {
        dashboardHeaderText(standingsLabel, model.standingPosition);
        dashboardHeaderText(gamesLabel, model.gamesPlayed);
        dashboardHeaderText(standingsPointsLabel, model.standingsPoints);
        dashboardHeaderText(totalPointsLabel, model.totalPoints);
    }
    dashboardHeaderHide(statsContainer, model.statsHidden);

    // The relay is captured by value, so the handler keeps no reference to the model, which may be
    // gone by the time of a tap.
    auto forward = [this](const std::weak_ptr<ui::Button>& weak, rx::PublishRelay<rx::Void> relay) {
        if (auto button = weak.lock())
            disposeBag_.insert(
                ui::reactive::tap(button).subscribe([relay](const rx::Void&) mutable { relay.accept(rx::Void{}); }));
    };
    forward(settingsButton, model.settingsButtonTapped);
    forward(shareButton, model.shareButtonTapped);
    forward(buyShirtButton, model.buyShirtTapped);
    // The switch only when there is another competition, as it was when configured.
    auto relay = model.competitionViewTapped;
    const bool switchable = !model.competitionsArrowHidden;
    // A target stays on the recogniser across reuses, so each fill gives its own target a shared
    // flag, which the bag turns false when it is disposed. After filling for model A, reusing and
    // filling for model B, a tap runs both targets but only B's relay hears it.
    auto alive = std::make_shared<bool>(true);
    disposeBag_.insert(rx::Disposable::create([alive] { *alive = false; }));
    tapGestureRecognizer->addTarget([relay, switchable, alive](ui::GestureRecognizer&) mutable {
        if (*alive && switchable) relay.accept(rx::Void{});
    });
}

void DashboardTeamHeaderBase::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    // Dropping the old bag ends the button forwards and turns off the flag of the last gesture
    // target, so the header no longer reports to the previous model.
    disposeBag_ = rx::DisposeBag();
    if (auto shirt = shirtImageView.lock()) shirt->prepareForReuse();
}

// Arranges the parts as a vertical chain hung from the bottom edge: statistics, spacer, team name.
// At the drawn height of 385 the statistics span 306 to 350 and the 38-point spacer puts the
// bottom of the name at 268. The shirt then takes the middle of what is left above.
DashboardLegaHeaderView::DashboardLegaHeaderView() {
    const auto [width, height] = legaHeaderLayoutSize;
    build(typeName, width, height);
    auto top = dashboardHeaderPart<ui::View>(*this, std::string(typeName) + ".topSpacer", {0, 48, width, 8});
    topSpacerView = top;
    flagsImageView = dashboardHeaderPart<ui::ImageView>(*this, std::string(typeName) + ".flags", {0, 0, width, 8});
    // Covers the whole header and is first added on top of everything, so it has to be moved down
    // once it is set up.
    auto animation = dashboardHeaderPart<ui::AnimationView>(*this, std::string(typeName) + ".animation", {0, 0, width, height});
    animation->setAnimationNamed("dashboard_header");
    // Over the background, under the content, so taps reach the buttons and the competition row.
    if (auto gradient = gradientView.lock()) insertSubviewAbove(animation, gradient);
    animationView = animation;
    auto stats = statsContainer.lock();
    // Layout only: the gap between the team's name and the statistics.
    auto bottomSpacer = dashboardHeaderPart<ui::View>(*this, std::string(typeName) + ".bottomSpacer", {0, 214, width, 38});
    bottomSpacer->setUserInteractionEnabled(false);
    // This height and the one of the competition row are kept as members because configure changes
    // their constants with the model.
    bottomSpacerHeightConstraint = dashboardHeaderConstraint(bottomSpacer, ui::LayoutAttribute::height, 38);
    competitionViewHeightConstraint = dashboardHeaderConstraint(competitionView.lock(), ui::LayoutAttribute::height, 40);
    // The statistics keep off the header's bottom; the shirt sits over the
    // team's name, which keeps its place under the competition row.
    // The statistics row is placed by constraints so that it keeps off the
    // bottom of whatever height the list gives the header.
    logosBottomConstraint = layout::equal(bottomAnchor(), stats->bottomAnchor(), 35);
    // Otherwise the frame set in build would be turned into constraints of its own, which would
    // compete with the ones activated here.
    stats->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*stats, *this, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*this, *stats, {0, 0, 0, -16}, layout::edges::trailing),
        layout::heightOf(*stats, 44),
    });
    auto shirt = shirtImageView.lock();
    auto name = teamNameLabel.lock();
    // From the bottom up: the statistics, the spacer, the name, the shirt over it.
    layout::activate({
        layout::edgesTo(*bottomSpacer, *this, {}, layout::edges::leading),
        layout::widthAs(*bottomSpacer, *this),
        layout::above(*bottomSpacer, *stats),
        layout::above(*name, *bottomSpacer),
        layout::edgesTo(*name, *this, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*this, *name, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*shirt, *this, {}, layout::edges::centerX),
    });
    // The shirt in the middle of the room between the competition row (or,
    // without it, the flags) and the team's name.
    auto competitionRow = competitionView.lock();
    auto flagsStrip = flagsImageView.lock();
    // An unseen strip one point wide, stretched from the competition row to the team's name, whose
    // centre gives the middle of that gap. If the row ends at 48 and the name starts at 244, the
    // centre is 146; with an offset of 10 the shirt is centred at 156 and spans 96 to 216.
    auto shirtRoom = dashboardHeaderPart<ui::View>(*this, std::string(typeName) + ".shirtRoom", {});
    shirtRoom->setUserInteractionEnabled(false);
    layout::activate({
        layout::edgesTo(*flagsStrip, *this, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*flagsStrip, 8),
        layout::below(*competitionRow, *flagsStrip),
        layout::edgesTo(*competitionRow, *this, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*this, *competitionRow, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*shirtRoom, *competitionRow),
        layout::above(*shirtRoom, *name),
        layout::edgesTo(*shirtRoom, *this, {}, layout::edges::leading),
        layout::widthOf(*shirtRoom, 1),
    });
    // Two alternatives for the same position, 14 points apart, so they can't both hold. The
    // constructor activates the one for a visible competition row, and configure chooses between
    // them for each model.
    shirtCenterYConstraintNoCompetition = layout::equal(shirt->centerYAnchor(), shirtRoom->centerYAnchor(), -4);
    shirtCenterYConstraintWithCompetition = layout::equal(shirt->centerYAnchor(), shirtRoom->centerYAnchor(), 10);
    layout::activate({
        logosBottomConstraint,
        shirtCenterYConstraintWithCompetition,
        layout::sizeOf(*shirt, 120, 120),
    });
    for (const auto& button : {settingsButton.lock(), shareButton.lock(), buyShirtButton.lock()}) {
        if (!button) continue;
        button->layer().shadowColor = ui::Color::black();
        button->layer().shadowOffset = {0, 3};
        button->layer().shadowRadius = 6;
        button->layer().shadowOpacity = 0.16;
    }
    dashboardPartsFollowWidth(*this);
}

// Fills the common parts, then adapts the constraints, the flag strip and the animation to the
// model. Every constant is written for both cases, so nothing of the previous model's layout is
// left on a reused header.
void DashboardLegaHeaderView::configure(const DashboardHeaderViewModel& model) {
    fill(model);
    shirtCenterYConstraintNoCompetition->setActive(model.competitionViewHidden);
    shirtCenterYConstraintWithCompetition->setActive(!model.competitionViewHidden);
    // A hidden view still takes its room in the constraints, so the row has to shrink to zero
    // height for the shirt's room to reach up to the flags.
    competitionViewHeightConstraint->setConstant(model.competitionViewHidden ? 0 : 40);
    dashboardHeaderHide(topSpacerView, model.competitionViewHidden);

    if (auto flags = ui::Image::named("dashboard_flags")) {
        const auto& colours = model.shirtColors;
        // Missing shirt colours fall back one by one to red, white and azure. A team with a single
        // colour gets that colour, then white, then azure. If the recolouring yields nothing, the
        // strip keeps the image it had.
        const ui::Color first = colours.size() > 0 ? dashboardHeaderRGB(colours[0]) : ui::Color(1, 0, 0);
        const ui::Color second = colours.size() > 1 ? dashboardHeaderRGB(colours[1]) : ui::Color(1, 1, 1);
        const ui::Color third = colours.size() > 2 ? dashboardHeaderRGB(colours[2]) : dashboardHeaderRGB(assetColor("azul"));
        if (auto recoloured = colorized(*flags, first, second, third))
            if (auto view = flagsImageView.lock()) view->image = recoloured;
    }

    // The hidden statistics still hold their 44 points, so the gaps around them shrink instead. At
    // a height of 385 the bottom of the name moves from 385 - 35 - 44 - 38 = 268 down to 385 - 20
    // - 44 - 8 = 313.
    bottomSpacerHeightConstraint->setConstant(model.statsHidden ? 8 : 38);
    logosBottomConstraint->setConstant(model.statsHidden ? 20 : 35);

    if (auto animation = animationView.lock()) {
        animation->loopMode = ui::AnimationLoopMode::loop;
        animation->contentMode = ui::ContentMode::scaleToFill;
        animation->play();
    }
}

void DashboardLegaHeaderView::playAnimation() {
    // Starts the animation again if it has stopped and leaves a running loop alone, so repeated
    // calls don't disturb it.
    if (auto animation = animationView.lock(); animation && !animation->isAnimationPlaying()) animation->play();
}

void DashboardLegaHeaderView::prepareForReuse() {
    DashboardTeamHeaderBase::prepareForReuse();
    if (auto animation = animationView.lock()) {
        // Back to the first frame before stopping.
        animation->setCurrentProgress(0);
        animation->stop();
    }
}

// Sets the parts side by side for a wide header: the shirt at the left margin, the names next to
// it, the statistics in the right half and the buttons at the edges. The frames from build serve
// as a start, and constraints then place most parts.
DashboardHeaderView::DashboardHeaderView() {
    const auto [width, height] = tabletHeaderLayoutSize;
    build(typeName, width, height);
    auto manager = dashboardHeaderPart<ui::Label>(*this, std::string(typeName) + ".managerName", {16, 196, width / 2, 18});
    manager->textColor = ui::Color::white();
    managerNameLabel = manager;
    // The list's ground rising into the header's bottom edge, its top corners rounded.
    auto separator = dashboardHeaderPart<ui::View>(*this, std::string(typeName) + ".separator", {0, height - 10, width, 10});
    separator->setBackgroundColor(assetColor("iceBlueTwo"));
    separator->setUserInteractionEnabled(false);
    // Under the shirt, which stands whole on the list's edge.
    insertSubviewBelow(separator, shirtImageView.lock());
    roundedSeparator = separator;
    cartImage = dashboardHeaderPart<ui::ImageView>(*this, std::string(typeName) + ".cart", {width - 56, 150, 24, 24});
    // Against the header's edges: the shirt at the side margin and off the
    // bottom, the statistics at the other margin, the buttons off the bottom.
    auto shirt = shirtImageView.lock();
    // The 40 is a starting value: each layout pass replaces it with the value that configure
    // stored.
    bottomShirtConstraint = layout::equal(bottomAnchor(), shirt->bottomAnchor(), 40);
    // This margin and the one of the statistics start at the portrait value; on a tablet,
    // layoutSubviews changes the two together.
    shirtLeadingConstraint = layout::equal(shirt->leadingAnchor(), leadingAnchor(), 96);
    statsTrailingContainer = layout::equal(trailingAnchor(), statsContainer.lock()->trailingAnchor(), 96);
    // The buttons hang under the competition row (and rise into its place
    // when it is hidden): settings at one side, share and cart at the other.
    auto settings = settingsButton.lock();
    auto share = shareButton.lock();
    auto buy = buyShirtButton.lock();
    // The other buttons and the cart hang from the settings button, so this one constant moves the
    // whole group. With the row ending at 48, settings and share span 65 to 105, buy 115 to 155,
    // and the cart starts at 159.
    buttonsBottomConstraint = layout::below(*settings, *competitionView.lock(), 17);
    layout::activate({
        bottomShirtConstraint,
        shirtLeadingConstraint,
        statsTrailingContainer,
        buttonsBottomConstraint,
        layout::sizeOf(*shirt, 120, 120),
        layout::edgesTo(*settings, *this, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*share, *settings, {}, layout::edges::top),
        layout::edgesTo(*this, *share, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*buy, *share, 10),
        layout::edgesTo(*buy, *share, {}, layout::edges::trailing),
    });
    for (const auto& button : {settings, share, buy})
        layout::activate({
            layout::sizeOf(*button, 40, 40),
        });
    auto cart = cartImage.lock();
    layout::activate({
        layout::below(*cart, *buy, 4),
        layout::edgesTo(*cart, *buy, {}, layout::edges::centerX),
        layout::sizeOf(*cart, 24, 24),
    });
    // The wide layout: the names beside the shirt, centred on it, and the
    // statistics from the middle to the other margin, at the shirt's height.
    auto team = teamNameLabel.lock();
    // Undoes the centring from build, because here the name starts right after the shirt.
    team->textAlignment = ui::TextAlignment::left;
    auto stats = statsContainer.lock();
    // At a width of 1024 with margins of 96, the shirt spans 96 to 216, the names start at 232 and
    // the statistics run from 512 to 928. The names may reach 496 at most, so a long one can't run
    // into the statistics. The team's name ends 2 points above the shirt's centre and the
    // manager's starts 4 below it.
    layout::activate({
        layout::after(*team, *shirt, 16),
        layout::equal(team->bottomAnchor(), shirt->centerYAnchor(), -2),
        layout::atMost(team->trailingAnchor(), stats->leadingAnchor(), -16),
        layout::edgesTo(*manager, *team, {}, layout::edges::leading),
        layout::equal(manager->topAnchor(), shirt->centerYAnchor(), 4),
        layout::atMost(manager->trailingAnchor(), stats->leadingAnchor(), -16),
        layout::equal(stats->leadingAnchor(), centerXAnchor()),
        layout::edgesTo(*stats, *shirt, {}, layout::edges::centerY),
        layout::heightOf(*stats, 44),
    });
    dashboardPartsFollowWidth(*this);
}

void DashboardHeaderView::configure(const DashboardHeaderViewModel& model) {
    fill(model);
    dashboardHeaderText(managerNameLabel, model.managerName);
    if (auto cart = cartImage.lock()) cart->setHidden(model.isCartHidden);
    if (model.statsHidden) {
        // The hidden row keeps its frame here, so the buttons move instead: with the row ending at
        // 48 their top goes from 65 to 32.
        buttonsBottomConstraint->setConstant(model.competitionViewHidden ? -16 : 17);
        // Zero stands the shirt on the header's bottom edge. The value is stored rather than
        // applied, and the next layout pass writes it to the constraint.
        bottomShirtConstraintValue = 0;
    } else {
        // The device's idiom: a header being configured may not be in a window yet.
        bottomShirtConstraintValue = dashboardDeviceIdiom() == ui::UserInterfaceIdiom::phone ? 40 : 0;
        buttonsBottomConstraint->setConstant(17);
    }
}

// Applies what depends on the device's position and on the last configure, at each layout pass, so
// a rotation that lays the header out again also updates the margins.
void DashboardHeaderView::layoutSubviews() {
    DashboardTeamHeaderBase::layoutSubviews();
    if (auto separator = roundedSeparator.lock()) {
        separator->layer().cornerRadius = 10;
        separator->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) {
        using O = ui::DeviceOrientation;
        const auto orientation = ui::Application::shared().deviceOrientation();
        // Stays empty for the other orientations, such as a tablet lying flat, and the margins
        // then keep their last values. One turned to landscape and laid on a table therefore stays
        // at 224.
        std::optional<double> margin;
        if (orientation == O::landscapeLeft || orientation == O::landscapeRight) margin = 224;
        else if (orientation == O::portrait) margin = 96;
        if (margin) {
            statsTrailingContainer->setConstant(*margin);
            shirtLeadingConstraint->setConstant(*margin);
        }
    }
    bottomShirtConstraint->setConstant(bottomShirtConstraintValue);
}

// Both texts are fixed, so they are set once here and configure has only the tap to connect. The
// title takes the first 240 points, and the button runs from 250 to 358.
DashboardNewsHeaderView::DashboardNewsHeaderView() {
    setFrame({0, 0, dashboardCardLayoutWidth, 30});
    auto title = dashboardHeaderPart<ui::Label>(*this, std::string(typeName) + ".title", {0, 0, 240, 30});
    title->setText(localizedString("dashboard.news_title"));
    titleLabel = title;
    auto button = dashboardHeaderPart<ui::Button>(*this, std::string(typeName) + ".showAll", {250, 0, 108, 30});
    button->setTitle(localizedString("dashboard.news_show_all"));
    button->setTitleColor(assetColor("azul"));
    // Its text ends where the cards below end.
    button->contentHorizontalAlignment = ui::ContentHorizontalAlignment::right;
    showAllButton = button;
    dashboardPartsFollowWidth(*this);
}

// Adds a subscription at each call, so prepareForReuse has to run before the header is configured
// again, or one tap would be sent twice.
void DashboardNewsHeaderView::configure(const DashboardNewsHeaderViewModel& model) {
    auto relay = model.showAllButtonTapped;
    if (auto button = showAllButton.lock())
        disposeBag_.insert(ui::reactive::tap(button).subscribe([relay](const rx::Void&) mutable { relay.accept(rx::Void{}); }));
}

void DashboardNewsHeaderView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    // Ends the forward to the previous model's relay; the title and the button's text stay, as
    // they are the same for every model.
    disposeBag_ = rx::DisposeBag();
}

} // namespace drovo
