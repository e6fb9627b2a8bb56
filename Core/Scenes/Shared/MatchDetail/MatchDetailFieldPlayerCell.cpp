/*
 * Draws one player's figure on the pitch: picture, name, pill, badges and event icons, or a grid
 * of events in the picture's place. The nib builder at the end creates the views and constraints,
 * awakeFromNib() wires the grid to its data and layout, and configure() then fills everything from
 * a view model. The cell reaches its views through weak references that are tested before use,
 * because the view tree owns them. Layout has an effect beyond the cell: figures on the same line
 * of the pitch share one scale for their names.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

namespace {

// Side of a grid icon in points; with the spacing below it decides how tall the grid's content
// gets.
constexpr double fieldGridIcon = 16;
constexpr double fieldGridSpacing = 2;

// Creates a view, names it for accessibility and adds it to the parent. The parent keeps it alive
// afterwards, so callers may store the result weakly.
template <class V, class... Args>
std::shared_ptr<V> fieldCellAdd(ui::View& parent, ui::Identifier::Set id, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->accessibilityIdentifier = std::move(id);
    parent.addSubview(view);
    return view;
}

// Does nothing when the view is gone, so callers need not test their outlets first.
void fieldCellHide(const std::weak_ptr<ui::View>& weak, bool hidden) {
    if (auto view = weak.lock()) view->setHidden(hidden);
}

} // namespace

// ---- "+N" badge

MatchDetailFieldExtraEventsView::MatchDetailFieldExtraEventsView(ui::Rect frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::clear());
    circleView();
    numberOfEventsLabel();
}

// Built at the first call, which the constructor makes, and centred on the bounds of that moment.
// A corner radius of half the width turns the square into a disc.
const std::shared_ptr<ui::View>& MatchDetailFieldExtraEventsView::circleView() {
    if (!circle_) {
        const double x = (bounds().size.width - CIRCLE_WIDTH) / 2, y = (bounds().size.height - CIRCLE_WIDTH) / 2;
        circle_ = fieldCellAdd<ui::View>(*this, "MatchDetailFieldExtraEventsView.circleView",
                                         ui::Rect{x, y, CIRCLE_WIDTH, CIRCLE_WIDTH});
        circle_->setClipsToBounds(true);
        circle_->setAlpha(0.5);
        circle_->setBackgroundColor(MatchDetailPillColors::named("onSurface"));
        circle_->layer().cornerRadius = CIRCLE_WIDTH / 2;
    }
    return circle_;
}

// Asking circleView() for the frame also makes sure the circle is added first, so the number lies
// above it. The label is the circle's sibling, not its child, so the circle's half alpha does not
// fade the digits.
const std::shared_ptr<ui::Label>& MatchDetailFieldExtraEventsView::numberOfEventsLabel() {
    if (!label_) {
        label_ = fieldCellAdd<ui::Label>(*this, "MatchDetailFieldExtraEventsView.numberOfEventsLabel", circleView()->frame());
        label_->font = ui::Font::system(9);
        label_->textColor = ui::Color::white();
        label_->numberOfLines = 1;
        label_->textAlignment = ui::TextAlignment::center;
    }
    return label_;
}

// ---- compact role badge

MatchDetailRolesCompactView::MatchDetailRolesCompactView(ui::Rect frame) : ui::View(ui::fromNib, frame) {
    auto container = fieldCellAdd<RoundedView>(*this, std::string(typeName) + ".labelContainer", ui::fromNib,
                                               ui::Rect{0, 0, frame.size.width, frame.size.height});
    auto text = fieldCellAdd<ui::Label>(*container, std::string(typeName) + ".label", ui::fromNib,
                                        ui::Rect{0, 0, frame.size.width, frame.size.height});
    text->textAlignment = ui::TextAlignment::center;
    label = text;
    labelContainer = container;
}

// ---- grid layout

std::shared_ptr<ui::CollectionViewCompositionalLayout> MatchDetailFieldPlayerCellEventsLayoutProvider::layout(
    const std::shared_ptr<MatchDetailFieldPlayerCellEventsLayoutProvider>& self) const {
    // The closure holds the provider weakly, so a layout that outlives the cell does not keep the
    // provider alive; it then answers no section.
    std::weak_ptr<MatchDetailFieldPlayerCellEventsLayoutProvider> weak = self;
    ui::CompositionalLayoutConfiguration configuration;
    configuration.interSectionSpacing = fieldGridSpacing;
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto provider = weak.lock();
            if (!provider) return std::nullopt;
            auto delegate = provider->delegate.lock();
            // Without a delegate a full row of four icons is assumed, which needs no side insets.
            const int n = delegate ? delegate->numberOfItems(section) : 4;
            ui::LayoutItem item{{ui::LayoutDimension::absolute(fieldGridIcon), ui::LayoutDimension::absolute(fieldGridIcon)}};
            // At least one item is put in the group even for a row without events, so the group is
            // never empty.
            auto group = ui::LayoutGroup::horizontal(
                {ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::absolute(fieldGridIcon)},
                std::vector<ui::LayoutItem>(static_cast<std::size_t>(std::max(n, 1)), item));
            ui::LayoutSection out;
            out.group = group;
            out.interGroupSpacing = fieldGridSpacing;
            // Centres a short row: a missing icon frees 16 points, 8 for either side. Two icons
            // give (4 - 2) * 8 = 16 points on the left and on the right; four give none.
            const double side = (4 - n) * 8.0;
            out.contentInsets = {0, side, 0, side};
            return out;
        },
        configuration);
}

// ---- cell

// The grid's rows of icons, one section per row; `shown` keeps the rows as the model gave them.
struct MatchDetailFieldPlayerCell::Grid
    : ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<std::string, LiveSerieAPlayerEventType>> {
    using Section = ui::SectionModel<std::string, LiveSerieAPlayerEventType>;
    std::vector<MatchDetailFieldPlayerEventsSection> shown;

    Grid()
        : CollectionViewSectionedReloadDataSource(
              [](auto&, ui::CollectionView& view, ui::IndexPath path, const LiveSerieAPlayerEventType& event) {
                  auto cell =
                      view.dequeue<MatchDetailPlayerImagesCollectionCell>(MatchDetailPlayerImagesCollectionCell::typeName, path);
                  if (cell) cell->configure(event, false, false);
                  return std::static_pointer_cast<ui::CollectionViewCell>(cell);
              }) {}
    // The grid reloads when it is there.
    void show(std::vector<MatchDetailFieldPlayerEventsSection> rows, ui::CollectionView* grid) {
        // The rows are kept first and the sections copied from them, so gridSections() and the
        // data source describe the same events.
        shown = std::move(rows);
        std::vector<Section> sections;
        sections.reserve(shown.size());
        for (const auto& row : shown) sections.push_back({row.title, row.events});
        // With a collection view the new sections are applied to it; without one only the data
        // changes, which is what prepareForReuse() wants.
        if (grid) apply(*grid, std::move(sections));
        else setSections(std::move(sections));
    }
};

// The data source and layout provider exist from construction, so configure() can store rows even
// when the grid's view is absent. They are joined to the view later, in awakeFromNib().
MatchDetailFieldPlayerCell::MatchDetailFieldPlayerCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame),
      grid_(std::make_shared<Grid>()),
      layoutProvider_(std::make_shared<MatchDetailFieldPlayerCellEventsLayoutProvider>()) {}

MatchDetailFieldPlayerCell::~MatchDetailFieldPlayerCell() = default;

// Counts from the sections the data source holds, for the layout provider to size and centre a
// row. A section outside the range counts as 0 instead of reading past the vector.
int MatchDetailFieldPlayerCell::numberOfItems(int section) const {
    const auto& sections = grid_->sectionModels();
    return section >= 0 && section < static_cast<int>(sections.size())
               ? static_cast<int>(sections[static_cast<std::size_t>(section)].items.size())
               : 0;
}

const std::vector<MatchDetailFieldPlayerEventsSection>& MatchDetailFieldPlayerCell::gridSections() const { return grid_->shown; }

void MatchDetailFieldPlayerCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    if (auto capsule = capsuleView.lock()) {
        capsule->setBackgroundColor(ui::Color::white());
        capsule->layer().cornerRadius = 9;
        capsule->setClipsToBounds(true);
    }
    if (auto grid = eventCollectionView.lock()) {
        grid->setBackgroundColor(ui::Color::clear());
        // The cell type must be registered before the data source is set, since the source
        // dequeues it by this name.
        registerCellNib<MatchDetailPlayerImagesCollectionCell>(*grid);
        grid->allowsSelection = false;
        // shared_from_this() needs a cell already owned by a shared pointer, so this cannot move
        // to the constructor. The provider locks the delegate before using it, and has it before
        // the layout below can ask for row counts.
        layoutProvider_->delegate = std::static_pointer_cast<const MatchDetailFieldPlayerCell>(shared_from_this());
        grid->setCollectionViewLayout(layoutProvider_->layout(layoutProvider_));
        grid->setDataSource(grid_);
    }
}

// Can be called again on a cell in use: most views get a value for both outcomes. The grid's rows
// must be stored before its height is measured, as the height comes from the laid-out content.
void MatchDetailFieldPlayerCell::configure(const MatchDetailFieldPlayerCellViewModel& model) {
    if (auto name = playerNameLabel.lock()) name->setText(model.name);
    if (auto picture = playerImageView.lock()) {
        // For a ghost the model's image URL field is an asset name, looked up locally. Otherwise
        // it is a real address to download, and without one the picture is left as it stands.
        if (model.isGhost) picture->image = ui::Image::named(model.imageURL.value_or(""));
        else if (model.imageURL) picture->fetchImage(fnd::URL::fromString(*model.imageURL), pictoran::ImageDownloader::shared());
    }
    // This sets the constraint's constant, not the height itself: the picture is half the cell's
    // height plus this value. In a cell of 88 points a constant of 4 asks for 48.
    if (auto height = playerImageHeightConstraint.lock()) height->setConstant(model.playerImageHeight);
    if (auto captain = captainImageView.lock()) {
        captain->image = model.captainImageName.empty() ? nullptr : ui::Image::named(model.captainImageName);
        captain->setHidden(model.isCaptainImageHidden);
    }
    if (auto badge = switchImageView.lock()) {
        badge->image = model.switchImageName.empty() ? nullptr : ui::Image::named(model.switchImageName);
        badge->setHidden(model.isSwitchImageHidden);
    }
    if (auto capsule = capsuleView.lock()) capsule->configure(model.pillState);
    if (auto compact = compactPillView.lock()) compact->configure(model.compactPillViewModel);
    // The grid's rows, and its height from what they need.
    auto grid = eventCollectionView.lock();
    // A missing collection view is allowed: the rows are stored all the same.
    grid_->show(model.events, grid.get());
    if (grid) {
        grid->layoutIfNeeded();
        // Two rows of up to four icons come to 16 + 2 + 16 = 34 points. A height of 0, from no
        // rows or no layout, leaves the constraint at its former value.
        const double height = grid->collectionViewLayout() ? grid->collectionViewLayout()->collectionViewContentSize().height : 0;
        if (auto constraint = eventCollectionViewHeightConstraint.lock(); constraint && height > 0)
            constraint->setConstant(height);
    }
    // In the order of the model's image names, so that index i of one matches index i of the
    // other.
    const std::weak_ptr<ui::ImageView> icons[] = {firstEventImageView, secondEventImageView, thirdEventImageView};
    if (model.areVerticalEventsHidden) {
        for (const auto& weak : icons) fieldCellHide(weak, true);
        fieldCellHide(extraEventsView, true);
    } else {
        const auto& names = model.verticalEventsImageNames;
        for (std::size_t i = 0; i < 3; ++i) {
            auto icon = icons[i].lock();
            if (!icon) continue;
            // With two names the third icon is hidden, which leaves its place free for the "+N"
            // badge.
            icon->setHidden(names.empty() || i >= names.size());
            icon->image = i < names.size() && !names[i].empty() ? ui::Image::named(names[i]) : nullptr;
        }
        auto extra = extraEventsView.lock();
        if (extra) {
            // The badge needs both a first icon and at least one extra event. With 2 extra events
            // it reads "+2"; below 1 the old text stays, unseen.
            extra->setHidden(names.empty() || model.extraEvents < 1);
            if (model.extraEvents >= 1) extra->numberOfEventsLabel()->setText("+" + std::to_string(model.extraEvents));
        }
    }
    // Set in both cases, because prepareForReuse() resets the alpha of the content's children but
    // not of the content view itself.
    contentView()->setAlpha(model.isTransparent ? 0.5 : 1);
}

// Opens the events grid over the figure, leaving the name and the capsule as they are. Call it
// after configure(), which sets the hidden flags of the captain, the switch badge and the event
// icons again and would undo part of this. A reused cell starts with the grid closed.
void MatchDetailFieldPlayerCell::showEventsCollection() {
    for (const auto& weak : std::initializer_list<std::weak_ptr<ui::View>>{playerImageView, extraEventsView, firstEventImageView,
                                                                           secondEventImageView, thirdEventImageView,
                                                                           captainImageView, switchImageView, compactPillView})
        fieldCellHide(weak, true);
    fieldCellHide(eventCollectionViewContainer, false);
}

// Gives the names along one line of the pitch a common scale, set by the one that fits worst. If
// one name needs 100 points and has 80, the scale is 0.8, and names of 12 points on that line
// become 9.6 even where they would fit. It changes the siblings' labels as well as its own.
void MatchDetailFieldPlayerCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    auto name = playerNameLabel.lock();
    auto list = superview();
    if (!name || !list) return;
    // Taken once, before any shrinking. Reading the label's current size at each pass would shrink
    // an already shrunken font further.
    if (nameSize_ <= 0) nameSize_ = name->font->pointSize();
    // The line: the shown figures level with this one. Whichever of them is
    // laid out last sizes them all, so a figure laid out while another still
    // held an old name (a reused cell, the compact pitch rebuilt) follows.
    // Level where the pitch puts them, not where their frames stand now: a
    // figure is laid out before it is moved to its place (the first showing
    // took the whole pitch for one line, and a refresh then sized them anew).
    auto* pitch = dynamic_cast<ui::CollectionView*>(list.get());
    // Falls back on the frame when the parent is not a collection view, or when it has no index
    // path or layout attributes for the cell.
    const auto placedTop = [pitch](MatchDetailFieldPlayerCell& cell) {
        if (pitch)
            if (const auto path = pitch->indexPathForCell(cell))
                if (const auto placed = pitch->layoutAttributesForItem(*path)) return placed->frame.minY();
        return cell.frame().minY();
    };
    const double top = placedTop(*this);
    std::vector<MatchDetailFieldPlayerCell*> line;
    for (const auto& sibling : list->subviews()) {
        auto* cell = dynamic_cast<MatchDetailFieldPlayerCell*>(sibling.get());
        // Tops within one point count as the same line, which absorbs rounding. Cells without a
        // name label are left out here, so the loops below can use the label without testing it.
        if (cell && !cell->isHidden() && cell->playerNameLabel.lock() && std::abs(placedTop(*cell) - top) <= 1)
            line.push_back(cell);
    }
    // Names are measured at full size and not at the size now shown, so a line can grow back once
    // its long name is gone. This cell's font measures the whole line.
    const ui::Font own = name->font->withSize(nameSize_);
    double scale = 1;
    for (auto* cell : line) {
        // Each name measured against the width its figure gives it now, not
        // the one it was drawn at before the pitch sized the figure.
        cell->contentView()->layoutIfNeeded();
        const auto other = cell->playerNameLabel.lock();
        const double width = other->bounds().width();
        const std::string text = other->text().value_or("");
        // A figure without width would bring the scale down to 0 for the entire line, and an empty
        // name has nothing to fit.
        if (width <= 0 || text.empty()) continue;
        const double needed = ui::GraphicsContext::measureText(text, own).width;
        if (needed > width) scale = std::min(scale, width / needed);
    }
    // The scale stops at the label's own minimum, 0.5 as the builder sets it, so one very long
    // name cannot make its neighbours unreadable.
    scale = std::max(scale, name->minimumScaleFactor);
    for (auto* cell : line) {
        const auto other = cell->playerNameLabel.lock();
        // A sibling that has not been laid out yet has no size on record; it must be noted before
        // its font is changed for the first time.
        if (cell->nameSize_ <= 0) cell->nameSize_ = other->font->pointSize();
        const double size = cell->nameSize_ * scale;
        // A font already at the right size is left alone, so a second pass over an unchanged line
        // alters nothing.
        if (std::abs(other->font->pointSize() - size) > 0.01) other->font = other->font->withSize(size);
    }
}

// Returns the cell to the plain figure: picture visible, event icons, badge and grid hidden. What
// configure() sets in both cases, such as the captain and switch badges, is not reset here.
void MatchDetailFieldPlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& child : contentView()->subviews()) child->setAlpha(1);
    if (auto picture = playerImageView.lock()) {
        picture->prepareForReuse();
        picture->setHidden(false);
    }
    for (const auto& weak : {firstEventImageView, secondEventImageView, thirdEventImageView})
        if (auto icon = weak.lock()) {
            icon->setHidden(true);
            icon->image = nullptr;
        }
    fieldCellHide(extraEventsView, true);
    fieldCellHide(eventCollectionViewContainer, true);
    // Empties the rows without reloading the collection view, which is hidden by now; the next
    // configure() applies the new ones.
    grid_->show({}, nullptr);
}

// Registers the builder that stands in for a nib under the cell's type name. The frames given to
// the views are starting values only, as the constraints activated near the end decide the real
// places.
void MatchDetailFieldPlayerCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string p = std::string(typeName) + ".";
        auto cell = std::make_shared<MatchDetailFieldPlayerCell>(ui::fromNib, ui::Rect{0, 0, 88, 88});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // The figure follows the cell the pitch gives it: the picture a square
        // of half its height (the model's constant added), the name across its
        // width under it, the pill under the name, the badges and event icons
        // at the picture's sides.
        auto picture = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{22, 0, 44, 44});
        picture->accessibilityIdentifier = p + "playerImageView";
        picture->contentMode = ui::ContentMode::scaleAspectFit;
        content->addSubview(picture);
        auto captain = fieldCellAdd<ui::ImageView>(*content, p + "captainImageView", ui::Rect{62, 0, 14, 14});
        auto badge = fieldCellAdd<ui::ImageView>(*content, p + "switchImageView", ui::Rect{12, 0, 14, 14});
        captain->setHidden(true);
        badge->setHidden(true);
        std::shared_ptr<ui::ImageView> icons[3];
        for (int i = 0; i < 3; ++i) {
            icons[i] = fieldCellAdd<ui::ImageView>(*content,
                                                   p +
                                                       std::string(i == 0   ? "first"
                                                                   : i == 1 ? "second"
                                                                            : "third") +
                                                       "EventImageView",
                                                   ui::Rect{70, 16.0 + i * 16, 16, 16});
            icons[i]->setHidden(true);
            // Each icon on a white disc: a green or red icon straight on the
            // grass cannot be made out.
            icons[i]->setBackgroundColor(ui::Color::white());
            // Half of the icon's 16 points, which makes the white background a disc.
            icons[i]->layer().cornerRadius = 8;
        }
        auto extra = fieldCellAdd<MatchDetailFieldExtraEventsView>(*content, p + "extraEventsView", ui::Rect{70, 64, 16, 16});
        extra->setHidden(true);
        auto name = fieldCellAdd<LabelLarge>(*content, p + "playerNameLabel", ui::fromNib, ui::Rect{0, 46, 88, 16});
        name->textAlignment = ui::TextAlignment::center;
        name->numberOfLines = 1;
        // A long name shrinks to the figure's width rather than running into its neighbours.
        name->adjustsFontSizeToFitWidth = true;
        name->minimumScaleFactor = 0.5;
        auto capsule = fieldCellAdd<MatchDetailHorizontalPillView>(*content, p + "capsuleView", ui::Rect{14, 64, 60, 18});
        auto compact = fieldCellAdd<MatchDetailFieldCompactPillView>(*content, p + "compactPillView", ui::Rect{24, 64, 40, 18});
        auto container =
            fieldCellAdd<ui::View>(*content, p + "eventCollectionViewContainer", ui::fromNib, ui::Rect{0, 0, 88, 46});
        container->setHidden(true);
        // The flow layout only serves to construct the view; awakeFromNib() replaces it with the
        // provider's compositional layout.
        auto grid =
            std::make_shared<ui::CollectionView>(ui::Rect{8, 4, 72, 38}, std::make_shared<ui::CollectionViewFlowLayout>());
        grid->accessibilityIdentifier = p + "eventCollectionView";
        container->addSubview(grid);
        // Without this the starting frames would turn into constraints of their own and conflict
        // with those below.
        for (ui::View* v : std::initializer_list<ui::View*>{picture.get(), captain.get(), badge.get(), icons[0].get(),
                                                            icons[1].get(), icons[2].get(), extra.get(), name.get(),
                                                            capsule.get(), compact.get(), container.get(), grid.get()})
            v->translatesAutoresizingMaskIntoConstraints = false;
        // Below the picture the figure needs 2 + 16 + 2 + 18 = 38 points for the name and the
        // pill. With a constant of 0, a cell of 88 has room for a picture of 44, but in a cell of
        // 70 the wanted 35 drops to 32.
        auto pictureHeight = layout::scaled(picture->heightAnchor(), content->heightAnchor(), 0.5,
                                            MatchDetailFieldPlayerCellViewModel::imageHeight);
        // Just below required: in a figure too short for picture, name and
        // pill, the picture gives up the points so the pill stays inside it.
        pictureHeight->priority = 999;
        // A starting height, kept by the cell so that configure() can fit it to the rows.
        auto gridHeight = layout::heightOf(*grid, 38);
        auto constraints = layout::join({
            layout::edgesTo(*picture, *content, {}, layout::edges::top | layout::edges::centerX),
            layout::scaled(picture->widthAnchor(), picture->heightAnchor(), 1),
            pictureHeight,
            layout::edgesTo(*captain, *picture, {}, layout::edges::top),
            layout::after(*captain, *picture, -4),
            layout::sizeOf(*captain, 14, 14),
            layout::edgesTo(*badge, *picture, {}, layout::edges::top),
            layout::after(*picture, *badge, -4),
            layout::sizeOf(*badge, 14, 14),
            layout::below(*name, *picture, 2),
            // A little short of the figure's sides, so neighbours' names never touch.
            layout::edgesTo(*name, *content, {0, 2, 0, 0}, layout::edges::leading),
            layout::edgesTo(*name, *content, {0, 0, 0, 2}, layout::edges::trailing),
            layout::heightOf(*name, 16),
            layout::below(*capsule, *name, 2),
            layout::edgesTo(*capsule, *content, {}, layout::edges::centerX),
            layout::sizeOf(*capsule, 60, 18),
            layout::below(*compact, *name, 2),
            layout::edgesTo(*compact, *content, {}, layout::edges::centerX),
            layout::sizeOf(*compact, 40, 18),
            layout::atMost(compact->bottomAnchor(), content->bottomAnchor()),
            layout::atMost(capsule->bottomAnchor(), content->bottomAnchor()),
            // The "+N" badge stands in the third icon's place (only two icons show beside it).
            layout::centersOn(*extra, *icons[2]),
            layout::sizeOf(*extra, MatchDetailFieldExtraEventsView::CIRCLE_WIDTH, MatchDetailFieldExtraEventsView::CIRCLE_WIDTH),
            // Centred on the figure and as wide as one (its grid of four icons),
            // however wide the cell: in a wide cell (a line of one) it opens over
            // the figure, not at the cell's edge.
            layout::edgesTo(*container, *content, {}, layout::edges::top | layout::edges::centerX),
            layout::atMost(container->widthAnchor(), content->widthAnchor()),
            layout::widthOf(*container, 88, 750),
            layout::edgesTo(*grid, *container, {0, 0, 4, 0}, layout::edges::bottom),
            layout::edgesTo(*grid, *container, {4, 8, 0, 8}, layout::edges::top | layout::edges::sides),
            gridHeight,
        });
        // The icons run down the picture's side and end with it, above the
        // name: 16 points each, smaller where the picture is shorter than three.
        // Their 16 points give way to the picture's height: at one priority,
        // three icons against one picture tie along a whole range of heights,
        // and which one a layout pass lands on would follow its solver's path.
        for (int i = 0; i < 3; ++i) {
            // Only the top edge is asked for, so front() takes the single constraint made; the
            // later icons hang below the one before.
            constraints.push_back(i == 0 ? layout::edgesTo(*icons[i], *picture, {}, layout::edges::top).front()
                                         : layout::below(*icons[i], *icons[i - 1]));
            constraints.push_back(layout::after(*icons[i], *picture, 2));
            constraints.push_back(layout::scaled(icons[i]->widthAnchor(), icons[i]->heightAnchor(), 1));
            // A third of the picture is the upper limit: a picture of 44 points allows about 14.7
            // a side, and from 48 up the icons reach their full 16.
            constraints.push_back(layout::scaled(icons[i]->heightAnchor(), picture->heightAnchor(), 1.0 / 3, 0,
                                                 ui::LayoutRelation::lessThanOrEqual));
            constraints.push_back(layout::heightOf(*icons[i], 16, 750));
        }
        layout::activate({constraints});
        // The outlets are set once the views are in the tree, which keeps them alive after this
        // function's own pointers end. awakeFromNib() and configure() skip an outlet left unset,
        // so a view added here stays unfilled until it is assigned.
        cell->eventCollectionView = grid;
        cell->eventCollectionViewContainer = container;
        cell->eventCollectionViewHeightConstraint = gridHeight;
        cell->capsuleView = capsule;
        cell->playerImageView = picture;
        cell->firstEventImageView = icons[0];
        cell->secondEventImageView = icons[1];
        cell->thirdEventImageView = icons[2];
        cell->extraEventsView = extra;
        cell->playerNameLabel = name;
        cell->captainImageView = captain;
        cell->switchImageView = badge;
        cell->playerImageHeightConstraint = pictureHeight;
        cell->compactPillView = compact;
        return cell;
    });
}

} // namespace drovo
