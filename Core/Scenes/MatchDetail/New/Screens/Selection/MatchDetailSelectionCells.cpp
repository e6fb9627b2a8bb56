/*
 * Builds and fills the cells and headers of the match-selection sheet. Each `registerLayout`
 * registers a builder under the class's `typeName` that creates the views and stores weak outlets
 * to them, and the `configure` methods write a view model through those outlets. The league,
 * competition and match rows also subscribe: loading states come in through drivers, and star taps
 * go out through the model's action relay. Those subscriptions live in a bag that
 * `prepareForReuse` replaces, so a reused row has to pass through it before the next `configure`.
 * Indents are changed through a stored leading constraint and the frame together.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCells.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailCompetitionSelectionCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailLeagueCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectioMatchesHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionEmptyCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMatchCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// No solver: a leading constraint's constant moves its view.
void selectionCellsLead(const std::weak_ptr<ui::LayoutConstraint>& weak, double constant) {
    // A constraint that is gone or was not set leaves the view where it is.
    auto constraint = weak.lock();
    if (!constraint) return;
    constraint->setConstant(constant);
    // The first item is the view to move because `selectionCellsLeading` passes that view first
    // and its container second.
    if (auto view = constraint->firstItem()) {
        auto frame = view->frame();
        // Changes x alone and keeps y and the size, so a box at x 24 with a constant of 40 moves
        // 16 points to the right.
        view->setFrame({constant, frame.minY(), frame.width(), frame.height()});
    }
}

std::shared_ptr<ui::LayoutConstraint> selectionCellsLeading(const std::shared_ptr<ui::View>& view,
                                                            const std::shared_ptr<ui::View>& in, double constant,
                                                            std::source_location where = std::source_location::current()) {
    // A single edge is asked for, so the first constraint of the result is the whole result. The
    // constant is the leading inset, a positive value moving the view inwards.
    auto constraint = layout::edgesTo(*view, *in, {0, constant, 0, 0}, layout::edges::leading, where).front();
    // Both views must already be in one view tree, so callers add the view before they call this.
    layout::activate({constraint});
    return constraint;
}

// The parent takes ownership, which is why callers may keep the returned label in a weak outlet.
// Rows laid out by constraints pass an empty frame.
std::shared_ptr<ui::Label> selectionCellsLabel(ui::Identifier::Set id, ui::Rect frame, ui::View& in) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(id);
    in.addSubview(label);
    return label;
}

// Scales to fit by default, which suits downloaded logos; the competition row overrides it and
// `prepareForReuse` restores it.
std::shared_ptr<pictoran::DownloadableImageView> selectionCellsLogo(ui::Identifier::Set id, ui::Rect frame, ui::View& in) {
    auto logo = std::make_shared<pictoran::DownloadableImageView>(frame);
    logo->accessibilityIdentifier = std::move(id);
    logo->contentMode = ui::ContentMode::scaleAspectFit;
    in.addSubview(logo);
    return logo;
}

} // namespace

// ---- league and competition row

MatchDetailSelectionCell::MatchDetailSelectionCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

MatchDetailSelectionCell::~MatchDetailSelectionCell() = default;

// Fills the row for a league, whose logo is downloaded. The competition overload shares the same
// views and differs in the logo alone.
void MatchDetailSelectionCell::configure(const MatchDetailLeagueCellViewModel& model) {
    selectionCellsLead(containerLeadingConstraint, model.containerLeadingConstraintConstant);
    auto logo = leagueLogoImageView.lock();
    if (logo) {
        logo->setHidden(model.isleagueLogoHidden);
        // Fetches even when the logo is hidden, and passes an absent address on as it is, so the
        // image view gets to hear of the new model in either case.
        logo->fetchImage(model.leagueLogoURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = itemLabel.lock()) label->setText(model.itemLabel);
    // The closure holds the indicator weakly and does not capture the cell, so a loading value
    // that arrives after the views are gone does nothing.
    std::weak_ptr<ui::ActivityIndicatorView> indicator = activityIndicator;
    // Adds to the bag without clearing it: the previous model's subscription ends in
    // `prepareForReuse`, not here.
    disposeBag_->insert(model.isLoading.drive([indicator](const bool& loading) {
        if (auto view = indicator.lock()) loading ? view->startAnimating() : view->stopAnimating();
    }));
}

void MatchDetailSelectionCell::configure(const MatchDetailCompetitionSelectionCellViewModel& model) {
    selectionCellsLead(containerLeadingConstraint, model.containerLeadingConstraintConstant);
    if (auto logo = leagueLogoImageView.lock()) {
        logo->setHidden(model.isleagueLogoHidden);
        // The icon comes from the competition type and not from a download, so there is no fetch
        // here.
        logo->image = competitionTypeIcon(model.competitionType);
        // Shows the icon at its own size. The league overload does not set a content mode, so
        // `prepareForReuse` has to undo this.
        logo->contentMode = ui::ContentMode::center;
    }
    if (auto label = itemLabel.lock()) label->setText(model.itemLabel);
    std::weak_ptr<ui::ActivityIndicatorView> indicator = activityIndicator;
    disposeBag_->insert(model.isLoading.drive([indicator](const bool& loading) {
        if (auto view = indicator.lock()) loading ? view->startAnimating() : view->stopAnimating();
    }));
}

// Ends what outlives a model: the logo's state, the content mode and the subscriptions. Text,
// indent and visibility need no reset because both `configure` overloads set them.
void MatchDetailSelectionCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto logo = leagueLogoImageView.lock()) {
        logo->prepareForReuse();
        logo->contentMode = ui::ContentMode::scaleAspectFit;
    }
    // Destroying the old bag disposes its subscriptions; otherwise the old model's loading state
    // would go on driving the indicator of the row's new content.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

// Places the views by fixed frames that add up to the row: 8 + 50 + 8 = 66 high and 24 + 272 + 24
// = 320 wide.
void MatchDetailSelectionCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionCell>(ui::fromNib, ui::Rect{0, 0, 320, 66});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // Drawn at 320 wide; the box and its text follow the row's width.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 8, 272, 50});
        container->autoresizingMask = ui::flexibleWidth;
        container->accessibilityIdentifier = name + ".container";
        content->addSubview(container);
        // The constraint repeats the frame's x of 24, so frame and constraint agree until
        // `configure` sets the model's indent. It comes after `addSubview` since it needs both
        // views in one tree.
        cell->containerLeadingConstraint = selectionCellsLeading(container, content, 24);
        cell->leagueLogoImageView = selectionCellsLogo(name + ".logo", {0, 9, 32, 32}, *container);
        cell->itemLabel = selectionCellsLabel(name + ".label", {42, 15, 180, 20}, *container);
        // Locking works because the container already owns the label.
        if (auto label = cell->itemLabel.lock()) label->autoresizingMask = ui::flexibleWidth;
        auto indicator = std::make_shared<ui::ActivityIndicatorView>();
        indicator->setFrame({240, 15, 20, 20});
        // Keeps the indicator at the trailing end: if the container grows by 55, the label widens
        // from 180 to 235 and the indicator moves from x 240 to 295.
        indicator->autoresizingMask = ui::flexibleLeftMargin;
        indicator->accessibilityIdentifier = name + ".loading";
        container->addSubview(indicator);
        cell->activityIndicator = indicator;
        return cell;
    });
}

// ---- match row

MatchDetailSelectionMatchCell::MatchDetailSelectionMatchCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

MatchDetailSelectionMatchCell::~MatchDetailSelectionMatchCell() = default;

// Fills both teams, the league line and the star, then binds the star's tap. The texts and logos
// of hidden parts are set too, so nothing old shows if a later model brings them back.
void MatchDetailSelectionMatchCell::configure(const MatchDetailSelectionMatchCellViewModel& model) {
    auto star = favouriteButton.lock();
    if (star) {
        star->setHidden(model.isFavouriteButtonHidden);
        star->setImage(ui::Image::named(model.favouriteIconName));
        // Without its star the box reaches as near the trailing edge as its leading space keeps it from the other.
        if (auto width = starWidth_.lock()) width->setConstant(model.isFavouriteButtonHidden ? 0 : 32);
    }
    if (auto box = dataContainer.lock()) {
        // Set on each call because the colour belongs to the model; the corner radius is fixed by
        // the builder.
        box->layer().borderColor = model.matchContainerBorderColor;
        box->layer().borderWidth = 2;
    }
    const auto& downloader = pictoran::ImageDownloader::shared();
    if (auto logo = homeTeamLogoView.lock()) logo->fetchImage(model.homeShirtLogoViewModel.logoURL, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    // The dash and the away team have separate flags, so a row can show one team alone if the
    // model hides both.
    if (auto vs = vsContainer.lock()) vs->setHidden(model.isVSContainerHidden);
    if (auto away = awayTeamContainer.lock()) away->setHidden(model.isAwayTeamContainerHidden);
    if (auto logo = awayTeamLogoView.lock()) logo->fetchImage(model.awayShirtLogoViewModel.logoURL, downloader);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto info = leagueInfoContainer.lock()) info->setHidden(model.isLeagueInfoContainerHidden);
    if (auto label = leagueInfoLabel.lock()) label->setText(model.leaugeInfo);
    selectionCellsLead(leadingConstraint, model.leadingSpace);
    // Comes after the rest has been filled, so a row without a star is still complete and lacks
    // just the tap.
    if (!star) return;
    // Relay, identifier and state are copied for the closure, because `model` is a reference that
    // may be gone when the tap comes.
    auto relay = model.actionsRelay;
    const auto identifier = model.matchIdentifier;
    const bool isFavourite = model.isFavourite;
    // The tap posts the opposite of the state the row was configured with. It does not touch the
    // star itself, so a new icon needs a new `configure`. Calling `configure` twice without
    // `prepareForReuse` leaves two subscriptions, and one tap would then post two actions.
    disposeBag_->insert(ui::reactive::tap(star).subscribe([relay, identifier, isFavourite](const rx::Void&) {
        relay.accept(isFavourite ? MatchDetailSelectionActions::removeFavourite(identifier)
                                 : MatchDetailSelectionActions::addToFavourites(identifier));
    }));
}

void MatchDetailSelectionMatchCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Resets both logos, so that the row does not go on showing the teams of its last match while
    // new images load.
    for (const auto& weak : {homeTeamLogoView, awayTeamLogoView})
        if (auto logo = weak.lock()) logo->prepareForReuse();
    // Drops the tap subscription together with the identifier it captured; without this a tap
    // would also post for the row's former match.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

// Unlike the league row, this one is laid out by constraints, so its height can follow names of
// two lines and the league's line.
void MatchDetailSelectionMatchCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionMatchCell>(ui::fromNib, ui::Rect{0, 0, 320, 58});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // The box runs from its leading space to the star at the trailing
        // edge; in it the two teams share a row (each name on up to two
        // lines) and the league's line sits under them. The row grows with
        // what it holds.
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        box->accessibilityIdentifier = name + ".container";
        box->layer().cornerRadius = 8;
        // Builds one side, logo beside name, and fills the outlets it is given. Capturing by
        // reference is fine since both calls happen inside this builder run.
        auto team = [&](const std::string& side, std::weak_ptr<pictoran::DownloadableImageView>& logoOutlet,
                        std::weak_ptr<ui::Label>& nameOutlet) {
            // Logo and label are first added to the box and then taken over by the row below,
            // which becomes their parent.
            auto logo = selectionCellsLogo(name + "." + side + "Logo", {}, *box);
            auto label = selectionCellsLabel(name + "." + side, {}, *box);
            label->numberOfLines = 2;
            label->font = ui::Font::system(15, ui::FontWeight::semibold);
            layout::activate({
                layout::sizeOf(*logo, 24, 24),
            });
            logoOutlet = logo;
            nameOutlet = label;
            return layout::row(6, {logo, label}, layout::Align::center);
        };
        auto home = team("home", cell->homeTeamLogoView, cell->homeTeamNameLabel);
        auto vs = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        vs->accessibilityIdentifier = name + ".vs";
        // `vs` is a box of its own around the dash, so that its width can be fixed and its outlet
        // can hide it.
        auto vsLabel = selectionCellsLabel(name + ".vsLabel", {}, *vs);
        vsLabel->setText("-");
        vsLabel->textAlignment = ui::TextAlignment::center;
        vsLabel->translatesAutoresizingMaskIntoConstraints = false;
        auto away = team("away", cell->awayTeamLogoView, cell->awayTeamNameLabel);
        // The away outlet is this whole row, so one flag hides logo and name together.
        away->accessibilityIdentifier = name + ".awayContainer";
        auto teams = layout::row(6, {home, vs, away}, layout::Align::center);
        auto info = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        info->accessibilityIdentifier = name + ".leagueInfo";
        auto infoLabel = selectionCellsLabel(name + ".leagueInfoLabel", {}, *info);
        infoLabel->font = ui::Font::system(12);
        infoLabel->translatesAutoresizingMaskIntoConstraints = false;
        auto rows = layout::column(4, {teams, info});
        box->addSubview(rows);
        content->addSubview(box);
        auto star = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        star->accessibilityIdentifier = name + ".favourite";
        content->addSubview(star);
        // These three are placed by the constraints below, and their empty frames must not turn
        // into constraints as well.
        for (ui::View* v : std::initializer_list<ui::View*>{box.get(), rows.get(), star.get()})
            v->translatesAutoresizingMaskIntoConstraints = false;
        auto equalHalves = layout::widthAs(*away, *home);
        // Below required, so the wish for equal halves gives way when a required constraint needs
        // another split.
        equalHalves->priority = 750;
        // The vertical chain sets the row's height: 4 + 8 + 34 + 8 + 4 = 58 with names of one line
        // and no league line, which is the frame the cell starts with. The box's trailing and
        // bottom insets are negative because the box reaches 8 points beyond the rows inside it.
        // Its leading edge is missing here and follows below, since `configure` has to change it.
        layout::activate({
            layout::edgesTo(*box, *content, {4, 0, 0, 0}, layout::edges::top),
            layout::edgesTo(*box, *content, {0, 0, 4, 0}, layout::edges::bottom),
            layout::after(*star, *box, 8),
            layout::edgesTo(*star, *content, {0, 0, 0, 16}, layout::edges::trailing),
            layout::edgesTo(*star, *box, {}, layout::edges::centerY),
            layout::heightOf(*star, 32),
            layout::edgesTo(*rows, *box, {8, 8, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::edgesTo(*box, *rows, {0, 0, -8, -8}, layout::edges::trailing | layout::edges::bottom),
            layout::atLeast(teams->heightAnchor(), 34),
            layout::widthOf(*vs, 12),
            layout::edgesTo(*vsLabel, *vs),
            layout::edgesTo(*infoLabel, *info),
            equalHalves,
        });
        cell->dataContainer = box;
        // Kept as an outlet so that `model.leadingSpace` can replace the 24.
        cell->leadingConstraint = selectionCellsLeading(box, content, 24);
        cell->vsContainer = vs;
        cell->awayTeamContainer = away;
        cell->leagueInfoContainer = info;
        cell->leagueInfoLabel = infoLabel;
        cell->favouriteButton = star;
        // Made apart from the list above so that `configure` can set it to 0. At 320 wide the box
        // ends at 320 - 16 - 32 - 8 = 264 with the star, and at 296 without it, 24 from the edge
        // like its leading side.
        auto starWidth = layout::widthOf(*star, 32);
        layout::activate({starWidth});
        cell->starWidth_ = starWidth;
        return cell;
    });
}

// ---- empty row and headers

void MatchDetailSelectionEmptyCell::configure(const MatchDetailSelectionEmptyCellViewModel& model) {
    // Both values are overwritten on each call and nothing is subscribed, so this cell needs no
    // `prepareForReuse` of its own.
    if (auto image = imageView.lock()) image->image = ui::Image::named(model.imageName);
    if (auto text = label.lock()) text->setText(model.description);
}

// Icon and text are centred in the 66 points: 17 + 32 + 17 and 23 + 20 + 23.
void MatchDetailSelectionEmptyCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionEmptyCell>(ui::fromNib, ui::Rect{0, 0, 320, 66});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto image = std::make_shared<ui::ImageView>();
        image->setFrame({24, 17, 32, 32});
        image->accessibilityIdentifier = name + ".image";
        content->addSubview(image);
        cell->imageView = image;
        cell->label = selectionCellsLabel(name + ".label", {66, 23, 238, 20}, *content);
        if (auto text = cell->label.lock()) text->autoresizingMask = ui::flexibleWidth;
        // The row is as tall as its icon and text: the section that holds it is
        // estimated at the favourites' taller rows and takes what the row measures.
        auto height = layout::heightOf(*content, 66);
        // Just below required, so a required height set from outside wins without a conflict.
        height->priority = 999;
        layout::activate({height});
        return cell;
    });
}

void MatchDetailSelectioMatchesHeader::configure(const MatchDetailSelectioMatchesHeaderViewModel& model) {
    if (auto text = label.lock()) text->setText(model.title);
    // Moves the label alone; the header itself keeps the full width.
    selectionCellsLead(labelLeadingConstraint, model.leadingSpace);
}

// Here the label sits directly in the header, which is why the header itself, not a content view,
// is the constraint's container.
void MatchDetailSelectioMatchesHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto header = std::make_shared<MatchDetailSelectioMatchesHeader>(ui::fromNib, ui::Rect{0, 0, 320, 22});
        auto text = selectionCellsLabel(name + ".label", {24, 2, 272, 18}, *header);
        text->autoresizingMask = ui::flexibleWidth;
        header->label = text;
        header->labelLeadingConstraint = selectionCellsLeading(text, header, 24);
        return header;
    });
}

// Has no outlets: icon and title are fixed when the header is built, so the text is in the
// language in force at that moment.
void MatchDetailSelectionFavouritesHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto header = std::make_shared<MatchDetailSelectionFavouritesHeaderView>(ui::fromNib, ui::Rect{0, 0, 320, 72});
        auto icon = std::make_shared<ui::ImageView>(ui::Image::named("match_detail_selection_favourite_icon"));
        // Icon and title are centred in the 72 points, 24 + 24 + 24 and 26 + 20 + 26, and the
        // title starts at 56, which leaves 8 after the icon.
        icon->setFrame({24, 24, 24, 24});
        header->addSubview(icon);
        auto title = selectionCellsLabel(name + ".title", {56, 26, 248, 20}, *header);
        title->setText(localizedString("match_detail.selection.favourites_title"));
        title->autoresizingMask = ui::flexibleWidth;
        return header;
    });
}

} // namespace drovo
