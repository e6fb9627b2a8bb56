/*
 * Shows the players on one side of a trade proposal and lets them be removed or chosen while the
 * proposal is composed. The view model turns the selected players' relay into sections and two
 * hidden flags; the view binds these to a horizontal collection and a select button. Taps go the
 * other way: a cell's remove button feeds a relay that the view model answers by editing the list,
 * which emits again and redraws the row. The add cell and the select button only announce, through
 * a shared relay, which side wants players. The view can be configured repeatedly, each call
 * replacing the previous bindings.
 */
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailPlayersSelectionView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The relays come from the caller and are kept as members, so an edit made here reaches whoever
// else observes the same selection. The two flags and the age limit are fixed for the life of the
// view model.
MarketPlayTradesProposalDetailPlayersSelectionViewModel::MarketPlayTradesProposalDetailPlayersSelectionViewModel(
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, rx::PublishRelay<bool> selectTapped, bool isVelandra,
    std::optional<std::int64_t> underAge, bool isEditable, bool sender)
    : isSender(sender),
      selectPlayersTapped(std::move(selectTapped)),
      selectedPlayers(std::move(selected)),
      isVelandra_(isVelandra),
      underAge_(underAge),
      isEditable_(isEditable) {
    // Every occurrence of the tapped player goes; the others keep their order.
    auto players = selectedPlayers;
    // The callback captures a copy of the relay and not `this`, so it never touches the view model
    // itself. The subscription lives in the view model's bag.
    disposeBag_.insert(removePlayerTapped.asObservable().subscribe([players](const MarketsPlayer& tapped) {
        // The list is copied, edited and put back whole, so observers see one change per tap. With
        // ids 4, 7, 4 and a tap on 4, the accepted list is just 7. An id that is no longer in the
        // list leaves it as it was, and the list is still emitted.
        auto list = players.value();
        std::erase_if(list, [&](const MarketsPlayer& p) { return p.id == tapped.id; });
        players.accept(std::move(list));
    }));
}

namespace {

// Hidden while the side has no players (`whenEmpty`), or while it has some.
rx::Observable<bool> marketsTradesHidden(const rx::BehaviorRelay<std::vector<MarketsPlayer>>& players, bool whenEmpty) {
    // With `whenEmpty` true, an empty list gives true (hidden) and a list of one gives false; with
    // `whenEmpty` false both answers flip. An error ends in the same value that an empty list
    // gives, so the side then looks empty: collection hidden, button shown. The result is moved to
    // the main scheduler because it drives views.
    return players.asObservable()
        .map([whenEmpty](const std::vector<MarketsPlayer>& list) { return list.empty() == whenEmpty; })
        .catchAndReturn(whenEmpty)
        .observeOn(rx::MainScheduler::instance());
}

} // namespace

rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isCollectionViewHidden() const {
    return marketsTradesHidden(selectedPlayers, true);
}

// The exact opposite of isCollectionViewHidden for the same list, so either the button or the
// collection shows, not both.
rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isSelectButtonHidden() const {
    return marketsTradesHidden(selectedPlayers, false);
}

// Builds the sections anew for each emitted list. Two players while composing give "Add" with one
// item and "Players" with two; read-only gives "Players" alone. The add item has a section of its
// own, so the players' section index is 1 while composing and 0 otherwise.
rx::Observable<std::vector<MarketPlayTradesProposalDetailPlayersSelectionSection>>
MarketPlayTradesProposalDetailPlayersSelectionViewModel::dataSource() const {
    using Item = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    // These locals are what the mapping below captures, so the stream holds no pointer to the view
    // model.
    const bool editable = isEditable_;
    const bool velandra = isVelandra_;
    const auto under = underAge_;
    const auto remove = removePlayerTapped;
    return selectedPlayers.asObservable()
        .map([editable, velandra, under, remove](const std::vector<MarketsPlayer>& list) {
            std::vector<Section> sections;
            if (editable) sections.push_back({"Add", {Item{Item::Kind::add, std::nullopt}}});
            Section players{"Players", {}};
            for (const auto& player : list) {
                // The fields are filled by position, so their order has to follow the struct's
                // declaration. The remove button's hidden flag and the remove relay both come from
                // `editable`: a visible button has a relay to report to, and a hidden one has
                // none.
                MarketPlayTradesProposalDetailPlayersSelectionCellViewModel cell{
                    player,
                    MarketsPlayPlayerViewModel(player, velandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
                    player.name,
                    player.teamAbbreviation,
                    !editable,
                    editable ? std::optional(remove) : std::nullopt,
                    marketsPlayKindBidUnderBadge(under, player.age)};
                players.items.push_back(Item{Item::Kind::player, std::move(cell)});
            }
            // Added even without players, so an empty list yields an empty section and not a
            // missing one.
            sections.push_back(std::move(players));
            return sections;
        })
        .catchAndReturn(std::vector<Section>{})
        .observeOn(rx::MainScheduler::instance());
}

// Lays the parts out with fixed frames inside 96 by 132 points. The view's flow layout uses the
// same numbers as its item size, so a change here has to be made there too.
MarketPlayTradesProposalDetailPlayersSelectionCell::MarketPlayTradesProposalDetailPlayersSelectionCell() {
    setFrame({0, 0, 96, 132});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = typeName;
    // The photo below the under-age badge's corner and left of the remove button, above the roles.
    playerImageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, p, "playerImageView", {22, 18, 50, 50});
    // The badges' letters centred in their rounded boxes side by side, the name and the team centred under the photo.
    buildRoleBadges(p, [&content](const std::shared_ptr<ui::Label>& text, int k) {
        // Boxes 28 wide at steps of 30 leave gaps of 2. For k of 0, 1 and 2 they start at 4, 34
        // and 64, and the last ends at 92, inside the cell's 96; a fourth would start at 94 and
        // run over the edge.
        auto box = std::make_shared<ui::View>(ui::Rect{4.0 + 30 * k, 72, 28, 16});
        content.addSubview(box);
        text->setFrame({0, 0, 28, 16});
        box->addSubview(text);
        box->layer().cornerRadius = 4;
        // Without clipping, the label's square corners could cover the rounded ones of the box.
        box->setClipsToBounds(true);
        text->font = ui::Font::system(10, ui::FontWeight::bold);
        text->textAlignment = ui::TextAlignment::center;
        return box;
    });
    auto name = marketsPlayFramedOutlet<LabelMedium>(content, p, "playerNameLabel", {0, 92, 96, 18});
    auto team = marketsPlayFramedOutlet<LabelSmall>(content, p, "teamAbbreviationLabel", {0, 112, 96, 16});
    name->textAlignment = ui::TextAlignment::center;
    team->textAlignment = ui::TextAlignment::center;
    playerNameLabel = name;
    teamAbbreviationLabel = team;
    // The top right corner: 72 + 24 reaches the cell's width of 96. The button lies inside this
    // container, so hiding the container takes the button with it.
    auto remove = marketsPlayFramedOutlet<ui::View>(content, p, "removeButtonContainer", {72, 0, 24, 24});
    removeButtonContainer = remove;
    removeButton = marketsPlayFramedOutlet<ui::Button>(*remove, p, "removeButton", {0, 0, 24, 24});
    if (auto button = removeButton.lock()) {
        button->setImage(ui::Image::systemNamed("xmark"), ui::controlStateNormal);
        button->setTintColor(assetColor("error"));
        // The button shows an icon only, so this is the text a screen reader has to speak.
        button->accessibilityLabel = "Rimuovi";
    }
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p, "underView", {0, 0, 28, 16});
}

MarketPlayTradesProposalDetailPlayersSelectionCell::~MarketPlayTradesProposalDetailPlayersSelectionCell() = default;

// The photo is loaded from a URL and could otherwise linger on the next player. The name, the
// team, the hidden flags and the button's action need no reset, since configure writes them for
// every model.
void MarketPlayTradesProposalDetailPlayersSelectionCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto image = playerImageView.lock()) image->prepareForReuse();
}

// Writes everything that differs between players, as the same cell serves many of them in turn.
// The parts are held weakly by the cell, so each is locked first and skipped if it is gone.
void MarketPlayTradesProposalDetailPlayersSelectionCell::configure(
    const MarketPlayTradesProposalDetailPlayersSelectionCellViewModel& model) {
    const auto& player = model.playerViewModel;
    if (auto image = playerImageView.lock()) image->fetchImage(player.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = playerNameLabel.lock()) label->setText(model.playerName);
    if (auto label = teamAbbreviationLabel.lock()) label->setText(model.teamAbbreviation);
    showRoleBadgesOf(player);
    if (auto remove = removeButtonContainer.lock()) remove->setHidden(model.isRemoveButtonHidden);
    if (auto button = removeButton.lock()) {
        // A reused cell still carries the action of its previous player. Left in place, one tap
        // would report both players and take both out.
        button->removeAllActions();
        if (model.removeRelay) {
            // The relay and the player are copied into the action because `model` is only a
            // reference and may be gone by the time of the tap. Since the player travels with the
            // action, removal goes by id and does not depend on the cell's position in the row.
            auto relay = *model.removeRelay;
            const auto tapped = model.player;
            button->addAction(ui::ControlEvent::touchUpInside, [relay, tapped](ui::Control&) { relay.accept(tapped); });
        }
    }
    if (auto under = underView.lock()) {
        // Set in both directions: a cell that showed a badge may be reused for a player without
        // one, and the other way round.
        under->setHidden(!model.underViewModel);
        if (model.underViewModel) {
            under->configure(*model.underViewModel);
            // The badge as wide as its text ("U21"), never narrower than its place.
            auto frame = under->frame();
            // Has to follow configure, which sets the text being measured. A text 31.2 wide gives
            // 32, one 20.5 wide rounds to 21 and is raised to 28. The badge grows to the right
            // from x 0 and stays clear of the photo, as it ends at y 16 and the photo starts at
            // 18.
            frame.size.width = std::max(28.0, std::ceil(under->intrinsicContentSize().width));
            under->setFrame(frame);
        }
    }
}

// As large as a player cell, since the flow layout has one item size for both. It has no action of
// its own: a tap arrives as the collection's item selection, which the view's configure listens
// to.
MarketPlayTradesProposalDetailPlayersSelectionAddCell::MarketPlayTradesProposalDetailPlayersSelectionAddCell() {
    setFrame({0, 0, 96, 132});
    auto& content = *contentView();
    content.setFrame(bounds());
    // The box is centred across the cell, (96 - 80) / 2 = 8, and the plus within the box, (80 -
    // 24) / 2 = 28.
    auto box = marketsPlayFramedOutlet<ui::View>(content, typeName, "container", {8, 8, 80, 80});
    box->layer().borderWidth = 2;
    box->layer().borderColor = assetColor("primary");
    // A plus in the middle of the dashed place: what the cell adds.
    auto plus = marketsPlayFramedOutlet<ui::ImageView>(*box, typeName, "plusImageView", {28, 28, 24, 24});
    plus->image = ui::Image::systemNamed("plus");
    plus->setTintColor(assetColor("primary"));
    container = box;
}

MarketPlayTradesProposalDetailPlayersSelectionAddCell::~MarketPlayTradesProposalDetailPlayersSelectionAddCell() = default;

using MarketsTradesPlayersDataSource =
    ui::CollectionViewSectionedReloadDataSource<MarketPlayTradesProposalDetailPlayersSelectionSection>;

// What the view keeps between calls. It is held through a shared pointer so that the content size
// callback can refer to it weakly and do nothing once the view is gone.
struct MarketPlayTradesProposalDetailPlayersSelectionView::State {
    std::shared_ptr<MarketsTradesPlayersDataSource> dataSource;
    // Identifies the content size observer, which the destructor needs in order to remove it.
    std::size_t contentSizeToken = 0;
    // The content width handled last. The start value of -1 matches no real width, so the first
    // positive one gets through.
    double lastWidth = -1;
    // The side inset applied last. Insets are at least 16, so -1 cannot be mistaken for one.
    double lastInset = -1;
    std::weak_ptr<ui::View> selectRow;
};

// Builds the select button and the collection one above the other, then the data source and the
// inset observer. No players appear until configure binds a model.
MarketPlayTradesProposalDetailPlayersSelectionView::MarketPlayTradesProposalDetailPlayersSelectionView(ui::Rect frame,
                                                                                                       const std::string& name)
    : ui::View(frame), state_(std::make_shared<State>()) {
    const std::string& p = name;
    accessibilityIdentifier = name;
    auto select = marketsPlayFramedOutlet<ui::View>(*this, p, "selectButtonContainer", {});
    select->layer().cornerRadius = 8;
    select->layer().borderWidth = 2;
    select->layer().borderColor = assetColor("secondary");
    selectButtonContainer = select;
    // The caption lies inside the button, so that the button shows what it does;
    // it takes no touches, the tap is the button's.
    auto selectTap = marketsPlayFramedOutlet<ui::Button>(*select, p, "selectButton", {});
    selectButton = selectTap;
    auto selectLabel = marketsPlayFramedOutlet<LabelLarge>(*selectTap, p, "selectButtonLabel", {});
    selectLabel->textAlignment = ui::TextAlignment::center;
    selectLabel->setUserInteractionEnabled(false);
    selectButtonLabel = selectLabel;
    layout::pin(selectTap, *select);
    // The caption is pinned to the container and not to the button it lies in. As the button fills
    // the container, the result is the same, and the caption's size plus these insets gives the
    // container its size.
    layout::pin(selectLabel, *select, {12, 16, 12, 16});
    if (auto label = selectButtonLabel.lock()) label->setText("Seleziona");
    auto holder = marketsPlayFramedOutlet<ui::View>(*this, p, "collectionViewContainer", {});
    collectionViewContainer = holder;
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {96, 132};
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->accessibilityIdentifier = p + ".collectionView";
    // Both cell classes are registered under their typeName, the same key the data source dequeues
    // with below. Registration has to come before the first dequeue.
    collection->registerClass<MarketPlayTradesProposalDetailPlayersSelectionCell>(
        MarketPlayTradesProposalDetailPlayersSelectionCell::typeName);
    collection->registerClass<MarketPlayTradesProposalDetailPlayersSelectionAddCell>(
        MarketPlayTradesProposalDetailPlayersSelectionAddCell::typeName);
    collection->contentInset = {0, 16, 0, 16};
    // At rest the first item lies at the leading inset, as the list shows it before any scroll.
    collection->setContentOffset({-16, 0});
    layout::pin(collection, *holder);
    // The height equals that of the layout's items, so the holder fits exactly one row of cells.
    layout::fixSize(*holder, -1, 132);
    collectionView = collection;
    // The select button at its own width, from the leading margin.
    auto selectRow = layout::atLeadingEdge(select, {0, 16, 0, 16});
    // Kept so that configure can hide the whole row and not just the button inside it.
    state_->selectRow = selectRow;
    // Pinned to the view by its maker (pinContent), once the view is owned.
    addSubview(layout::column(0, {selectRow, holder}));
    state_->dataSource = std::make_shared<MarketsTradesPlayersDataSource>(
        [](MarketsTradesPlayersDataSource&, ui::CollectionView& view, ui::IndexPath path,
           const MarketPlayTradesProposalDetailPlayersSelectionCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            using Kind = MarketPlayTradesProposalDetailPlayersSelectionCellType::Kind;
            // An add item has no player (nullopt), so its cell is dequeued as it is. Every other
            // kind goes through the configuring helper with its player model.
            if (item.kind == Kind::add)
                return view.dequeue<MarketPlayTradesProposalDetailPlayersSelectionAddCell>(
                    MarketPlayTradesProposalDetailPlayersSelectionAddCell::typeName, path);
            return marketsPlayConfiguredRow<MarketPlayTradesProposalDetailPlayersSelectionCell>(view, path, item.player);
        });
    // Narrow content gets wider equal side insets.
    std::weak_ptr<State> weakState = state_;
    // The collection holds the callback, so a strong reference to the collection inside it would
    // keep the collection alive for good.
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    state_->contentSizeToken = collection->observeContentSize([weakState, weakCollection](ui::Size size) {
        auto state = weakState.lock();
        auto view = weakCollection.lock();
        // A width of zero comes before there is content to place, and an unchanged width needs no
        // new inset. Recording the width straight away also stops a repeated report from being
        // worked on again.
        if (!state || !view || size.width <= 0 || size.width == state->lastWidth) return;
        state->lastWidth = size.width;
        // Two players with one add cell, without spacing, are 288 wide; in a collection of 375
        // this gives (375 - 288 + 16) / 2 = 51.5 on each side.
        const double inset = sideInset(view->frame().width(), size.width);
        if (inset == state->lastInset) return;
        state->lastInset = inset;
        // A list at rest stays at rest with the new inset (its first item after it).
        const auto offset = view->contentOffset();
        // Has to be read before the insets change, since it compares the offset with the old one.
        // An offset of -16 with an inset of 16 sums to 0, so the list is at rest and moves to the
        // new inset. A list scrolled to 40 sums to 56 and keeps its offset. The half point allows
        // for rounding.
        const bool atRest = std::abs(offset.x + view->contentInset.left) < 0.5;
        view->contentInset.left = inset;
        view->contentInset.right = inset;
        if (atRest) view->setContentOffset({-inset, offset.y});
    });
}

// Takes the observer off the collection if that still exists. `state_` is still valid here, as
// members are destroyed after the destructor's body.
MarketPlayTradesProposalDetailPlayersSelectionView::~MarketPlayTradesProposalDetailPlayersSelectionView() {
    if (auto collection = collectionView.lock()) collection->removeContentSizeObserver(state_->contentSizeToken);
}

// In a collection of 375, content of 96 gives (375 - 96 + 16) / 2 = 147.5. Content of 359 gives
// exactly 16, and from there on the lower bound holds: 365 would give 13 and is raised to 16.
double MarketPlayTradesProposalDetailPlayersSelectionView::sideInset(double collectionWidth, double contentWidth) {
    return std::max(16.0, (collectionWidth - contentWidth + 16) * 0.5);
}

// Connects the view to a model and may be called again with another one.
void MarketPlayTradesProposalDetailPlayersSelectionView::configure(
    const std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel>& model) {
    // Dropping the old bag ends the previous model's bindings; otherwise two models would write to
    // the same collection. It comes before the null check, so a null model ends them as well.
    disposeBag_ = rx::DisposeBag();
    auto collection = collectionView.lock();
    if (!model || !collection) return;
    disposeBag_.insert(ui::bindSections(model->dataSource(), collection, state_->dataSource));
    disposeBag_.insert(model->isCollectionViewHidden().bind(ui::reactive::hiddenBinder(collectionViewContainer.lock())));
    // The button's row goes with it: a hidden one leaves no gap over the players.
    disposeBag_.insert(model->isSelectButtonHidden().bind(ui::reactive::hiddenBinder(selectButtonContainer.lock())));
    disposeBag_.insert(model->isSelectButtonHidden().bind(ui::reactive::hiddenBinder(state_->selectRow.lock())));
    // The callbacks below get copies of the relay and the flag, so they hold neither the model nor
    // the view.
    const auto tapped = model->selectPlayersTapped;
    const bool isSender = model->isSender;
    std::weak_ptr<MarketsTradesPlayersDataSource> source = state_->dataSource;
    // The add cell asks for the selection; a player cell does nothing.
    disposeBag_.insert(collection->itemSelected().subscribe([tapped, isSender, source](const ui::IndexPath& path) {
        auto data = source.lock();
        // The path is looked up at the moment of the tap, in the sections the data source then
        // holds. If the source is gone or has no item there, the tap is ignored.
        const auto item = data ? data->model(path) : std::nullopt;
        if (item && item->kind == MarketPlayTradesProposalDetailPlayersSelectionCellType::Kind::add) tapped.accept(isSender);
    }));
    if (auto button = selectButton.lock()) {
        // Without this each further configure would add one more action, and a single tap would
        // ask for the selection several times. The event carries the side, so one relay can serve
        // both sides of a proposal.
        button->removeAllActions();
        button->addAction(ui::ControlEvent::touchUpInside, [tapped, isSender](ui::Control&) { tapped.accept(isSender); });
    }
}

} // namespace drovo
