/*
 * Builds, fills and lays out the player rows of the match detail list: one with two sides, one
 * with a single player, and the placeholder for a side without one. A registered builder creates
 * the views and hands them to the cell as outlets; configure copies a view model into them, and
 * the layout pass places them by frames. Heights travel from configure to layout as constants of
 * constraints that are not activated, and event icons through a data source per grid. Both rows
 * share the listRow helpers, so a change to one of these can reach both.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"

#include <algorithm>
#include <functional>
#include <random>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailImagesCollectionFlowLayout.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/AnimationRepeat.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

namespace {

constexpr double listRowCompactPillHeight = 24;
constexpr double listRowPillHeight = 36;

// One source shared by all empty views, created on first use. While it is unset, listRowDraw uses
// its own engine.
MatchDetailListEmptyPlayerView::RandomSource& listRowRandomSource() {
    static MatchDetailListEmptyPlayerView::RandomSource source;
    return source;
}

// Gives a number from 0 to bound - 1. A set source is reduced by the remainder, so 45 with a bound
// of 40 becomes 5. The bound must be at least 1: zero would divide by zero in one branch and wrap
// bound - 1 round to the largest value in the other.
std::uint32_t listRowDraw(std::uint32_t bound) {
    if (auto& source = listRowRandomSource()) return source(bound) % bound;
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
}

void listRowHide(const std::weak_ptr<ui::View>& weak, bool hidden) {
    if (auto view = weak.lock()) view->setHidden(hidden);
}

bool listRowVisible(const std::weak_ptr<ui::View>& weak) {
    auto view = weak.lock();
    return view && !view->isHidden();
}

void listRowConstant(const std::weak_ptr<ui::LayoutConstraint>& weak, double value) {
    if (auto constraint = weak.lock()) constraint->setConstant(value);
}

// The cells keep weak outlets, so once a builder returns it is the view tree that keeps the new
// view alive.
template <class V, class... Args>
std::shared_ptr<V> listRowAdd(ui::View& parent, ui::Identifier::Set id, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->accessibilityIdentifier = std::move(id);
    parent.addSubview(view);
    return view;
}

// The mask path 2 points wider than the cell, so the separators run to the edge.
MatchDetailListCornerMask listRowMask(ui::Rect bounds, unsigned corners, double radius) {
    return {{0, 0, bounds.size.width + 2, bounds.size.height}, corners, radius};
}

// A radius of 0 also turns clipping off, which is how a reused cell loses its earlier rounding.
void listRowApplyMask(ui::View& cell, const MatchDetailListCornerMask& mask) {
    cell.layer().cornerRadius = mask.radius;
    cell.layer().maskedCorners = mask.corners;
    cell.layer().masksToBounds = mask.radius > 0;
}

// A player who did not count is drawn at half opacity, all but his role
// badges: a faded badge's letter cannot be read, and the role still holds.
// The blink keeps the alpha its animation gives it.
void listRowDim(const std::weak_ptr<ui::View>& container, const std::weak_ptr<RolesStackView>& roles,
                const std::weak_ptr<ui::View>& blink, bool dimmed) {
    auto box = container.lock();
    if (!box) return;
    // The container itself stays opaque, because its alpha would multiply into the badges that
    // must stay readable.
    box->setAlpha(1);
    const auto keep = roles.lock();
    const auto blinking = blink.lock();
    for (const auto& part : box->subviews())
        if (part != keep && part != blinking) part->setAlpha(dimmed ? 0.5 : 1);
}

// What one player's part of a row shows, shared by both rows.
struct ListRowPlayerOutlets {
    std::weak_ptr<LabelLarge> nameLabel;
    std::weak_ptr<RolesStackView> rolesView;
    std::weak_ptr<MatchDetailVerticalPillView> pillView;
    std::weak_ptr<ui::ImageView> captainImageView;
};

void listRowShowPlayer(const ListRowPlayerOutlets& outlets, const MatchDetailListPlayerViewModel& model) {
    if (auto name = outlets.nameLabel.lock()) name->setText(model.name);
    if (auto roles = outlets.rolesView.lock()) roles->configure(model.rolesViewModel);
    if (auto pill = outlets.pillView.lock()) pill->configure(model.pillState);
    if (auto captain = outlets.captainImageView.lock()) {
        captain->setHidden(model.isCaptainImageHidden);
        // An empty name clears the image, so a reused row does not keep the previous player's
        // badge.
        captain->image = model.captainImageName.empty() ? nullptr : ui::Image::named(model.captainImageName);
    }
}

void listRowFetch(pictoran::DownloadableImageView& view, const std::optional<std::string>& address) {
    view.fetchImage(address ? fnd::URL::fromString(*address) : std::nullopt, pictoran::ImageDownloader::shared());
}

// Decides whether the not-played text takes the line under the name. A compact row answers false
// whatever the pill says, since it has no second line.
bool listRowShowsNotPlayed(const MatchDetailListPlayerViewModel& model, bool isCompact) {
    return model.pillState.kind == MatchDetailVerticalPillViewState::Kind::didNotPlay && !isCompact;
}

// A player's part of a row lays its views out whenever its size changes: the
// list sizes its rows by fitting their content, which resizes the parts
// without laying the row itself out again.
class ListRowPartContainer : public ui::View {
public:
    using ui::View::View;
    // Set by the cell's builder. The closure must hold the cell weakly: the cell owns this
    // container through its view tree, and a strong reference would close a cycle.
    std::function<void()> onLayout;
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        if (onLayout) onLayout();
    }
};

// One player's part of a row, as the layout files lay it out.
struct ListRowPart {
    // Strong references for the time of building. The builder copies them into the cell's outlets;
    // afterwards the view tree holds the views and measures_ the height constraints.
    std::shared_ptr<ui::View> container, imageContainer, bottomSpacer, blink;
    std::shared_ptr<LabelLarge> name;
    std::shared_ptr<RolesStackView> roles;
    std::shared_ptr<pictoran::DownloadableImageView> image;
    std::shared_ptr<ui::CollectionView> events;
    std::shared_ptr<ui::LayoutConstraint> eventsHeight;
    std::shared_ptr<MatchDetailVerticalPillView> pill;
    std::shared_ptr<ui::ImageView> captain;
};

// One player's part of a row laid out at the part's size: the picture (when
// shown), the column of role badges, then the name over the event icons
// between them and the captain's badge and the pill at the trailing edge.
// The pill and the icons take the heights their constraints hold.
struct ListRowPartViews {
    // Raw pointers for one layout pass; null marks an absent view, which is skipped. The caller
    // sets the not-played flag and the two heights.
    ui::View* imageContainer = nullptr;
    ui::View* blink = nullptr;
    ui::View* bottomSpacer = nullptr;
    ui::View* roles = nullptr;
    ui::View* name = nullptr;
    ui::View* captain = nullptr;
    ui::View* events = nullptr;
    ui::View* pill = nullptr;
    bool notPlayedShown = false;
    double pillHeight = 36;
    double eventsHeight = 18;
};

constexpr double listRowInset = 8;
constexpr double listRowPictureSide = 36;
// Three 20-point badges overlapping by 4 (the stack's spacing): their 16-point
// circles sit edge to edge down the row.
constexpr double listRowRolesWidth = 16;
// 20 + 16 + 16 = 52, as the second and third badge overlap the one before by 4.
constexpr double listRowRolesHeight = 52;
constexpr double listRowPillWidth = 36;
constexpr double listRowNameHeight = 18;
constexpr double listRowCaptainSide = 14;
constexpr double listRowGap = 4;

// Places a part's views; answers where its not-played text goes, in the part's coordinates.
ui::Rect listRowLayOutPart(const ListRowPartViews& v, double width, double height) {
    // The blink and the bottom line take no room from the rest. After them, lead moves in from the
    // left and trail from the right, and the text gets what is left between.
    if (v.blink) v.blink->setFrame({0, 0, width, height});
    if (v.bottomSpacer) v.bottomSpacer->setFrame({listRowInset, height - 1, std::max(0.0, width - 2 * listRowInset), 1});
    double lead = listRowInset;
    if (v.imageContainer) {
        v.imageContainer->setFrame({lead, (height - listRowPictureSide) / 2, listRowPictureSide, listRowPictureSide});
        // A hidden picture gives up its room: the badges start at 48 with it (8 + 36 + 4) and at 8
        // without.
        if (!v.imageContainer->isHidden()) lead += listRowPictureSide + listRowGap;
    }
    if (v.roles) {
        v.roles->setFrame({lead, (height - listRowRolesHeight) / 2, listRowRolesWidth, listRowRolesHeight});
        lead += listRowRolesWidth + listRowGap;
    }
    double trail = width - listRowInset;
    if (v.pill) {
        // Centred by its current height: in a row 60 high, 36 gives y = 12 and the compact 24
        // gives y = 18.
        v.pill->setFrame({trail - listRowPillWidth, (height - v.pillHeight) / 2, listRowPillWidth, v.pillHeight});
        trail -= listRowPillWidth + listRowGap;
    }
    // The icons win if both are flagged; a finished configure leaves at most one of them visible.
    const bool iconsShown = v.events && !v.events->isHidden();
    const bool notPlayedShown = v.notPlayedShown;
    // Alone, the name takes the middle of the row; with a line under it, the upper half.
    const double lines = listRowNameHeight + listRowGap + (iconsShown ? v.eventsHeight : notPlayedShown ? 16 : -listRowGap);
    // In a row 60 high, a lone name has lines = 18 + 4 - 4 = 18 and starts at 21; icons 18 high
    // give 40 and 10; the not-played text gives 38 and 11. The lower bound of 4 keeps the name
    // inside the row when the icons make the block too tall.
    const double top = std::max(listRowGap, (height - lines) / 2);
    if (v.captain) {
        v.captain->setFrame({trail - listRowCaptainSide, top + (listRowNameHeight - listRowCaptainSide) / 2, listRowCaptainSide,
                             listRowCaptainSide});
        if (!v.captain->isHidden()) trail -= listRowCaptainSide + listRowGap;
    }
    // In a part 160 wide with picture and pill, lead is 68 and trail 112, so the name gets 44
    // points, or 26 beside a captain's badge. A very narrow part stops at 0 instead of a negative
    // width.
    const double textWidth = std::max(0.0, trail - lead);
    if (v.name) v.name->setFrame({lead, top, textWidth, listRowNameHeight});
    const double below = top + listRowNameHeight + listRowGap;
    // The icons are cut to the room under the name less 2 points, but keep at least 1. Icons 60
    // high in a row of 60 give top = 4 and below = 26, so the grid gets 32.
    if (v.events) v.events->setFrame({lead, below, textWidth, std::min(v.eventsHeight, std::max(1.0, height - below - 2))});
    // At most 80 points, and no wider than the name. It is returned, not placed, because the two
    // rows keep the text in different parents.
    return {lead, below, std::min(80.0, textWidth), 16};
}

// Works on a struct whose outlets bear these names; those of the single row differ, so it collects
// its own.
template <class S>
ListRowPartViews listRowViewsOf(const S& side) {
    ListRowPartViews v;
    // The temporary shared pointer ends with the call, so the raw pointer relies on the view tree
    // and must not outlast the layout pass.
    auto raw = [](const auto& weak) -> ui::View* { return weak.lock().get(); };
    v.imageContainer = raw(side.imageContainer);
    v.blink = raw(side.blinkView);
    v.bottomSpacer = raw(side.bottomSpacerView);
    v.roles = raw(side.rolesView);
    v.name = raw(side.nameLabel);
    v.captain = raw(side.captainImageView);
    v.events = raw(side.eventsCollectionView);
    v.pill = raw(side.pillView);
    return v;
}

double listRowHeightOf(const std::weak_ptr<ui::LayoutConstraint>& weak, double otherwise) {
    auto constraint = weak.lock();
    return constraint ? constraint->constant() : otherwise;
}

// A height the row's own layout reads to place a part by its frame. Never
// activated: a part the solver owned would take back, on a later pass, the
// frame it solved at the width the row was first drawn at (a row filled from
// the stored match, then from the fresh one, showed its pills over the names).
std::shared_ptr<ui::LayoutConstraint> listRowMeasure(ui::View& part, double height) {
    // As it is not activated, the builders store it in measures_ to keep it alive with the cell.
    auto measure = layout::heightOf(part, height);
    measure->priority = 999;
    return measure;
}

// A row is as tall as its parts (placed by their frames): what the list
// measures when it sizes its rows.
void listRowKeepHeight(ui::View& content) {
    // Unlike the measures above, this one is activated: the frames inside the row tell the layout
    // engine nothing about its height.
    auto height = layout::heightOf(content, 60);
    height->priority = 999;
    layout::activate({height});
}

// The width the rows are drawn at before the list gives them theirs.
constexpr double listRowNibWidth = 320;

// Creates one part, its views named by the prefix p. The frames here are starting values for a row
// 60 high; listRowLayOutPart replaces them when the container is laid out.
ListRowPart listRowMakePart(ui::View& content, const std::string& p, double x, double width) {
    ListRowPart part;
    part.container = listRowAdd<ListRowPartContainer>(content, p + "ContainerView", ui::fromNib, ui::Rect{x, 0, width, 60});
    auto& box = *part.container;
    // Added first, so it lies behind the other views and a flash colours the background without
    // covering the text.
    part.blink = listRowAdd<ui::View>(box, p + "BlinkView", ui::fromNib, ui::Rect{0, 0, width, 60});
    part.blink->setAlpha(0);
    part.blink->setBackgroundColor(assetColor("primaryContainer"));
    part.imageContainer = listRowAdd<ui::View>(box, p + "ImageContainer", ui::fromNib, ui::Rect{8, 12, 36, 36});
    part.image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 36, 36});
    part.image->accessibilityIdentifier = p + "ImageView";
    part.imageContainer->addSubview(part.image);
    part.roles =
        listRowAdd<RolesStackView>(box, p + "RolesView", ui::fromNib, ui::Rect{48, 4, listRowRolesWidth, listRowRolesHeight});
    part.name = listRowAdd<LabelLarge>(box, p + "NameLabel", ui::fromNib, ui::Rect{48, 24, width - 100, 18});
    // A long name shrinks into the room beside the grade rather than losing its end.
    part.name->adjustsFontSizeToFitWidth = true;
    part.name->minimumScaleFactor = 0.6;
    part.captain = std::make_shared<ui::ImageView>(ui::Rect{width - 96, 8, 14, 14});
    part.captain->accessibilityIdentifier = p + "CaptainImageView";
    part.captain->setHidden(true);
    box.addSubview(part.captain);
    // The plain flow layout serves until awakeFromNib sets the cell's own through
    // listRowSetUpEvents.
    part.events =
        std::make_shared<ui::CollectionView>(ui::Rect{48, 42, width - 100, 18}, std::make_shared<ui::CollectionViewFlowLayout>());
    part.events->accessibilityIdentifier = p + "EventsCollectionView";
    // The row lays the icons out by its frames at the height this holds.
    part.eventsHeight = listRowMeasure(*part.events, 18);
    box.addSubview(part.events);
    part.pill = listRowAdd<MatchDetailVerticalPillView>(box, p + "PillView", ui::Rect{width - 44, 12, 36, 36});
    part.bottomSpacer = listRowAdd<ui::View>(box, p + "BottomSpacerView", ui::fromNib, ui::Rect{8, 59, width - 16, 1});
    part.bottomSpacer->setBackgroundColor(assetColor("surface3"));
    part.blink->autoresizingMask = ui::flexibleSize;
    return part;
}

} // namespace

// ---- roles view

MatchDetailRolesView::MatchDetailRolesView(ui::Rect frame) : ui::View(ui::fromNib, frame) {
    // Three labels at x = 0, 18 and 36, each 16 wide, with 2 points between them.
    for (int i = 0; i < 3; ++i) {
        auto label = listRowAdd<ui::Label>(*this, std::string(typeName) + ".label" + std::to_string(i), ui::fromNib,
                                           ui::Rect{i * 18.0, 0, 16, 16});
        label->textAlignment = ui::TextAlignment::center;
        labels.push_back(label);
    }
}

void MatchDetailRolesView::awakeFromNib() {
    ui::View::awakeFromNib();
    const auto font = ui::Font::named(latoFontName(LatoFace::black), 11).value_or(ui::Font::system(11, ui::FontWeight::black));
    for (const auto& weak : labels)
        if (auto label = weak.lock()) label->font = font;
}

// Shows at most the first badge, as a coloured patch without text. With availability {true, true}
// and one colour, label 0 appears in that colour and labels 1 and 2 are hidden. An empty
// availability hides all three; an empty colour list leaves the background clear.
void MatchDetailRolesView::showFirstRole(const std::vector<bool>& availability, const std::vector<ui::Color>& colors) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto label = labels[i].lock();
        if (!label) continue;
        const bool first = i == 0;
        label->setHidden(!(first && !availability.empty() && availability[0]));
        label->setText("");
        label->setBackgroundColor(first && !colors.empty() ? colors[0] : ui::Color::clear());
    }
}

// ---- empty side

void MatchDetailListEmptyPlayerView::setRandomSource(RandomSource source) { listRowRandomSource() = std::move(source); }

MatchDetailListEmptyPlayerView::MatchDetailListEmptyPlayerView(ui::Rect frame) : ui::View(ui::fromNib, frame) {
    const std::string p = std::string(typeName) + ".";
    auto image = listRowAdd<ui::View>(*this, p + "playerImageContainer", ui::fromNib, ui::Rect{8, 12, 36, 36});
    image->setBackgroundColor(assetColor("surface3"));
    auto gap = listRowAdd<ui::View>(*this, p + "spacer", ui::fromNib, ui::Rect{8, 12, 0, 36});
    auto bar = listRowAdd<ui::View>(*this, p + "box", ui::fromNib, ui::Rect{48, 12, 100, 36});
    bar->setBackgroundColor(assetColor("surface3"));
    playerImageContainer = image;
    spacer = gap;
    boxTrailing = layout::equal(trailingAnchor(), bar->trailingAnchor(), 20);
    placeholderCenterAnchor = layout::equal(centerYAnchor(), bar->centerYAnchor());
    placeholderHeightConstraint = layout::heightOf(*bar, listRowPillHeight);
}

void MatchDetailListEmptyPlayerView::configure(bool isCompact, bool isAway, bool arePicturesHidden) {
    if (placeholderCenterAnchor) placeholderCenterAnchor->setConstant(isCompact ? 0 : -50);
    // A fresh draw of 0 to 39 puts the constant between 20 and 59, so the bars differ in length
    // from row to row.
    if (boxTrailing) boxTrailing->setConstant(20 + static_cast<double>(listRowDraw(40)));
    // With pictures on, a full row shows the picture box and a compact row neither view; with
    // pictures off, the spacer is shown in both.
    listRowHide(playerImageContainer, isCompact || arePicturesHidden);
    listRowHide(spacer, !arePicturesHidden);
    if (placeholderHeightConstraint)
        placeholderHeightConstraint->setConstant(isCompact ? listRowCompactPillHeight : listRowPillHeight);
    setTransform(isAway ? ui::AffineTransform::scale(-1, 1) : ui::AffineTransform::identity());
}

// ---- event grids

// A row grid's icons, one cell each, in one section.
struct MatchDetailListEventsSource
    : ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, LiveSerieAPlayerEventType>> {
    using Section = ui::SectionModel<int, LiveSerieAPlayerEventType>;
    MatchDetailListEventsSource()
        : CollectionViewSectionedReloadDataSource(
              [](auto&, ui::CollectionView& view, ui::IndexPath path, const LiveSerieAPlayerEventType& event) {
                  // Dequeues by type name, which listRowSetUpEvents must have registered on the
                  // grid before.
                  auto cell =
                      view.dequeue<MatchDetailPlayerImagesCollectionCell>(MatchDetailPlayerImagesCollectionCell::typeName, path);
                  if (cell) cell->configure(event, false, false);
                  return std::static_pointer_cast<ui::CollectionViewCell>(cell);
              }) {
        // Puts one empty section in place at once, since events() calls front(), which needs a
        // section to exist.
        show({});
    }
    const std::vector<LiveSerieAPlayerEventType>& events() const { return sectionModels().front().items; }
    // The grid reloads when it is there.
    void show(std::vector<LiveSerieAPlayerEventType> events, ui::CollectionView* grid = nullptr) {
        std::vector<Section> sections{{0, std::move(events)}};
        // Without a grid the data is stored and nothing reloads; prepareForReuse uses it this way.
        if (grid) apply(*grid, std::move(sections));
        else setSections(std::move(sections));
    }
};

namespace {

// Runs after the outlets are set. The cell type is registered before the data source is attached,
// so the grid can dequeue as soon as it asks for a cell.
void listRowSetUpEvents(const std::weak_ptr<ui::CollectionView>& weak,
                        const std::shared_ptr<ui::CollectionViewDataSource>& source,
                        const std::shared_ptr<ui::CollectionViewLayout>& layout) {
    auto grid = weak.lock();
    if (!grid) return;
    grid->setBackgroundColor(ui::Color::clear());
    grid->setCollectionViewLayout(layout);
    registerCellNib<MatchDetailPlayerImagesCollectionCell>(*grid);
    grid->setDataSource(source);
}

// Sets the grid's height for the model's events (1 point in compact mode, by
// the home layout otherwise), lays the cell out and fills the grid.
void listRowBindEvents(ui::View& cell, const MatchDetailListPlayerViewModel& model, bool isCompact,
                       const MatchDetailImagesCollectionFlowLayout& measure, const std::weak_ptr<ui::LayoutConstraint>& height,
                       const std::weak_ptr<ui::CollectionView>& grid, MatchDetailListEventsSource& source) {
    // The height is set before the layout pass that reads it, and that pass comes before show, so
    // the grid reloads at its new size.
    listRowConstant(height, isCompact ? 1 : measure.contentHeight(static_cast<std::int64_t>(model.events.size())));
    cell.setNeedsLayout();
    // This pass still sees the icon and not-played visibility of the previous content, which
    // configure changes afterwards; that is why configure ends by asking for another pass.
    cell.layoutIfNeeded();
    source.show(model.events, grid.lock().get());
}

} // namespace

// ---- double row

MatchDetailListDoublePlayerCell::MatchDetailListDoublePlayerCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame),
      flowLayout(std::make_shared<MatchDetailImagesCollectionFlowLayout>()),
      awayFlowLayout(std::make_shared<MatchDetailFlippedImagesCollectionFlowLayout>()),
      currentRoundedCorners_(ui::minXMinYCorner | ui::maxXMinYCorner),
      homeEvents_(std::make_shared<MatchDetailListEventsSource>()),
      awayEvents_(std::make_shared<MatchDetailListEventsSource>()) {}

MatchDetailListDoublePlayerCell::~MatchDetailListDoublePlayerCell() = default;

const std::vector<LiveSerieAPlayerEventType>& MatchDetailListDoublePlayerCell::shownEvents(bool isAway) const {
    return isAway ? awayEvents_->events() : homeEvents_->events();
}

// Needs the outlets filled by the builder and the cell owned by a shared_ptr; shared_from_this
// throws otherwise.
void MatchDetailListDoublePlayerCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    listRowSetUpEvents(homePlayer.eventsCollectionView, homeEvents_, flowLayout);
    listRowSetUpEvents(awayPlayer.eventsCollectionView, awayEvents_, awayFlowLayout);
    // Which half a touch ends on; the touch goes on to select the row.
    std::weak_ptr<MatchDetailListDoublePlayerCell> weak =
        std::static_pointer_cast<MatchDetailListDoublePlayerCell>(shared_from_this());
    // The recognizer belongs to this cell, so it captures the cell weakly. The middle counts as
    // away: in a cell 320 wide, x = 159 is home and x = 160 is away.
    auto touch = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (!self) return;
        self->lastPlayerTapped =
            recognizer.location().x < self->bounds().size.width / 2 ? LastPlayerTapped::home : LastPlayerTapped::away;
    });
    touch->cancelsTouchesInView = false;
    addGestureRecognizer(touch);
}

// Applies the flags, fills the sides one by one, then sets what depends on the filled sides. The
// model has to hide the container of a side without a player, because its old name, badges and
// icons are not cleared here.
void MatchDetailListDoublePlayerCell::configure(const MatchDetailListDoublePlayerCellViewModel& model) {
    listRowHide(centralSpacerView, !model.isCentralLineVisible);
    listRowHide(homePlayer.bottomSpacerView, !model.isBottomLineVisible);
    listRowHide(awayPlayer.bottomSpacerView, !model.isBottomLineVisible);
    listRowHide(homePlayer.containerView, model.isHomePlayerHidden);
    listRowHide(awayPlayer.containerView, model.isAwayPlayerHidden);
    listRowHide(homePlayer.emptyView, model.isHomePlayerEmptyViewHidden);
    listRowHide(awayPlayer.emptyView, model.isAwayPlayerEmptyViewHidden);
    listRowHide(homePlayer.imageContainer, model.arePlayerImagesHidden);
    listRowHide(awayPlayer.imageContainer, model.arePlayerImagesHidden);
    for (bool away : {false, true}) {
        const Side& side = away ? awayPlayer : homePlayer;
        const auto& player = away ? model.awayPlayerModel : model.homePlayerModel;
        auto empty = side.emptyView.lock();
        // The not-played text is hidden by hand, since it lies beside the container and does not
        // vanish with it.
        if (!player) {
            listRowHide(side.notPlayedLabelContainer, true);
            if (empty) empty->configure(model.isCompact, away, model.arePlayerImagesHidden);
            continue;
        }
        listRowShowPlayer({side.nameLabel, side.rolesView, side.pillView, side.captainImageView}, *player);
        bindEvents(*player, away, model.isCompact);
        listRowDim(side.containerView, side.rolesView, side.blinkView, player->isTransparent);
        if (!model.arePlayerImagesHidden)
            if (auto image = side.imageView.lock()) listRowFetch(*image, player->playerImageURL);
        listRowHide(side.notPlayedLabelContainer, !listRowShowsNotPlayed(*player, model.isCompact));
        // On a side with a player the placeholder takes its compact form without a picture,
        // whatever the row's own mode.
        if (empty) empty->configure(true, away, true);
    }
    // Has to follow the loop, as it reads the not-played visibility decided there. Hiding the grid
    // frees its line for the not-played text, or lets the name move to the middle.
    for (const Side* side : {&homePlayer, &awayPlayer})
        listRowHide(side->eventsCollectionView, model.isCompact || listRowVisible(side->notPlayedLabelContainer));
    listRowConstant(pillHeightConstraint, model.isCompact ? listRowCompactPillHeight : listRowPillHeight);
    // The row lays its parts out anew for what it shows now.
    setNeedsLayout();
}

// The home flowLayout measures both sides, so a change to its contentHeight also affects the away
// icons.
void MatchDetailListDoublePlayerCell::bindEvents(const MatchDetailListPlayerViewModel& model, bool isAway, bool isCompact) {
    const Side& side = isAway ? awayPlayer : homePlayer;
    listRowBindEvents(*this, model, isCompact, *flowLayout, side.eventsCollectionHeight, side.eventsCollectionView,
                      isAway ? *awayEvents_ : *homeEvents_);
}

// Corners and radius are remembered because layoutSubviews makes the mask again from them for the
// current bounds.
void MatchDetailListDoublePlayerCell::roundCorners(unsigned corners, double radius) {
    currentRoundedCorners_ = corners;
    currentCornerRadius_ = radius;
    cornerMask_ = listRowMask(bounds(), corners, radius);
    listRowApplyMask(*this, cornerMask_);
}

namespace {

// Reached from the cell's layoutSubviews and from the container's onLayout. It works from the
// current state alone, so a second run gives the same frames.
void listRowLayOutDoubleSide(const MatchDetailListDoublePlayerCell& cell, const MatchDetailListDoublePlayerCell::Side& side) {
    auto container = side.containerView.lock();
    if (!container) return;
    // The mirrored placeholder is no box to stretch: it takes its side's frame.
    if (auto empty = side.emptyView.lock()) empty->setFrame(container->frame());
    auto views = listRowViewsOf(side);
    views.pillHeight = listRowHeightOf(cell.pillHeightConstraint, listRowPillHeight);
    views.eventsHeight = listRowHeightOf(side.eventsCollectionHeight, 18);
    // The not-played text lies in the row, over its side.
    auto notPlayed = side.notPlayedLabelContainer.lock();
    views.notPlayedShown = notPlayed && !notPlayed->isHidden();
    const auto at = listRowLayOutPart(views, container->bounds().width(), container->bounds().height());
    if (notPlayed) {
        // The rectangle is in the container's coordinates, but the text is the container's
        // sibling, so the container's origin is added. In the away half of a row 320 by 60, with a
        // picture and no captain's badge, (68, 33) becomes (228, 33), 44 wide.
        notPlayed->setFrame(
            {container->frame().minX() + at.minX(), container->frame().minY() + at.minY(), at.width(), at.height()});
        for (const auto& text : notPlayed->subviews()) text->setFrame({0, 0, at.width(), at.height()});
    }
}

} // namespace

void MatchDetailListDoublePlayerCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    for (const Side* side : {&homePlayer, &awayPlayer}) listRowLayOutDoubleSide(*this, *side);
    cornerMask_ = listRowMask(bounds(), currentRoundedCorners_, currentCornerRadius_);
    listRowApplyMask(*this, cornerMask_);
}

void MatchDetailListDoublePlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // No grid is passed, so the icons leave the data without a reload; the next bindEvents
    // reloads.
    homeEvents_->show({});
    awayEvents_->show({});
    for (const Side* side : {&homePlayer, &awayPlayer}) {
        listRowDim(side->containerView, side->rolesView, side->blinkView, false);
        if (auto image = side->imageView.lock()) image->prepareForReuse();
        if (auto blink = side->blinkView.lock()) blink->setAlpha(0);
        if (auto roles = side->rolesView.lock()) roles->reset();
        listRowHide(side->notPlayedLabelContainer, true);
    }
    // Radius 0 ends the clipping, so a reused row has to be rounded again by its caller.
    roundCorners(ui::allCorners, 0);
    lastPlayerTapped = LastPlayerTapped::none;
}

// The registered builder makes the views for a row 320 by 60 and returns a cell with its outlets
// filled. Setting up the grids is left to awakeFromNib.
void MatchDetailListDoublePlayerCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailListDoublePlayerCell>(ui::fromNib, ui::Rect{0, 0, listRowNibWidth, 60});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        listRowKeepHeight(content);
        content.setBackgroundColor(assetColor("surface2"));
        for (bool away : {false, true}) {
            const std::string p = name + (away ? ".awayPlayer" : ".homePlayer");
            const double half = listRowNibWidth / 2, x = away ? half : 0;
            auto part = listRowMakePart(content, p, x, half);
            // Each side keeps half the row, whatever its width.
            part.container->autoresizingMask =
                ui::flexibleWidth | ui::flexibleHeight | (away ? ui::flexibleLeftMargin : ui::flexibleRightMargin);
            // The away grid runs from the trailing edge.
            if (away) ui::setSemanticContentAttribute(*part.events, ui::SemanticContentAttribute::forceRightToLeft);
            auto empty = listRowAdd<MatchDetailListEmptyPlayerView>(content, p + "EmptyView", ui::Rect{x, 0, half, 60});
            empty->autoresizingMask = part.container->autoresizingMask;
            // Added to the content, not to the container, so dimming a player leaves this text at
            // full opacity.
            auto notPlayed =
                listRowAdd<ui::View>(content, p + "NotPlayedLabelContainer", ui::fromNib, ui::Rect{x + 48, 42, 80, 16});
            auto notPlayedText = listRowAdd<LabelMedium>(*notPlayed, p + "NotPlayedLabel", ui::fromNib, ui::Rect{0, 0, 80, 16});
            notPlayedText->setText("Non entrato");
            notPlayed->setHidden(true);
            notPlayed->autoresizingMask = away ? ui::flexibleLeftMargin : ui::flexibleRightMargin;
            std::weak_ptr<MatchDetailListDoublePlayerCell> weak = cell;
            std::static_pointer_cast<ListRowPartContainer>(part.container)->onLayout = [weak, away] {
                if (auto self = weak.lock()) listRowLayOutDoubleSide(*self, away ? self->awayPlayer : self->homePlayer);
            };
            cell->measures_.push_back(part.eventsHeight);
            Side& side = away ? cell->awayPlayer : cell->homePlayer;
            // Filled by position: the order must match the fields of Side. The first four values
            // share one type, so swapping them would still compile.
            side = {part.container, part.imageContainer, part.bottomSpacer, part.blink, empty,        part.name, part.roles,
                    part.image,     part.events,         part.eventsHeight, part.pill,  part.captain, notPlayed};
        }
        // 160 - 0.5 centres the 1-point line, which runs from y = 8 to 52; the flexible margins
        // keep it centred as the row widens.
        auto central = listRowAdd<ui::View>(content, name + ".centralSpacerView", ui::fromNib,
                                            ui::Rect{listRowNibWidth / 2 - 0.5, 8, 1, 44});
        central->setBackgroundColor(assetColor("surface3"));
        central->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        cell->centralSpacerView = central;
        // Both pills take its height at the row's layout pass.
        auto pillHeight = listRowMeasure(*cell->homePlayer.pillView.lock(), listRowPillHeight);
        cell->pillHeightConstraint = pillHeight;
        cell->measures_.push_back(pillHeight);
        return cell;
    });
}

// ---- single row

MatchDetailListSinglePlayerCell::MatchDetailListSinglePlayerCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame),
      flowLayout(std::make_shared<MatchDetailImagesCollectionFlowLayout>()),
      currentRoundedCorners_(ui::minXMinYCorner | ui::maxXMinYCorner),
      events_(std::make_shared<MatchDetailListEventsSource>()) {}

MatchDetailListSinglePlayerCell::~MatchDetailListSinglePlayerCell() = default;

const std::vector<LiveSerieAPlayerEventType>& MatchDetailListSinglePlayerCell::shownEvents() const { return events_->events(); }

void MatchDetailListSinglePlayerCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    listRowSetUpEvents(eventsCollectionView, events_, flowLayout);
}

void MatchDetailListSinglePlayerCell::configure(const MatchDetailListSinglePlayerCellViewModel& model) {
    const auto& player = model.playerModel;
    listRowHide(bottomSpacerView, !model.isBottomLineVisible);
    if (auto name = nameLabel.lock()) name->setText(player.name);
    listRowHide(playerImageContainer, model.isPlayerImageHidden);
    if (!model.isPlayerImageHidden)
        if (auto image = playerImageView.lock()) listRowFetch(*image, player.playerImageURL);
    listRowShowPlayer({nameLabel, rolesView, pillView, captainImageView}, player);
    bindEvents(player, model.isCompact);
    // The text and the icons exclude each other; in compact mode both are hidden.
    const bool notPlayed = listRowShowsNotPlayed(player, model.isCompact);
    listRowHide(notPlayedLabel, !notPlayed);
    listRowHide(eventsCollectionView, model.isCompact || notPlayed);
    // Here the not-played text lies inside the container, so unlike in the double row it is dimmed
    // with the other parts.
    listRowDim(containerView, rolesView, blinkView, player.isTransparent);
    listRowConstant(pillHeightConstraint, model.isCompact ? listRowCompactPillHeight : listRowPillHeight);
    // The row lays its parts out anew for what it shows now.
    setNeedsLayout();
}

void MatchDetailListSinglePlayerCell::bindEvents(const MatchDetailListPlayerViewModel& model, bool isCompact) {
    listRowBindEvents(*this, model, isCompact, *flowLayout, eventsCollectionHeight, eventsCollectionView, *events_);
}

void MatchDetailListSinglePlayerCell::roundCorners(unsigned corners, double radius) {
    currentRoundedCorners_ = corners;
    currentCornerRadius_ = radius;
    cornerMask_ = listRowMask(bounds(), corners, radius);
    listRowApplyMask(*this, cornerMask_);
}

namespace {

// Called from the cell's layout and from the container's onLayout, like its double counterpart.
void listRowLayOutSingle(const MatchDetailListSinglePlayerCell& cell) {
    if (auto container = cell.containerView.lock()) {
        ListRowPartViews views;
        auto raw = [](const auto& weak) -> ui::View* { return weak.lock().get(); };
        views.imageContainer = raw(cell.playerImageContainer);
        views.blink = raw(cell.blinkView);
        views.bottomSpacer = raw(cell.bottomSpacerView);
        views.roles = raw(cell.rolesView);
        views.name = raw(cell.nameLabel);
        views.captain = raw(cell.captainImageView);
        views.events = raw(cell.eventsCollectionView);
        views.pill = raw(cell.pillView);
        auto notPlayed = cell.notPlayedLabel.lock();
        views.notPlayedShown = notPlayed && !notPlayed->isHidden();
        views.pillHeight = listRowHeightOf(cell.pillHeightConstraint, listRowPillHeight);
        views.eventsHeight = listRowHeightOf(cell.eventsCollectionHeight, 18);
        const auto at = listRowLayOutPart(views, container->bounds().width(), container->bounds().height());
        // No shift here: the label is a child of the container. In a row 320 by 60 with a picture
        // and no captain's badge, the rectangle is (68, 33), 80 by 16.
        if (notPlayed) notPlayed->setFrame(at);
    }
}

} // namespace

void MatchDetailListSinglePlayerCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    listRowLayOutSingle(*this);
    cornerMask_ = listRowMask(bounds(), currentRoundedCorners_, currentCornerRadius_);
    listRowApplyMask(*this, cornerMask_);
}

// Undoes state that a later configure may leave untouched, such as the old picture when pictures
// are hidden, or a lit blink.
void MatchDetailListSinglePlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    events_->show({});
    listRowDim(containerView, rolesView, blinkView, false);
    if (auto image = playerImageView.lock()) image->prepareForReuse();
    if (auto blink = blinkView.lock()) blink->setAlpha(0);
    if (auto roles = rolesView.lock()) roles->reset();
    listRowHide(notPlayedLabel, true);
    roundCorners(ui::allCorners, 0);
}

void MatchDetailListSinglePlayerCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailListSinglePlayerCell>(ui::fromNib, ui::Rect{0, 0, listRowNibWidth, 60});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        listRowKeepHeight(content);
        content.setBackgroundColor(assetColor("surface2"));
        auto part = listRowMakePart(content, name + ".", 0, cell->bounds().width());
        part.container->autoresizingMask = ui::flexibleSize;
        std::weak_ptr<MatchDetailListSinglePlayerCell> weak = cell;
        std::static_pointer_cast<ListRowPartContainer>(part.container)->onLayout = [weak] {
            if (auto self = weak.lock()) listRowLayOutSingle(*self);
        };
        auto notPlayed =
            listRowAdd<LabelMedium>(*part.container, name + ".notPlayedLabel", ui::fromNib, ui::Rect{48, 42, 80, 16});
        notPlayed->setText("Non entrato");
        notPlayed->setHidden(true);
        auto pillHeight = listRowMeasure(*part.pill, listRowPillHeight);
        cell->containerView = part.container;
        cell->playerImageContainer = part.imageContainer;
        cell->bottomSpacerView = part.bottomSpacer;
        cell->blinkView = part.blink;
        cell->nameLabel = part.name;
        cell->playerImageView = part.image;
        cell->rolesView = part.roles;
        cell->eventsCollectionView = part.events;
        cell->eventsCollectionHeight = part.eventsHeight;
        cell->pillHeightConstraint = pillHeight;
        // Keeps both inactive constraints for the cell's life. Without a live constraint,
        // listRowHeightOf would answer 36 and 18 and ignore what configure set.
        cell->measures_ = {part.eventsHeight, pillHeight};
        cell->pillView = part.pill;
        cell->captainImageView = part.captain;
        cell->notPlayedLabel = notPlayed;
        return cell;
    });
}

// ---- blink

void matchDetailListBlinkFirstStep(ui::View& blinkView) {
    // Runs inside the animation block of matchDetailListBlink, so that the repeat count applies to
    // that animation. It leaves alpha at 0.6, which the second step takes back to 0.
    ui::setAnimationRepeatCount(2);
    ui::setAnimationRepeatAutoreverses(false);
    blinkView.setAlpha(0.6);
}

// Fades the flash out over 0.2 seconds; the weak capture does not keep the view of a destroyed
// cell alive.
void matchDetailListBlinkSecondStep(const std::shared_ptr<ui::View>& blinkView) {
    std::weak_ptr<ui::View> weak = blinkView;
    ui::View::animate(0.2, [weak] {
        if (auto view = weak.lock()) view->setAlpha(0);
    });
}

// Flashes the view, then fades it away; a null view is ignored. Alpha is set to 0 first, so a new
// blink starts unlit even if an earlier one was cut short.
void matchDetailListBlink(const std::shared_ptr<ui::View>& blinkView) {
    if (!blinkView) return;
    blinkView->setAlpha(0);
    std::weak_ptr<ui::View> weak = blinkView;
    // The completion ignores its finished flag, so the fade also follows an interrupted animation.
    ui::View::animate(
        0.4, 0, ui::animationRepeat | ui::animationAutoreverse | ui::animationCurveLinear,
        [weak] {
            if (auto view = weak.lock()) matchDetailListBlinkFirstStep(*view);
        },
        [weak](bool) {
            if (auto view = weak.lock()) matchDetailListBlinkSecondStep(view);
        });
}

// Call this before a list asks for either cell, since the layouts are registered by type name.
void registerMatchDetailListPlayerCells() {
    MatchDetailListDoublePlayerCell::registerLayout();
    MatchDetailListSinglePlayerCell::registerLayout();
}

} // namespace drovo
