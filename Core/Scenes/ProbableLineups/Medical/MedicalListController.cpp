/*
 * Lays out and drives the medical list: a sponsor header, a board of three stacked images, three
 * filter buttons and a table of players. `setupLayout` must have built the views before the
 * bindings touch them. `bindOutputs` carries rows, button colours, loading, errors and the empty
 * state from the view model to the views, while `bindInputs` sends filter taps, row selection and
 * the back button the other way. A filter tap does not recolour its button directly: it changes
 * the view model's filter, and colours arrive through `buttonsViewModel`.
 */
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// The device's idiom, from its window: the screen is laid out before its view
// is in the window, and out of it a view's traits are a phone's.
bool isPad(const ui::ViewController&) {
    // Without a key window the answer is false, so the phone's layout and pictures are used.
    auto window = ui::Application::shared().keyWindow();
    return window && window->windowTraits().userInterfaceIdiom == ui::UserInterfaceIdiom::pad;
}

std::shared_ptr<ui::Button> makeFilterButton(const std::string& title, ui::Identifier::Set identifier) {
    auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 110, 40});
    button->accessibilityIdentifier = std::move(identifier);
    // Half the 40-point height, which rounds the ends into a pill. `setupLayout` holds the button
    // row at 40 points too; a change of height there needs a new radius here.
    button->layer().cornerRadius = 20;
    button->setClipsToBounds(true);
    // The attributes set only the font and leave the colour to `setTitleColor`, which
    // `applyButtonsViewModel` calls again for each new look.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(12, ui::FontWeight::medium);
    button->setAttributedTitle(ui::AttributedString(title, attributes));
    // The filled configuration's insets: the title whole, 16 points from each side.
    button->contentEdgeInsets = {0, 16, 0, 16};
    button->setTitleColor(ui::Color::white());
    return button;
}

// Only web addresses leave the application from the sponsor's header.
bool isWebLink(const fnd::URL& url) {
    // A URL with no scheme is refused as well, since the empty optional already makes the result
    // false.
    const auto scheme = url.scheme();
    return scheme && (*scheme == "http" || *scheme == "https");
}

} // namespace

// ---- the badges of a row

MedicalPlayerView::MedicalPlayerView(ui::Rect frame) : ui::View(frame) {
    // The picture starts at x 8 so that the first badge, at x 0, sticks out to its left. It covers
    // y 0 to 46, and the badges y 36 to 54, so they overlap its lowest 10 points.
    playerImageContainer = std::make_shared<ui::View>(ui::Rect{8, 0, 46, 46});
    playerImageContainer->accessibilityIdentifier = "MedicalPlayerView.playerImageContainer";
    playerImageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 46, 46});
    playerImageView->accessibilityIdentifier = "MedicalPlayerView.playerImageView";
    playerImageContainer->addSubview(playerImageView);
    addSubview(playerImageContainer);
    // Takes the container and label members by reference and fills them, so one lambda builds the
    // three badges. The name goes into the identifiers: "first" gives
    // `MedicalPlayerView.firstRoleContainer` and `MedicalPlayerView.firstRoleLabel`.
    auto badge = [&](std::shared_ptr<ui::View>& container, std::shared_ptr<ui::Label>& label, const std::string& name, double x) {
        container = std::make_shared<ui::View>(ui::Rect{x, 36, 18, 18});
        container->accessibilityIdentifier = "MedicalPlayerView." + name + "RoleContainer";
        label = std::make_shared<ui::Label>(ui::Rect{0, 0, 18, 18});
        label->accessibilityIdentifier = "MedicalPlayerView." + name + "RoleLabel";
        label->textColor = ui::Color::white();
        // One to three letters ("P", "Cc", "Por") whole and centred in the square, as the other role badges.
        label->font = ui::Font::named("Lato-Black", 10).value_or(ui::Font::system(10, ui::FontWeight::black));
        label->textAlignment = ui::TextAlignment::center;
        label->adjustsFontSizeToFitWidth = true;
        // Text too wide for the 18-point square may shrink from 10 points down to 7.
        label->minimumScaleFactor = 0.7;
        container->addSubview(label);
        addSubview(container);
    };
    // Badges 18 points wide placed 20 apart leave gaps of 2: they cover x 0 to 18, 20 to 38 and 40
    // to 58. The positions are fixed, so a hidden badge leaves its place empty.
    badge(firstRoleContainer, firstRoleLabel, "first", 0);
    badge(secondRoleContainer, secondRoleLabel, "second", 20);
    badge(thirdRoleContainer, thirdRoleLabel, "third", 40);
}

MedicalPlayerView::~MedicalPlayerView() = default;

// Sets every colour, letter and hidden flag on each call, for hidden badges too, so a reused row
// keeps none of the previous player's. A new property must be set here without a condition for the
// same reason.
void MedicalPlayerView::configure(const MedicalPlayerViewModel& viewModel) {
    playerImageView->fetchImage(viewModel.imageURL, pictoran::ImageDownloader::shared());
    playerImageContainer->setBackgroundColor(viewModel.playerImageContainerColor);
    firstRoleContainer->setHidden(viewModel.isFirstRoleContainerHidden);
    // The badges' letters in an ink their fill carries (white does not read on the goalkeeper's orange).
    firstRoleContainer->setBackgroundColor(viewModel.firstRoleContainerColor);
    firstRoleLabel->textColor = readableInk(viewModel.firstRoleContainerColor);
    firstRoleLabel->setText(viewModel.firstRoleText);
    secondRoleContainer->setHidden(viewModel.isSecondRoleContainerHidden);
    secondRoleContainer->setBackgroundColor(viewModel.secondRoleContainerColor);
    secondRoleLabel->textColor = readableInk(viewModel.secondRoleContainerColor);
    secondRoleLabel->setText(viewModel.secondRoleText);
    thirdRoleContainer->setHidden(viewModel.isThirdRoleContainerHidden);
    thirdRoleContainer->setBackgroundColor(viewModel.thirdRoleContainerColor);
    thirdRoleLabel->textColor = readableInk(viewModel.thirdRoleContainerColor);
    thirdRoleLabel->setText(viewModel.thirdRoleText);
}

// ---- a row

MedicalListCell::MedicalListCell() {
    // Removes only the highlight; a tapped row is still selected, which `bindInputs` relies on to
    // open the player.
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    setBackgroundColor(ui::Color::clear());
    containerView = std::make_shared<ui::View>();
    containerView->accessibilityIdentifier = "MedicalListCell.containerView";
    containerView->setBackgroundColor(assetColor("surface"));
    // In the content view, which the table fits to size the row.
    auto content = contentView();
    content->addSubview(containerView);
    titleLabel = std::make_shared<TitleMedium>();
    titleLabel->accessibilityIdentifier = "MedicalListCell.titleLabel";
    titleLabel->textColor = assetColor("onSurface");
    titleLabel->numberOfLines = 1;
    // A row taller than its texts (the player's badge) gives the rest to the message.
    titleLabel->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
    messageLabel = std::make_shared<LabelLarge>();
    messageLabel->accessibilityIdentifier = "MedicalListCell.messageLabel";
    messageLabel->textColor = assetColor("onSurface").withAlpha(0.7);
    // Zero lifts the limit on lines, so a long message wraps and makes the row taller, while the
    // title stays on one line.
    messageLabel->numberOfLines = 0;
    messageLabel->textAlignment = ui::TextAlignment::left;
    verticalTitleAndMessageStackView = layout::column(5, {titleLabel, messageLabel});
    containerView->addSubview(verticalTitleAndMessageStackView);
    // The empty frame is only a start: the constraints below give the view 62 by 54 points, enough
    // for badges that end at x 58 and y 54.
    playerView = std::make_shared<MedicalPlayerView>(ui::Rect{});
    playerView->accessibilityIdentifier = "MedicalListCell.playerView";
    containerView->addSubview(playerView);
    // The only sizing of the row: the texts' height, the picture's at least.
    const auto& box = containerView;
    const auto& texts = verticalTitleAndMessageStackView;
    // The picture needs 16 + 54 + 16 = 86 points, the least height of a row. Texts 45 points tall
    // need only 77 with their margins, so the row stays at 86; texts of 80 points bring it to 112.
    layout::activate({
        layout::edgesTo(*box, *content),
        layout::edgesTo(*playerView, *box, {16, 0, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atMost(playerView->bottomAnchor(), box->bottomAnchor(), -16),
        layout::sizeOf(*playerView, 62, 54),
        layout::edgesTo(*texts, *box, {16, 0, 16, 0}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
        layout::after(*texts, *playerView, 2),
    });
}

MedicalListCell::~MedicalListCell() = default;

// Clears the texts and resets the picture before the cell serves another player. The badges keep
// their old look until `configure` overwrites all of it.
void MedicalListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    titleLabel->setText(std::string());
    messageLabel->setText(std::string());
    playerView->playerImageView->prepareForReuse();
}

// ---- the screen

MedicalListController::MedicalListController(std::shared_ptr<MedicalListViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

MedicalListController::~MedicalListController() = default;

void MedicalListController::loadView() { setView(layout::rootView()); }

// Creates the views, adds them to the root and then constrains them, in that order. Each call
// makes new views, so it belongs to loading and must not be repeated to refresh the screen.
void MedicalListController::setupLayout() {
    auto& root = *view();
    const bool pad = isPad(*this);
    // Returns the view with its own type after naming it, so that each member can be created,
    // named and assigned in one expression.
    auto named = [](auto view, const char* identifier) {
        view->accessibilityIdentifier = std::string("MedicalList.") + identifier;
        return view;
    };
    topHeaderImageView = named(std::make_shared<pictoran::DownloadableImageView>(), "topHeaderImageView");
    // This bundled picture stays in place until `loadSponsor` receives another, and for good when
    // there is no sponsor item, no URL or no downloaded image.
    topHeaderImageView->image = ui::Image::named(pad ? "infermeria-header-tablet" : "infermeria-header-mobile");
    // The tap recogniser added in `viewDidLoad` needs the picture to accept touches.
    topHeaderImageView->setUserInteractionEnabled(true);
    titleLabel = named(std::make_shared<LabelLarge>(), "titleLabel");
    titleLabel->setText(localizedString("medical_list.title"));
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->textColor = ui::Color::white();
    backButton = named(std::make_shared<ui::Button>(), "backButton");
    if (auto arrow = ui::Image::named("medical-back-arrow")) backButton->setImage(arrow);
    backButton->accessibilityLabel = "Indietro";
    const ui::Color shade(0, 52 / 255.0, 79 / 255.0);
    // Runs from the solid shade at the top to the same shade at zero alpha, giving the white title
    // a dark ground over the header's picture.
    topGradientView = named(std::make_shared<GradientView>(ui::Rect{}, std::vector<ui::Color>{shade, shade.withAlpha(0)},
                                                           ui::Point{0.5, 0}, ui::Point{0.5, 1}),
                            "topGradientView");
    const double inset = pad ? 30 : 21, tableInset = pad ? 30 : 24;
    topBoardImageView = named(std::make_shared<ui::ImageView>(ui::Image::named("medical-board-top")), "topBoardImageView");
    centerBoardImageView =
        named(std::make_shared<ui::ImageView>(ui::Image::named("medical-board-center")), "centerBoardImageView");
    bottomBoardImageView =
        named(std::make_shared<ui::ImageView>(ui::Image::named("medical-board-bottom")), "bottomBoardImageView");
    for (const auto& board : {topBoardImageView, centerBoardImageView, bottomBoardImageView})
        board->setBackgroundColor(ui::Color::clear());
    // The board's foot at its picture's height: the centre strip stretches between its ends.
    bottomBoardImageView->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
    emptyStateImageView = named(std::make_shared<ui::ImageView>(ui::Image::named("img-block-users")), "emptyStateImageView");
    emptyStateImageView->contentMode = ui::ContentMode::scaleAspectFill;
    // Both parts of the empty state start hidden, so they do not show before `isEmptyStateHidden`
    // gives its first value.
    emptyStateImageView->setHidden(true);
    emptyStateLabel = named(std::make_shared<LabelLarge>(), "emptyStateLabel");
    emptyStateLabel->setText(localizedString("medical_list.emptystatelabel.title"));
    emptyStateLabel->textAlignment = ui::TextAlignment::center;
    emptyStateLabel->setHidden(true);
    unavailableButton =
        makeFilterButton(localizedString("medical_list.unavailablebutton.title"), "MedicalList.unavailableButton");
    indoubtButton = makeFilterButton(localizedString("medical_list.indoubtbutton.title"), "MedicalList.indoubtButton");
    bannedButton = makeFilterButton(localizedString("medical_list.bannedbutton.title"), "MedicalList.bannedButton");
    buttonStack = named(layout::row(8, {unavailableButton, indoubtButton, bannedButton}), "buttonStack");
    // Shares the width according to each button's own size, so a longer title gets more room than
    // a short one.
    buttonStack->distribution = ui::StackView::Distribution::fillProportionally;
    buttonStack->setBackgroundColor(ui::Color::clear());
    scrollView = named(std::make_shared<ui::ScrollView>(), "scrollView");
    scrollView->setBackgroundColor(ui::Color::clear());
    scrollView->showsHorizontalScrollIndicator = false;
    // The stack is tied to the scroll view's edges, which sets the content size, but only its
    // height is tied to the scroll view's own. Buttons wider than the board therefore scroll
    // sideways, and never up or down.
    scrollView->addSubview(buttonStack);
    tableView = named(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain), "tableView");
    tableView->setBackgroundColor(ui::Color::white());
    tableView->showsVerticalScrollIndicator = false;
    // Rows are measured from the constraints set in `MedicalListCell`, so their heights follow the
    // messages.
    tableView->rowHeight = ui::TableView::automaticDimension;
    // Fades from clear white to the table's own white, so rows dissolve at the board's foot. The
    // two colours have to change together.
    bottomGradientView = named(
        std::make_shared<GradientView>(ui::Rect{}, std::vector<ui::Color>{ui::Color::white().withAlpha(0), ui::Color::white()},
                                       ui::Point{0.5, 0}, ui::Point{0.5, 1}),
        "bottomGradientView");
    // The order is the stacking order: the gradient lies over the header, the title and back
    // button over the gradient, the table over the board, its fade over the table, and the empty
    // state on top.
    for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{
             topHeaderImageView, topGradientView, titleLabel, backButton, topBoardImageView, centerBoardImageView,
             bottomBoardImageView, scrollView, tableView, bottomGradientView, emptyStateImageView, emptyStateLabel})
        root.addSubview(v);

    // The other two pieces take their sides from the top one, so placing this one sets the width
    // and position of the whole board.
    const auto& board = topBoardImageView;
    std::vector<ui::LayoutConstraintPtr> constraints;
    // A tablet gets a centred board 400 points wide that may end higher than 20 points above the
    // bottom. A phone gets one 10 points from each side, with its foot held exactly 20 points
    // above the bottom.
    if (pad) {
        constraints = layout::join({layout::edgesTo(*board, root, {}, layout::edges::centerX), layout::widthOf(*board, 400),
                                    layout::atMost(bottomBoardImageView->bottomAnchor(), root.bottomAnchor(), -20)});
        // Down to that limit when nothing holds it shorter: its centre strip
        // alone is a few points tall, and the list inside it would have no
        // room. A step above the strip's own hug, which would else weigh the same.
        auto reach = layout::edgesTo(*bottomBoardImageView, root, {0, 0, 20, 0}, layout::edges::bottom);
        for (auto& c : reach) c->priority = ui::LayoutPriority::defaultLow + 1;
        constraints.insert(constraints.end(), reach.begin(), reach.end());
    } else
        constraints = layout::join({
            layout::edgesTo(*board, root, {0, 10, 0, 10}, layout::edges::sides),
            layout::edgesTo(*bottomBoardImageView, root, {0, 0, 20, 0}, layout::edges::bottom),
        });
    const auto& center = centerBoardImageView;
    // These hold on both devices. From the top, the header takes 264 points and the board's top
    // piece 72, so the centre piece starts at 336; the buttons fill 336 to 376 and the table
    // starts 10 points lower, at 386. It ends 10 points above the foot, so the table takes up
    // whatever height is left.
    for (auto& c : layout::join({
             layout::edgesTo(*topHeaderImageView, root, {}, layout::edges::top | layout::edges::sides),
             layout::heightOf(*topHeaderImageView, 264),
             layout::edgesTo(*topGradientView, root, {}, layout::edges::top | layout::edges::sides),
             layout::edgesTo(*topGradientView, *titleLabel, {0, 0, -10, 0}, layout::edges::bottom),
             layout::safeEdgesTo(*titleLabel, root, {}, layout::edges::top),
             layout::edgesTo(*titleLabel, root, {}, layout::edges::centerX),
             layout::safeEdgesTo(*backButton, root, {}, layout::edges::top),
             layout::edgesTo(*backButton, root, {0, 16, 0, 0}, layout::edges::leading),
             layout::edgesTo(*backButton, *titleLabel, {}, layout::edges::centerY),
             layout::below(*board, *topHeaderImageView),
             layout::heightOf(*board, 72),
             layout::below(*center, *board),
             layout::edgesTo(*center, *board, {}, layout::edges::sides),
             layout::below(*bottomBoardImageView, *center),
             layout::edgesTo(*bottomBoardImageView, *board, {}, layout::edges::sides),
             layout::edgesTo(*scrollView, *center, {0, inset, 0, inset}, layout::edges::top | layout::edges::sides),
             layout::heightOf(*scrollView, 40),
             layout::edgesTo(*buttonStack, *scrollView),
             layout::heightAs(*buttonStack, *scrollView),
             layout::below(*tableView, *buttonStack, 10),
             layout::edgesTo(*tableView, *center, {0, tableInset, 0, tableInset}, layout::edges::sides),
             layout::above(*tableView, *bottomBoardImageView, 10),
             layout::edgesTo(*bottomGradientView, *tableView, {}, layout::edges::sides),
             layout::above(*bottomGradientView, *bottomBoardImageView),
             layout::heightOf(*bottomGradientView, 20),
             layout::edgesTo(*emptyStateImageView, *center, {}, layout::edges::centerX | layout::edges::centerY),
             layout::heightOf(*emptyStateImageView, 90),
             layout::widthOf(*emptyStateImageView, 120),
             layout::edgesTo(*emptyStateLabel, *center, {}, layout::edges::centerX),
             layout::below(*emptyStateLabel, *emptyStateImageView, 10),
         }))
        constraints.push_back(std::move(c));
    // Activated only now, when every view is in the root's tree: a constraint between two views
    // needs a common ancestor.
    layout::activate({constraints});
}

// The layout comes before the base call, so that the views already exist for whatever the base
// class does on loading.
void MedicalListController::viewDidLoad() {
    setupLayout();
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(isPad(*this) ? ui::Color(68 / 255.0, 133 / 255.0, 159 / 255.0)
                                            : ui::Color(34 / 255.0, 157 / 255.0, 172 / 255.0));
    // The name must be the one `bindOutputs` passes to `items`, by which the table finds the
    // cell's class.
    tableView->registerClass<MedicalListCell>(MedicalListCell::typeName);
    loadSponsor();
    // The recogniser belongs to a view this controller owns, so a strong capture would be a cycle
    // that keeps the screen alive. `shared_from_this` also needs a `shared_ptr` owner, which rules
    // out doing this in the constructor.
    std::weak_ptr<MedicalListController> weak = std::static_pointer_cast<MedicalListController>(shared_from_this());
    topHeaderImageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->sponsorImageTapped();
    }));
}

void MedicalListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Repeated at each appearance rather than once on loading, because a screen pushed over this
    // one may have brought the bar back.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MedicalListController::bindOutputs() {
    // The error and loading handlers use only shared presenters and so capture nothing, unlike
    // those below, which reach this screen's views through a weak pointer.
    disposeBag.insert(viewModel->error().drive([](const MedicalListFailure& failure) {
        const auto& error = failure.error;
        const std::string text = errorToastText(error);
        ToastPresenter::shared()->show(text, ToastStyle::error);
    }));
    disposeBag.insert(viewModel->isLoading().drive([](const bool& loading) {
        if (loading) ActivityIndicatorView::shared()->show();
        else ActivityIndicatorView::shared()->hide();
    }));
    std::weak_ptr<MedicalListController> weak = std::static_pointer_cast<MedicalListController>(shared_from_this());
    // The value already means hidden, not empty, so it goes to both views as it is: true hides the
    // picture and its text together.
    disposeBag.insert(viewModel->isEmptyStateHidden().drive([weak](const bool& hidden) {
        auto self = weak.lock();
        if (!self) return;
        self->emptyStateLabel->setHidden(hidden);
        self->emptyStateImageView->setHidden(hidden);
    }));
    disposeBag.insert(viewModel->buttonsViewModel().drive([weak](const MedicalButtonsViewModel& buttons) {
        if (auto self = weak.lock()) self->applyButtonsViewModel(buttons);
    }));
    // Fills what `prepareForReuse` cleared. It captures nothing and uses only the row and cell it
    // is given, so it must set everything that differs between players.
    std::function<void(int, const MedicalListCellViewModel&, MedicalListCell&)> configure =
        [](int, const MedicalListCellViewModel& row, MedicalListCell& cell) {
            cell.titleLabel->setText(row.title);
            cell.messageLabel->setText(row.message);
            cell.playerView->configure(row.medicalPlayerViewModel);
        };
    // Each list the view model emits becomes the table's rows. The binding also knows the model
    // behind each row, which lets `modelSelected` in `bindInputs` return a
    // `MedicalListCellViewModel`.
    ui::reactive::items<MedicalListCell, MedicalListCellViewModel>(viewModel->dataSource().asObservable(), tableView,
                                                                   MedicalListCell::typeName, configure)
        .disposed(disposeBag);
}

void MedicalListController::bindInputs() {
    auto filter = viewModel->selectedFilter();
    // This helper runs only within the method and can capture by reference. The tap handler inside
    // it outlives the method, so it takes the filter and its type by copy.
    auto bindButton = [&](const std::shared_ptr<ui::Button>& button, MedicalFilterType type) {
        disposeBag.insert(ui::reactive::tap(button).subscribe([filter, type](const rx::Void&) { filter.accept(type); }));
    };
    bindButton(unavailableButton, MedicalFilterType::unavailable);
    bindButton(indoubtButton, MedicalFilterType::indoubt);
    bindButton(bannedButton, MedicalFilterType::banned);
    // Captured on its own, so row taps work without holding the controller. It is used unchecked
    // here and in `backButtonTapped`, so the use cases must come with it set, as
    // `makeMedicalListUseCases` does.
    auto navigation = viewModel->useCases()->navigationUseCase;
    // Selection is moved to the main scheduler before it triggers the route, since pushing a
    // screen is main-thread work.
    disposeBag.insert(tableView->modelSelected<MedicalListCellViewModel>()
                          .observeOn(rx::MainScheduler::instance())
                          .subscribe([navigation](const MedicalListCellViewModel& row) {
                              navigation->router.trigger(MedicalRoute::detail(row.medicalPlayerViewModel.id));
                          }));
    // The subscription sits in this controller's bag, so capturing the controller strongly would
    // keep both alive.
    std::weak_ptr<MedicalListController> weak = std::static_pointer_cast<MedicalListController>(shared_from_this());
    disposeBag.insert(ui::reactive::tap(backButton).subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->backButtonTapped();
    }));
}

void MedicalListController::applyButtonsViewModel(const MedicalButtonsViewModel& buttons) {
    // Pairs each button with its own look, so the loops below cannot mix them up. The raw pointers
    // last no longer than this call, during which the members and the argument stay alive.
    const std::pair<ui::Button*, const MedicalButtonViewModel*> pairs[] = {
        {unavailableButton.get(), &buttons.unavailableButtonViewModel},
        {indoubtButton.get(), &buttons.indoubtButtonViewModel},
        {bannedButton.get(), &buttons.bannedButtonViewModel}};
    for (const auto& [button, look] : pairs) button->setBackgroundColor(look->buttonBackgroundColor);
    for (const auto& [button, look] : pairs) button->setTitleColor(look->buttonTitleColor);
    for (const auto& [button, look] : pairs) {
        button->layer().borderColor = look->buttonBorderColor;
        // The width is the same for all three looks, so selection shows in the colours alone.
        button->layer().borderWidth = 1;
    }
}

// Each early return leaves the bundled header as it is. Only the last step, the download, can
// change the picture.
void MedicalListController::loadSponsor() {
    auto sponsor = viewModel->useCases()->sponsorUseCase;
    if (!sponsor) return;
    auto item = sponsor->execute(SectionSponsor::Section::infirmary, SectionSponsor::SubSection::main);
    if (!item) return;
    // Kept before the URL is checked, so an item without a picture still answers taps on the
    // header.
    currentSponsorItem = item;
    auto url = item->imageURL(isPad(*this) ? ui::UserInterfaceIdiom::pad : ui::UserInterfaceIdiom::phone);
    if (!url) return;
    std::weak_ptr<MedicalListController> weak = std::static_pointer_cast<MedicalListController>(shared_from_this());
    // Copied out of the item because the download can finish after the controller is gone, and the
    // log needs the tag even then.
    const auto tag = item->analyticsTag;
    pictoran::ImageDownloader::shared()->fetchImage(*url, [weak, tag](const std::shared_ptr<ui::Image>& image, bool) {
        // The picture changes only if the screen still exists and an image arrived; the log below
        // runs in both cases, with or without an image.
        if (auto self = weak.lock())
            if (image) self->topHeaderImageView->image = image;
        // Logged even when the screen has gone meanwhile.
        logSponsorTag(tag);
    });
}

// Asks the coordinator to pop instead of popping here, so that every move between screens goes
// through `prepareTransition`.
void MedicalListController::backButtonTapped() { viewModel->useCases()->navigationUseCase->router.trigger(MedicalRoute::back); }

void MedicalListController::sponsorImageTapped() {
    // The bundled header leads nowhere: without an item, its tap action or a link in it, the tap
    // ends here.
    if (!currentSponsorItem || !currentSponsorItem->tap || !currentSponsorItem->tap->link) return;
    const auto& link = *currentSponsorItem->tap->link;
    // A link of another kind is neither opened nor logged.
    if (!isWebLink(link)) return;
    ui::Application::shared().open(link);
    // A tap has its own tag, separate from the one `loadSponsor` logs for the picture.
    logSponsorTag(currentSponsorItem->tap->analyticsTag);
}

} // namespace drovo
