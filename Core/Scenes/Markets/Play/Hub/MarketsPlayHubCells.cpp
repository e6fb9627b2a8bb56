/*
 * Builds the sections of a market hub from an item and draws the rows they hold.
 * `marketsPlayHubSections` picks the rows from the item's state and the user's division, the view
 * model constructors turn the data into finished texts and flags, and the cells copy these to
 * their views in `configure`. Taps on the buttons go back as actions through the relay that the
 * view models carry. The state and sponsor cells subscribe in `configure` and drop those
 * subscriptions in `prepareForReuse`, so the two have to alternate. The layout provider at the end
 * sizes the sections.
 */
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// What the item's kind gives the strip.
struct MarketsHubKindValues {
    std::int64_t credits = 0;
    MarketsPlayRosterOptions options;
    // Empty when the kind has no counter or its operations are unlimited; the counter's container
    // is then hidden.
    std::optional<std::string> counter;
};

// The credits and roster of an item of `Item`'s kind, and its counter after
// `prefix` while its operations are limited; false for another kind.
template <class Item>
bool marketsHubKindValues(const MarketsPlayItem& item, MarketsHubKindValues& values, const char* prefix = nullptr) {
    // The cast fails with null for another kind, and `values` is left untouched for the next
    // attempt.
    const auto* own = dynamic_cast<const Item*>(&item);
    if (!own) return false;
    values.credits = own->remainingCredits;
    values.options = own->rosterOptions;
    // Checked at compile time, so kinds without this field can share the template. The name has to
    // match the items' field exactly: after a rename there alone this would still compile, and the
    // counter would silently disappear.
    if constexpr (requires { own->remainingOpertions; }) {
        if (prefix && own->remainingOpertions.kind != MarketsPlayRemainingOperations::Kind::unlimited)
            values.counter = std::string(prefix) + std::to_string(own->remainingOpertions.count);
    }
    return true;
}

// The chain stops at the first kind that matches. A cast also succeeds for a derived class, so a
// kind that inherits from another listed one would have to stand before it.
MarketsHubKindValues marketsHubStripValues(const MarketsPlayItem& item) {
    MarketsHubKindValues v;
    const bool known =
        marketsHubKindValues<MarketsPlayQuotationItem>(item, v, "Acquisti rimanenti: ") ||
        marketsHubKindValues<MarketsPlayTradesItem>(item, v, "Scambi rimanenti: ") ||
        marketsHubKindValues<MarketsPlaySealedBidItem>(item, v) || marketsHubKindValues<MarketsPlaySmartAuctionItem>(item, v) ||
        marketsHubKindValues<MarketsPlayHiddenReleasesItem>(item, v) || marketsHubKindValues<MarketsPlayStandardItem>(item, v);
    return known ? v : MarketsHubKindValues{};
}

} // namespace

// The icon, name and type are filled in for every state, and only the strip depends on the checks
// below. The relay is copied into its member, not moved, because the summary needs it as well.
MarketsPlayGenericHubStateCellViewModel::MarketsPlayGenericHubStateCellViewModel(const MarketsPlayItem& item,
                                                                                 MarketsPlayGenericState state, bool other,
                                                                                 bool isVelandra,
                                                                                 rx::PublishRelay<MarketsPlayHubAction> relay)
    : iconContainerColor(colorFromHex(item.color, 1)),
      iconImageName(iconName(item.type)),
      marketName(item.name),
      marketTypeText(localizedDescription(item.type)),
      actionRelay(relay) {
    // Leaves the summary at its default and both containers hidden, as the members' initial values
    // set them.
    if (state != MarketsPlayGenericState::running || other) return;
    const auto values = marketsHubStripValues(item);
    summaryViewModel = MarketsPlaySummaryViewModel(values.credits, values.options, isVelandra, relay);
    isInfoContainerHidden = false;
    operationsText = values.counter;
    // Derived from the text, so the counter's container can't show without one. A limit with
    // nothing left still has a text, for example "Scambi rimanenti: 0", and stays visible.
    isOperationsContainerHidden = !operationsText;
}

MarketsPlaySponsorTopCellViewModel::MarketsPlaySponsorTopCellViewModel(const std::optional<SectionSponsorItem>& sponsor,
                                                                       rx::PublishRelay<MarketsPlayHubAction> relay,
                                                                       std::string defaultImage)
    : defaultImageName(std::move(defaultImage)), actionRelay(std::move(relay)) {
    // With no sponsor `imageViewModel` stays empty, which `configure` takes as the sign to show
    // the default image and log no view.
    if (!sponsor) return;
    const auto url = sponsor->imageURL();
    imageViewModel = pictoran::DownloadableImageViewModel(url, url);
    // A sponsor may have a picture and no tap: the target then stays empty, and tapping the
    // picture opens nothing.
    if (sponsor->tap) {
        targetURL = sponsor->tap->link;
        tapAnalyticsTag = sponsor->tap->analyticsTag;
    }
    viewAnalyticsTag = sponsor->analyticsTag;
}

// ---- player row

MarketsPlayHubPlayerCell::~MarketsPlayHubPlayerCell() = default;

// Only the picture needs resetting, because `configure` sets the labels and the badge again for
// every row.
void MarketsPlayHubPlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

void MarketsPlayHubPlayerCell::configure(const MarketsPlayHubPlayerRow& row) {
    playerView->configure(row.playerViewModel);
    playerNameLabel->setText(row.playerName);
    teamLabel->setText(row.teamName);
    playerValue->setText(row.value);
    marketsPlayKindBidShowUnder(*underView, row.underViewModel);
}

// ---- state cell

MarketsPlayHubStateCardCell::MarketsPlayHubStateCardCell(const std::string& owner) {
    // Sets the looks shared by the state cards and leaves the positions to the derived cell, which
    // passes its own type name as `owner`.
    auto& content = *contentView();
    content.setBackgroundColor(assetColor("background"));
    content.layer().cornerRadius = 20;
    marketIconContainer = marketsPlayOutlet<ui::View>(content, owner, "marketIconContainer");
    marketIconContainer->layer().cornerRadius = 20;
    marketIcon = marketsPlayOutlet<ui::ImageView>(*marketIconContainer, owner, "marketIcon");
    // The kind's glyph is a template: white on the kind's coloured circle.
    marketIcon->setTintColor(ui::Color::white());
    marketNameLabel = marketsPlayOutlet<TitleMedium>(content, owner, "marketNameLabel");
    marketTypeLabel = marketsPlayOutlet<LabelMedium>(content, owner, "marketTypeLabel");
    infoButton = marketsPlayOutlet<ui::Button>(content, owner, "infoButton");
    infoButton->setImage(ui::Image::systemNamed("info.circle"), ui::controlStateNormal);
    infoButton->setTintColor(assetColor("primary"));
}

MarketsPlayHubStateCardCell::~MarketsPlayHubStateCardCell() = default;

void MarketsPlayHubStateCardCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Replacing the bag ends the subscription made for the previous row. Otherwise a cell
    // configured for two rows would send two actions for one tap.
    disposeBag = rx::DisposeBag();
}

// The closure holds its own copy of the relay, so the view model may go away while the cell is
// still on screen.
void MarketsPlayHubStateCardCell::bindInfoButton(rx::PublishRelay<MarketsPlayHubAction> relay) {
    disposeBag.insert(ui::reactive::tap(infoButton).subscribe([relay](const rx::Void&) {
        relay.accept(MarketsPlayHubAction::openMarketInfo);
    }));
}

// The base constructor has already made the icon, labels and button when this body runs;
// `typeName` is static, so it can be passed before the object exists.
MarketsPlayGenericHubStateCell::MarketsPlayGenericHubStateCell() : MarketsPlayHubStateCardCell(typeName) {
    auto& content = *contentView();
    const std::string owner = typeName;
    infoContainer = marketsPlayOutlet<ui::View>(content, owner, "infoContainer");
    summaryView = std::make_shared<MarketsPlaySummaryView>();
    // Added after `infoContainer`, because later subviews are drawn over earlier ones and the
    // container is the summary's background.
    content.addSubview(summaryView);
    operationsContainer = marketsPlayOutlet<ui::View>(content, owner, "operationsContainer");
    operationLabel = marketsPlayOutlet<LabelLarge>(*operationsContainer, owner, "operationLabel");
    // The icon, the name over the kind and the information button on one
    // line; the summary under them, behind it its container; the operations
    // counter at the end under the summary (a hidden one takes no room).
    layout::pin(operationLabel, *operationsContainer);
    markets_layout::hubHead(content,
                            {marketIconContainer, marketIcon, marketNameLabel, marketTypeLabel, infoButton, summaryView});
    // Created but left out of the activation below, so it has no effect until `configure` turns it
    // on. Only one edge is asked for, hence the single constraint taken with `front()`. The insets
    // run top, leading, bottom, trailing: 16 is the space under the counter.
    operationsBottom_ = layout::edgesTo(*operationsContainer, content, {0, 0, 16, 0}, layout::edges::bottom).front();
    summaryBottom_ = layout::edgesTo(*summaryView, content, {0, 0, 16, 0}, layout::edges::bottom).front();
    // Below the required priority, so that it gives way for the moment in which `configure` has
    // both bottom constraints active.
    summaryBottom_->priority = ui::LayoutPriority::defaultHigh;
    // The counter is held 16 from the trailing edge and at least 16 from the leading one, so its
    // width follows the text, and a long text can't run past the start of the card.
    layout::activate({
        layout::edgesTo(*infoContainer, *summaryView),
        layout::below(*operationsContainer, *summaryView, 8),
        layout::edgesTo(*operationsContainer, content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::atLeast(operationsContainer->leadingAnchor(), content.leadingAnchor(), 16),
        summaryBottom_,
    });
}

MarketsPlayGenericHubStateCell::~MarketsPlayGenericHubStateCell() = default;

// Sets every view again, including those with nothing to show, since the cell may still hold
// another row's content.
void MarketsPlayGenericHubStateCell::configure(const MarketsPlayGenericHubStateCellViewModel& model) {
    marketIconContainer->setBackgroundColor(model.iconContainerColor);
    marketIcon->image = ui::Image::named(model.iconImageName);
    marketIcon->accessibilityLabel = model.iconImageName;
    marketNameLabel->setText(model.marketName);
    marketTypeLabel->setText(model.marketTypeText);
    summaryView->configure(model.summaryViewModel);
    // Hides the background only: the summary is its sibling, not its child, and shows whatever its
    // own model holds.
    infoContainer->setHidden(model.isInfoContainerHidden);
    operationsContainer->setHidden(model.isOperationsContainerHidden);
    // An absent text is passed on as well, which clears the counter of the previous row.
    operationLabel->setText(model.operationsText);
    // The cell ends under the counter when it shows, under the summary when
    // not: both at once would squeeze the counter to nothing.
    summaryBottom_->setActive(model.isOperationsContainerHidden);
    // When the counter goes from shown to hidden, the line above turns its constraint on before
    // this one turns the other off; the lower priority of `summaryBottom_` covers that overlap.
    operationsBottom_->setActive(!model.isOperationsContainerHidden);
    bindInfoButton(model.actionRelay);
}

// ---- information cell

MarketsPlayInfoHubCell::MarketsPlayInfoHubCell() {
    contentView()->setBackgroundColor(assetColor("background"));
    makeInfo(*contentView(), typeName);
}

// ---- section header

MarketsPlayHubGenericHeader::MarketsPlayHubGenericHeader() {
    auto content = layout::contentHolder(*this);
    label = marketsPlayOutlet<LabelMedium>(*content, typeName, "label");
    // Leaves 8 above and below the text and 16 at its sides.
    layout::pin(label, *content, {8, 16, 8, 16});
}

// ---- sponsor header

MarketsPlaySponsorTopCell::MarketsPlaySponsorTopCell() {
    auto& content = *contentView();
    imageView = marketsPlayOutlet<pictoran::DownloadableImageView>(content, typeName, "imageView");
    // The tap recognizer added below sits on this view and fires only if the view accepts touches.
    imageView->setUserInteractionEnabled(true);
    imageView->contentMode = ui::ContentMode::scaleAspectFill;
    // An image scaled to fill can be larger than the view, and without clipping it would spill
    // over the section below.
    imageView->setClipsToBounds(true);
    // Made after the image so that it lies on top and gets its own taps, not the sponsor's.
    backButton = marketsPlayOutlet<ui::Button>(content, typeName, "backButton");
    backButton->setImage(ui::Image::named("markets_nav_bar_back_icon"), ui::controlStateNormal);
    // White, to read on the markets' blue image and on a sponsor's picture.
    backButton->setTintColor(ui::Color::white());
    // The image fills the cell; the back button under the status bar at its start.
    layout::pin(imageView, content);
    layout::activate({
        layout::edgesTo(*backButton, content, {48, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*backButton, 40, 40),
    });
    // The recognizer is made once per cell and only feeds this relay, while `configure` subscribes
    // to the relay for each model; recognizers therefore don't pile up with reuse. Capturing the
    // relay and not the cell avoids a cycle, since the cell owns the recognizer.
    auto taps = imageTaps_;
    tapGestureRecognizer =
        std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
    imageView->addGestureRecognizer(tapGestureRecognizer);
}

MarketsPlaySponsorTopCell::~MarketsPlaySponsorTopCell() = default;

void MarketsPlaySponsorTopCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    imageView->prepareForReuse();
    // Ends the subscriptions to the image and the back button, so a tap on the reused cell can't
    // open the previous sponsor's link.
    disposeBag = rx::DisposeBag();
}

void MarketsPlaySponsorTopCell::configure(const MarketsPlaySponsorTopCellViewModel& model) {
    if (!model.imageViewModel) {
        imageView->image = ui::Image::named(model.defaultImageName);
    } else {
        imageView->fetch(*model.imageViewModel, pictoran::ImageDownloader::shared());
        // Logged with each `configure` that has a picture, so configuring the cell again logs the
        // view again.
        logSponsorTag(model.viewAnalyticsTag);
    }
    // Copied out because the closure runs at a later tap, when the reference to the model may no
    // longer be valid.
    const auto target = model.targetURL;
    const auto tag = model.tapAnalyticsTag;
    disposeBag.insert(imageTaps_.asObservable().subscribe([target, tag](const rx::Void&) {
        // Without a target nothing opens, but the tap's tag is still passed on for logging.
        if (target) ui::Application::shared().open(*target);
        logSponsorTag(tag);
    }));
    backButton->setHidden(model.isBackButtonHidden);
    auto relay = model.actionRelay;
    disposeBag.insert(
        ui::reactive::tap(backButton).subscribe([relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::goBack); }));
}

namespace {

// Wraps one notice as a section with a single row.
MarketsPlayHubSection marketsHubInfoSection(const char* text) {
    MarketsPlayHubCellType cell;
    cell.kind = MarketsPlayHubCellType::Kind::info;
    cell.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>(text);
    return {MarketsPlayHubSectionKind::info, {cell}};
}

} // namespace

// The order is fixed: header, state card, notice, then the kind's own sections. `kindSections` and
// `stateRow` may be empty functions, in which case the result has at most the first three.
std::vector<MarketsPlayHubSection> marketsPlayHubSections(
    const MarketsPlayItem& item, const MarketsPlayHubSectionsContext& context, bool isPhone,
    const std::function<std::vector<MarketsPlayHubSection>()>& kindSections,
    const std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)>& stateRow) {
    std::vector<MarketsPlayHubSection> sections;
    // Only an admin can count as being of another division. For an item of division 1, an admin of
    // division 2 gets true, while a user who isn't an admin gets false whatever their division;
    // without a repository it is false as well.
    const bool otherDivision =
        context.userRepository && context.userRepository->isAdmin() && context.userRepository->userDivision() != item.division;
    // Other idioms get no header section, so the state card comes first there.
    if (isPhone) {
        std::optional<SectionSponsorItem> sponsor;
        // Without a use case `sponsor` stays empty, and the header is still added with its default
        // image.
        if (context.sponsorUseCase)
            sponsor =
                context.sponsorUseCase->execute(SectionSponsor::Section::smartAuctionMarket, SectionSponsor::SubSection::main);
        MarketsPlayHubCellType cell;
        cell.kind = MarketsPlayHubCellType::Kind::sponsorTop;
        cell.sponsorTop =
            std::make_shared<const MarketsPlaySponsorTopCellViewModel>(sponsor, context.actionRelay, "markets_nav_bar_image");
        sections.push_back({MarketsPlayHubSectionKind::header, {cell}});
    }
    // Read once, so that the card, the notices and the kind's sections all go by the same value.
    const auto state = item.state();
    const bool isVelandra = context.leagueRepository && context.leagueRepository->leagueType() == LeagueType::velandra;
    MarketsPlayHubCellType card;
    // A kind with its own card supplies the whole row, tag included, and has to deal with the
    // state and the division itself.
    if (stateRow) {
        card = stateRow(state, otherDivision);
    } else {
        card.kind = MarketsPlayHubCellType::Kind::hubState;
        card.hubState = std::make_shared<const MarketsPlayGenericHubStateCellViewModel>(item, state, otherDivision, isVelandra,
                                                                                        context.actionRelay);
    }
    // The section is marked `hubState` even for a kind's own card, so the layout treats both cards
    // alike.
    sections.push_back({MarketsPlayHubSectionKind::hubState, {card}});
    if (otherDivision) {
        sections.push_back(marketsHubInfoSection("Non puoi partecipare al mercato di un'altra divisione"));
        // Returns before the state is looked at: a paused market of another division shows the
        // division notice only.
        return sections;
    }
    // States other than paused and closed add no notice.
    if (state == MarketsPlayGenericState::paused) sections.push_back(marketsHubInfoSection("Il mercato è in pausa"));
    else if (state == MarketsPlayGenericState::closed) sections.push_back(marketsHubInfoSection("Il mercato è chiuso"));
    // The function is called only while the market is running and the user may take part, so a
    // kind needn't check either again before building its rows.
    if (state == MarketsPlayGenericState::running && kindSections)
        for (auto& section : kindSections()) sections.push_back(std::move(section));
    return sections;
}

// The item and its group get the same size, so each row holds one cell across the full width.
ui::LayoutSection MarketsPlayHubLayoutProvider::fullWidthSection(ui::LayoutDimension height) {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), height};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    return section;
}

ui::LayoutSection MarketsPlayHubLayoutProvider::headerSection() const {
    // A fixed height, so the header doesn't change size when a downloaded picture replaces the
    // default one.
    return fullWidthSection(ui::LayoutDimension::absolute(220));
}

ui::LayoutSection MarketsPlayHubLayoutProvider::hubStateSection() const {
    auto section = fullWidthSection(ui::LayoutDimension::estimated(128));
    // The negative top inset draws the card up over the section before it: on a phone it starts at
    // 200 of the header's 220. The 20 equals the card's corner radius, so the picture shows behind
    // the rounded corners.
    section.contentInsets = {-20, 0, 0, 0};
    return section;
}

ui::LayoutSection MarketsPlayHubLayoutProvider::infoSection() const {
    // The 200 is only a first estimate, and the cell's constraints give the real height, so
    // notices of different lengths can share this section.
    return fullWidthSection(ui::LayoutDimension::estimated(200));
}

} // namespace drovo
