/*
 * Builds the views the bid screens share and connects them to the entry view model. The build
 * methods create the views and remember them as weak outlets, while the view tree owns them. The
 * show and bind methods lock those outlets later and skip a part that a screen left out. Building
 * therefore has to come before binding, since an outlet that is still empty is passed over without
 * a sign. Model streams flow into the views through bindEntry, and taps flow back through
 * bindInputs.
 */
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Needs buildHeader to have run. A header built without figures has no such labels, so their
// captions and values are simply skipped here.
void MarketsPlayBidScreenHeaderOutlets::showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const {
    if (auto l = playerNameLabel.lock()) l->setText(header.playerName);
    if (auto l = teamNameLabel.lock()) l->setText(header.teamName);
    if (auto image = playerImageView.lock()) image->fetchImage(header.playerImageURL, pictoran::ImageDownloader::shared());
    showRoleBadges(header.roles);
    if (auto l = gamesPlayedDescriptionLabel.lock()) l->setText("PGv");
    if (auto l = averageFantasyGradeDescriptionLabel.lock()) l->setText("FM");
    if (auto l = xevpDescriptionLabel.lock()) l->setText("XEVp");
    if (auto l = gamesPlayedLabel.lock()) l->setText(header.gamesPlayed);
    if (auto l = averageFantasyGradeLabel.lock()) l->setText(header.averageFantasyMark);
    if (auto l = xevpLabel.lock()) l->setText(header.xevp);
}

namespace {

template <class V>
std::shared_ptr<V> bidHeaderOutlet(std::weak_ptr<V>& outlet, const std::string& owner, const std::string& name) {
    auto view = std::make_shared<V>();
    view->accessibilityIdentifier = owner + "." + name;
    // The outlet is weak, so the caller must put the returned view into a tree before letting go
    // of it, or the outlet is empty again. The identifier joins both names: owner "Screen" and
    // name "teamNameLabel" give "Screen.teamNameLabel".
    outlet = view;
    return view;
}

} // namespace

std::shared_ptr<ui::View> MarketsPlayBidScreenHeaderOutlets::buildHeader(const std::string& owner,
                                                                         const std::shared_ptr<MarketsPlayUnderView>& under,
                                                                         bool figures) {
    auto photo = bidHeaderOutlet(playerImageView, owner, "playerImageView");
    layout::fixSize(*photo, 80, 80);
    layout::Views chips = buildRoleChips(owner);
    // A null badge means the screen has none; the row then holds the role chips alone.
    if (under) {
        markets_layout::fitUnderBadge(under);
        chips.push_back(under);
    }
    auto roles = layout::row(4, chips);
    // Each chip as high as its text: the hidden ones (a second or third role,
    // the under-age badge) take no part in the row's height.
    roles->alignment = ui::StackView::Alignment::center;
    auto name = bidHeaderOutlet(playerNameLabel, owner, "playerNameLabel");
    auto team = bidHeaderOutlet(teamNameLabel, owner, "teamNameLabel");
    // The two labels have different classes, so both are cast to their common base to share one
    // loop. Zero lines means no limit: a long name wraps, given the width caps set at the end.
    for (ui::Label* label : {static_cast<ui::Label*>(name.get()), static_cast<ui::Label*>(team.get())}) {
        label->textAlignment = ui::TextAlignment::center;
        label->numberOfLines = 0;
    }
    auto column = layout::column(8, {photo, roles, name, team});
    // Centred children keep their own width instead of stretching to the column, which is why
    // widths are set by hand further down.
    column->alignment = ui::StackView::Alignment::center;
    if (figures) {
        // Builds one figure, the value above its caption, and fills both outlets. The base
        // "gamesPlayed" names them "gamesPlayedLabel" and "gamesPlayedDescriptionLabel".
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
        // Gives the equal split a width to divide, since the centred column would leave the row at
        // its content's width. It is activated after the row is added, because a constraint needs
        // both views in one tree.
        layout::activate({layout::widthAs(*row, *column)});
    }
    // A cap and not a fixed width: a short name stays as narrow as its text and centred, a long
    // one stops at the column's edge and wraps.
    layout::activate(
        {layout::atMost(name->widthAnchor(), column->widthAnchor()), layout::atMost(team->widthAnchor(), column->widthAnchor())});
    return column;
}

// The type name serves twice: as the base controller's class name and as the prefix of the confirm
// button's identifier in buildFrame.
MarketsPlayKindBidScreenController::MarketsPlayKindBidScreenController(const char* typeName,
                                                                       std::shared_ptr<MarketsPlayKindBidEntryViewModel> entry,
                                                                       std::string buttonTitle, bool showsNavigationBar)
    : BaseXIBController(ClassName(typeName)),
      screenTypeName(typeName),
      entryViewModel(std::move(entry)),
      buttonTitle_(std::move(buttonTitle)),
      showsNavigationBar_(showsNavigationBar) {}

MarketsPlayKindBidScreenController::~MarketsPlayKindBidScreenController() = default;

void MarketsPlayKindBidScreenController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The button outlet is set by buildFrame, so the title arrives only if the frame exists once
    // the base class's viewDidLoad has returned.
    if (auto b = button.lock()) b->setTitle(buttonTitle_);
    marketsPlayBidScreenPrepareScroll(scrollView);
    observeKeyboardNotifications();
}

void MarketsPlayKindBidScreenController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Set at each appearance and not once at load, because the bar belongs to the navigation
    // controller, and another screen on the stack may have changed it in between.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(!showsNavigationBar_, animated);
}

void MarketsPlayKindBidScreenController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

void MarketsPlayKindBidScreenController::keyboardWillHide(double duration) {
    // A height of 0 undoes what keyboardWillShow set, through the same helper and over the
    // duration given for hiding.
    marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration);
}

// Call it once, after the views are built and with a view model present. Visibility, the promise
// box and the under badge are read a single time here; the bid blocks, the button's state and the
// overlay follow their streams for as long as the bag lives.
void MarketsPlayKindBidScreenController::bindEntry() {
    const auto& model = *entryViewModel;
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(model.isReleasePromiseViewHidden());
        // Hidden and active are asked separately, so the box can be visible and still take no
        // taps.
        view->setUserInteractionEnabled(model.isReleasePromiseViewActive());
        // There is a model only in a market that takes promises, and only once
        // marketsPlayBindBidEntry has run.
        if (auto promise = model.releasePromiseViewModel()) view->configure(promise);
    }
    if (auto view = autoBidView.lock()) view->setHidden(model.isAutoBidViewHidden());
    std::weak_ptr<MarketsPlayAutoBidView> weakAuto = autoBidView;
    disposeBag.insert(model.autoBidViewModels().drive([weakAuto](const std::shared_ptr<MarketsPlayAutoBidViewModel>& shown) {
        // Null stands for an absent block and is skipped, so the view keeps what it last showed
        // until the next model comes. The weak capture keeps the subscription from holding the
        // view alive.
        if (auto view = weakAuto.lock(); view && shown) view->configure(shown);
    }));
    std::weak_ptr<MarketsPlayBidView> weakBid = bidView;
    disposeBag.insert(model.bidViewModels().drive([weakBid](const std::shared_ptr<MarketsPlayBidViewModel>& shown) {
        if (auto view = weakBid.lock(); view && shown) view->configure(shown);
    }));
    // The button is locked once, at this moment, and not at each change, so it has to exist
    // already.
    disposeBag.insert(model.isButtonEnabled().drive(ui::reactive::enabledBinder(button.lock())));
    // Repeats are dropped before the overlay: true, true, false arrives as true, false, so one
    // request shows it once.
    marketsPlayBindOverlay(model.showActivityIndicator().distinctUntilChanged().asObservable(), disposeBag);
    if (auto badge = underView.lock()) marketsPlayKindBidShowUnder(*badge, model.underViewModel());
}

// The title is set once, while the date text follows its driver; both labels come from
// buildEndDate.
void MarketsPlayKindBidScreenController::showEndDate(const std::string& title, const rx::Driver<std::string>& text) {
    if (auto label = endDateDescriptionLabel.lock()) label->setText(title);
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(text.drive([weakEnd](const std::string& end) {
        if (auto label = weakEnd.lock()) label->setText(end);
    }));
}

void MarketsPlayKindBidScreenController::bindInputs() {
    const auto& model = *entryViewModel;
    if (auto b = button.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(model.buttonTapped()));
    // A screen that did not call buildCloseButton has an empty outlet here and gets no close
    // binding.
    if (auto b = closeButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(model.closeButtonTapped()));
}

MarketsPlayKindBidScreenController::Frame MarketsPlayKindBidScreenController::buildFrame() {
    auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    root->setBackgroundColor(assetColor("background"));
    auto scroll = outlet(*root, "scrollView", scrollView);
    auto confirm = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
    // Set by hand because this button does not go through the outlet helper. Its outlet is weak as
    // well, so the local pointer keeps the button alive until bidScreen has taken it.
    confirm->accessibilityIdentifier = screenTypeName + ".button";
    button = confirm;
    return {root, markets_layout::bidScreen(*root, scroll, confirm)};
}

std::shared_ptr<ui::View> MarketsPlayKindBidScreenController::buildCloseButton(ui::View& root) {
    auto close = outlet(root, "closeButton", closeButton);
    marketsPlayBidScreenCloseButton(*close);
    return layout::atTrailingEdge(close, 32, 32);
}

std::shared_ptr<ui::StackView> MarketsPlayKindBidScreenController::buildEndDate(ui::View& root) {
    auto title = outlet(root, "endDateDescriptionLabel", endDateDescriptionLabel);
    auto end = outlet(root, "endDateLabel", endDateLabel);
    end->textAlignment = ui::TextAlignment::right;
    // The date at its text's width, the title taking the rest of the line.
    end->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
    return layout::row(8, {title, end});
}

// The promise box is made for every market and bindEntry hides it where no promises are taken.
// Without the automatic bid its outlet stays empty, and bindEntry passes over it. The order of the
// list is bid, promise, automatic bid.
std::vector<std::shared_ptr<ui::View>> MarketsPlayKindBidScreenController::buildEntry(ui::View& root, bool withAutoBid) {
    auto bid = outlet(root, "bidView", bidView);
    auto promise = outlet(root, "releasePromiseView", releasePromiseView);
    // As tall as its title over the chosen player's card, the taller of its two looks.
    layout::fixSize(*promise, -1, 100);
    std::vector<std::shared_ptr<ui::View>> blocks{bid, promise};
    if (withAutoBid) blocks.push_back(outlet(root, "autoBidView", autoBidView));
    return blocks;
}

} // namespace drovo
