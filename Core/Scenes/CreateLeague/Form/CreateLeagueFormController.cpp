/*
 * Builds the create-league form in code and wires it to its view model. Values flow both ways:
 * view model drivers set statuses, pick-list items, the header picture and which role rows show,
 * while text edits, chip selections and the proceed tap are passed into the view model's relays.
 * The controls are held through weak pointers filled in by loadView, so loading has to come before
 * configuring or binding; a binding helper that finds no control does nothing. One shared delegate
 * object caps the role counts and answers Return for the text fields. Subscriptions end with the
 * controller's dispose bag.
 */
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormLayout.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Form/FormPickListBinding.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCollectionLayout.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "Core/View/Components/Forms/FormIconTextFieldDelegate.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

using CreateLeagueTextRelay = rx::BehaviorRelay<std::optional<std::string>>;

// Makes one text field ready for the form and returns it to the caller, who must put it in a view
// to keep it alive, since the members hold it only weakly. An empty placeholder key leaves the
// placeholder untouched, which is how the role-count fields are made.
std::shared_ptr<FormIconTextField> makeCreateLeagueField(ui::Identifier::Set identifier, const std::string& placeholder) {
    auto field = std::make_shared<FormIconTextField>();
    // The field's layout content was pinned while the field was being made,
    // when it could not be named yet: those pins name nothing. Now that it is
    // owned, the content is pinned to it: the icon at the start (when there is
    // one), the status at the end, the text between them.
    for (auto pins = field->constraints(); const auto& pin : pins)
        if (!pin->firstItem() || !pin->secondItem()) field->removeConstraint(pin);
    // The inner parts are reached through weak pointers, so each may be null here: text and status
    // are required for the pins below, while icon and spinner are optional.
    auto text = field->textField.lock();
    auto icon = field->iconContainer.lock();
    auto status = field->statusImageContainer.lock();
    auto spinner = field->loadingIndicator.lock();
    for (const auto& sub : field->subviews()) {
        // Only the subview carrying this identifier is the field's layout content; other subviews
        // are passed over.
        if (sub->accessibilityIdentifier != "XIBView" || !text || !status) continue;
        const auto& where = identifier.where;
        // The text starts 44 points in when an icon is showing and 12 when there is none. That
        // choice is made once, here, so showing or hiding the icon later does not move the text.
        // The status keeps a 44 by 44 box at the end, and the text ends where that box begins.
        auto pins = layout::join({
            layout::edgesTo(*sub, *field, {}, layout::edges::all, where),
            layout::edgesTo(*text, *sub, {0, icon && !icon->isHidden() ? 44.0 : 12.0, 0, 0}, layout::edges::leading, where),
            layout::before(*text, *status, 0, where),
            layout::edgesTo(*text, *sub, {}, layout::edges::top | layout::edges::bottom, where),
            layout::edgesTo(*status, *sub, {}, layout::edges::top | layout::edges::trailing, where),
            layout::sizeOf(*status, 44, 44, where),
        });
        // The spinner shares the centre of the status box, so loading and result appear in the
        // same spot.
        if (spinner) {
            const auto centred = layout::centersOn(*spinner, *status, where);
            pins.insert(pins.end(), centred.begin(), centred.end());
        }
        layout::activate({pins});
    }
    // The outer field and the inner text field get different identifiers, so each can be found on
    // its own: "CreateLeague.credits" names the inner one and "CreateLeague.creditsContainer" the
    // outer one. This line has to come first, because the next one moves the identifier away.
    field->accessibilityIdentifier = ui::Identifier::Set(identifier.text + "Container", identifier.where);
    if (auto inner = field->textField.lock()) inner->accessibilityIdentifier = std::move(identifier);
    if (!placeholder.empty()) field->setPlaceHolderText(localizedString(placeholder));
    return field;
}

// The list starts with an empty frame, as its size comes from the constraints of the container it
// is placed in. Its cell class is registered later, in configureFields.
std::shared_ptr<ui::CollectionView> makeCreateLeaguePickList(ui::Identifier::Set identifier) {
    auto list = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<OnboardingFormPickCollectionLayout>());
    list->accessibilityIdentifier = std::move(identifier);
    return list;
}

// Ties a field to a relay in both directions, but unevenly: the relay's value is written to the
// field once, at binding time, and from then on only the field's text goes to the relay. A later
// change made to the relay elsewhere does not show in the field.
void createLeagueBindText(const std::weak_ptr<FormIconTextField>& weak, const CreateLeagueTextRelay& relay, rx::DisposeBag& bag) {
    auto field = weak.lock();
    auto inner = field ? field->textField.lock() : nullptr;
    if (!inner) return;
    // The field starts with the form's value.
    inner->setText(relay.value());
    // The subscription keeps its own copy of the relay and not the field, so it does not prolong
    // the field's life.
    ui::reactive::text(inner).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }).disposed(bag);
}

// Passes the index path of each picked item to the relay. Nothing is selected here, so the initial
// choice has to come from elsewhere.
void createLeagueBindSelection(const std::weak_ptr<ui::CollectionView>& weak, rx::BehaviorRelay<ui::IndexPath> relay,
                               rx::DisposeBag& bag) {
    if (auto list = weak.lock())
        list->itemSelected().subscribe([relay](const ui::IndexPath& path) { relay.accept(path); }).disposed(bag);
}

// Shows a validation status on a field for as long as the bag lives. The field is captured weakly,
// so a status arriving after the field is gone is ignored.
void createLeagueShowStatus(const rx::Driver<FormIconTextField::Status>& status, const std::weak_ptr<FormIconTextField>& weak,
                            rx::DisposeBag& bag) {
    status
        .drive([weak](const FormIconTextField::Status& value) {
            // A status equal to the one showing is dropped, so repeated values do not set the
            // field again.
            auto field = weak.lock();
            if (field && field->status() != value) field->setStatus(value);
        })
        .disposed(bag);
}

} // namespace

// The role-count fields' delegate, the other fields' Return, and the tap
// recogniser's delegate (it never blocks the controls' own taps).
struct CreateLeagueFormController::Delegates : FormIconTextFieldDelegate, ui::GestureRecognizerDelegate {
    // Raw back pointer set in the controller's constructor. The controller owns this object, and
    // the pointer is valid only while the controller lives.
    CreateLeagueFormController* screen = nullptr;

    // The largest count a role field may hold, or -1 for a field that is not a role count. The
    // goalkeeper and Velandra fields are also in rolesTextFields, so they must be tested before
    // the loop, or they would get 25 instead of 15 or 75.
    int maximumFor(const FormIconTextField& field) const {
        if (&field == screen->goalKeeperCountTextField.lock().get()) return 15;
        if (&field == screen->velandraGoalkeeperCountTextField.lock().get()) return 15;
        if (&field == screen->velandraMovementPlayerCountTextField.lock().get()) return 75;
        for (const auto& role : screen->rolesTextFields)
            if (&field == role.lock().get()) return 25;
        return -1;
    }

    // Returning true lets the edit through. When the count is out of range, the limit is written
    // in its place and the edit is refused: typing "80" in the Velandra movement field writes "75"
    // and returns false, so the typed text does not overwrite it.
    std::optional<bool> formTextFieldWithIconShouldChangeTextWith(FormIconTextField& field, const std::string& text) override {
        const int maximum = maximumFor(field);
        if (maximum < 0) return true;
        auto written = clampRoleCount(text, maximum);
        if (!written) return true;
        if (auto inner = field.textField.lock()) {
            inner->setText(*written);
            // The edit itself is refused, so the change event is sent by hand to tell listeners of
            // the text just written.
            inner->sendActions(ui::editingChanged);
        }
        return false;
    }

    std::optional<bool> formTextFieldWithIconShouldReturn(FormIconTextField& field) override {
        // An empty role count refuses Return and keeps the keyboard focus. Other fields may be
        // left empty, since maximumFor gives -1 for them.
        if (maximumFor(field) >= 0 && field.text().empty()) return false;
        field.resignFirstResponder();
        return true;
    }

    std::optional<bool> formTextFieldWithIconShouldClear(FormIconTextField&) override { return true; }

    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
};

// The delegate object is created first and given its back pointer in the body; views do not exist
// yet, so nothing may be configured here.
CreateLeagueFormController::CreateLeagueFormController(std::shared_ptr<CreateLeagueFormViewModel> model)
    : BaseViewController(ClassName("CreateLeagueFormController")),
      viewModel(std::move(model)),
      delegates_(std::make_shared<Delegates>()) {
    delegates_->screen = this;
}

CreateLeagueFormController::~CreateLeagueFormController() = default;

// Both bounds are inclusive. With a maximum of 25, "25" is accepted, "30" gives "25", and a value
// of -3 gives "0". Empty text is accepted so that the user can clear a count before typing a new
// one.
std::optional<std::string> CreateLeagueFormController::clampRoleCount(const std::string& text, int maximum) {
    if (text.empty()) return std::nullopt;
    const auto value = parseDecimalInteger(text, true).value_or(0);
    if (value < 0) return std::string("0");
    if (value > maximum) return std::to_string(maximum);
    return std::nullopt;
}

// Builds the whole view tree with local shared pointers, then stores weak ones in the members.
// Once this returns, the tree is what keeps the controls alive, so a control must be added to it
// to survive.
void CreateLeagueFormController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "CreateLeague.screen";
    // Added before the scroll view, so the gradient lies behind it.
    auto gradient = std::make_shared<GradientView>();
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "CreateLeague.scroll";
    layout::fill(scroll, *root);
    auto header = std::make_shared<ui::ImageView>();
    header->accessibilityIdentifier = "CreateLeague.header";
    // The picture at its own size, in the middle of the band the card leaves free.
    header->contentMode = ui::ContentMode::center;
    scroll->addSubview(header);
    // The white card overlaps the header's bottom and holds the form, one
    // control under the other; the scroll view's content is the card's height.
    auto content = std::make_shared<ui::View>();
    // Added to the scroll view after the header, so the card is drawn over the header's bottom
    // edge.
    content->setBackgroundColor(ui::Color::white());
    scroll->addSubview(content);
    auto form = layout::column(16, {});
    // The card's top overlaps the header's bottom by 20: the form starts below the header.
    layout::fill(form, *content, {36, 16, 16, 16});
    // The header spans 0 to 160 and the card starts at 140. With its top inset of 36 the form
    // begins at 176, which is 16 below the header. Pinning the card to all four scroll edges sets
    // the content size, and giving it the scroll view's width leaves only vertical scrolling.
    layout::activate({
        layout::edgesTo(*header, *scroll, {}, layout::edges::top | layout::edges::leading),
        layout::widthAs(*header, *scroll),
        layout::heightOf(*header, 160),
        layout::edgesTo(*content, *scroll, {140, 0, 0, 0}),
        layout::widthAs(*content, *scroll),
    });

    // Each control under its caption, 4 points apart.
    auto captioned = [&form](const std::string& key, const std::shared_ptr<ui::View>& control) {
        // The label is returned so that a caller can keep it; only the league name's caption is
        // kept.
        auto label = std::make_shared<ui::Label>();
        label->numberOfLines = 0;
        label->setText(localizedString(key));
        form->addArrangedSubview(label);
        form->setCustomSpacing(4, label);
        form->addArrangedSubview(control);
        return label;
    };
    auto leagueName = makeCreateLeagueField("CreateLeague.leagueName", "create_league.league_name_placeholder");
    auto caption = captioned("create_league.league_name", leagueName);
    auto gameType = makeCreateLeaguePickList("CreateLeague.gameType");
    auto equalPlayers = makeCreateLeaguePickList("CreateLeague.equalPlayers");
    auto availability = makeCreateLeaguePickList("CreateLeague.playersAvailability");
    // The column receives the wrapper returned around each list, while the list itself is what the
    // member points to and what gets bound.
    captioned("create_league.game_type", createLeagueEdgeToEdge(gameType, 44));
    captioned("create_league.equal_players", createLeagueEdgeToEdge(equalPlayers, 44));
    captioned("create_league.players_availability", createLeagueEdgeToEdge(availability, 44));

    // All role rows sit inside one view, so the entire block can be hidden at once, separately
    // from the switch between classic and Velandra rows.
    auto roles = std::make_shared<ui::View>();
    roles->accessibilityIdentifier = "CreateLeague.roles";
    form->addArrangedSubview(roles);
    auto stack = layout::column(8, {});
    layout::fill(stack, *roles);
    // A role's caption takes the row's width less its count's field.
    auto roleRow = [&](ui::Identifier::Set identifier, const std::string& captionKey) {
        auto row = std::make_shared<ui::View>();
        auto label = std::make_shared<ui::Label>();
        label->numberOfLines = 0;
        label->setText(localizedString(captionKey));
        row->addSubview(label);
        auto field = makeCreateLeagueField(std::move(identifier), "");
        row->addSubview(field);
        // The caption is centred and its top may not rise above the row's, so a long caption makes
        // the row grow: one 70 points high gives a row of at least 70. A short caption leaves it
        // at the 52 minimum, around a 44-point field.
        layout::activate({
            layout::edgesTo(*label, *row, {}, layout::edges::leading | layout::edges::centerY),
            layout::before(*label, *field, 16),
            layout::atLeast(label->topAnchor(), row->topAnchor()),
            layout::edgesTo(*field, *row, {}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*field, 100, 44),
            layout::atLeast(row->heightAnchor(), 52),
        });
        // No taller than it needs: with some rows hidden the rest keep their height.
        layout::activate({layout::heightOf(*row, 52, ui::LayoutPriority::defaultLow)});
        stack->addArrangedSubview(row);
        return std::make_pair(row, field);
    };
    // The rows of both game kinds are built up front and stay in the stack; setVelandraRolesHidden
    // decides which group shows.
    auto [goalkeeperRow, goalkeepers] = roleRow("CreateLeague.goalkeepers", "create_league.goalkeepers");
    auto [defenderRow, defenders] = roleRow("CreateLeague.defenders", "create_league.defenders");
    auto [midfielderRow, midfielders] = roleRow("CreateLeague.midfielders", "create_league.midfielders");
    auto [strikerRow, strikers] = roleRow("CreateLeague.strikers", "create_league.strikers");
    auto [velandraGoalkeeperRow, velandraGoalkeepers] =
        roleRow("CreateLeague.velandraGoalkeepers", "create_league.velandra_goalkeepers");
    auto [velandraMovementRow, velandraMovement] = roleRow("CreateLeague.velandraMovement", "create_league.velandra_movement");

    auto credits = makeCreateLeagueField("CreateLeague.credits", "create_league.credits_placeholder");
    captioned("create_league.credits", credits);
    auto team = makeCreateLeagueField("CreateLeague.teamName", "create_league.team_name_placeholder");
    captioned("create_league.team_name", team);
    auto coach = makeCreateLeagueField("CreateLeague.coachName", "create_league.coach_name_placeholder");
    captioned("create_league.coach_name", coach);
    for (const auto& field : {leagueName, credits, team, coach}) createLeagueFixedHeight(field, 44);
    auto proceed = std::make_shared<ui::Button>();
    proceed->accessibilityIdentifier = "CreateLeague.proceed";
    proceed->setTitle(localizedString("create_league.proceed"));
    proceed->setTitleColor(ui::Color::white());
    proceed->setBackgroundColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
    proceed->layer().cornerRadius = 8;
    form->addArrangedSubview(proceed);
    createLeagueFixedHeight(proceed, 48);

    gradientView = gradient;
    scrollView = scroll;
    headerImageView = header;
    contentContainerView = content;
    leagueNameLabel = caption;
    leagueNameTextField = leagueName;
    gameTypeCollectionView = gameType;
    equalPlayersTypeCollectionView = equalPlayers;
    playersAvailabilityCollectionView = availability;
    rolesView = roles;
    rolesStackView = stack;
    goalKeeperCountTextField = goalkeepers;
    defenderCountTextField = defenders;
    midfielderCountTextField = midfielders;
    strikerCountTextField = strikers;
    velandraGoalkeeperCountTextField = velandraGoalkeepers;
    velandraMovementPlayerCountTextField = velandraMovement;
    // Rows are grouped by game kind because they are hidden by group. The fields go in one list
    // because they share their setup and delegate; a new role field must be added to
    // rolesTextFields to get a cap, and its row to one of the two groups.
    classicRoleViews = {goalkeeperRow, defenderRow, midfielderRow, strikerRow};
    velandraRoleViews = {velandraGoalkeeperRow, velandraMovementRow};
    rolesTextFields = {goalkeepers, defenders, midfielders, strikers, velandraGoalkeepers, velandraMovement};
    initialCreditsTextField = credits;
    teamNameTextField = team;
    coachNameTextField = coach;
    proceedButton = proceed;
    // Captures the controller by raw pointer, so the recogniser must not fire after the controller
    // is gone.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { dismissKeyboard(); });
    // Lets touches still reach the control under the finger, so a tap on a chip or on proceed both
    // ends editing and does its own work.
    tapGestureRecognizer->cancelsTouchesInView = false;
    root->addGestureRecognizer(tapGestureRecognizer);
    setView(root);
}

// Starts with the classic rows showing, so the two groups are never seen together before the view
// model has given its choice.
void CreateLeagueFormController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    configureFields();
    observeKeyboardNotifications();
    setVelandraRolesHidden(true);
    tapGestureRecognizer->delegate = delegates_;
}

// Rounds only the card's top corners, and does so again after each layout pass so that the
// rounding follows the card's current size.
void CreateLeagueFormController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (auto content = contentContainerView.lock()) roundCorners(*content, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

// Registers the cell class, which a list needs before it can dequeue a cell under that name, then
// sets up keyboards and delegates.
void CreateLeagueFormController::configureFields() {
    for (const auto& weak : {gameTypeCollectionView, equalPlayersTypeCollectionView, playersAvailabilityCollectionView})
        if (auto list = weak.lock()) list->registerClass<OnboardingFormPickCell>(OnboardingFormPickCell::typeName);
    if (auto credits = initialCreditsTextField.lock())
        if (auto inner = credits->textField.lock()) inner->keyboardType = ui::KeyboardType::numberPad;
    // The number pad only limits which keys are offered; the range is enforced by the delegate set
    // here.
    for (const auto& weak : rolesTextFields) {
        auto field = weak.lock();
        if (!field) continue;
        if (auto inner = field->textField.lock()) {
            inner->keyboardType = ui::KeyboardType::numberPad;
            inner->textAlignment = ui::TextAlignment::center;
        }
        field->delegate = delegates_;
    }
    // The same delegate serves the remaining fields. They are not in rolesTextFields, so their
    // edits pass uncapped, credits included, and Return closes the keyboard.
    for (const auto& weak : {leagueNameTextField, initialCreditsTextField, teamNameTextField, coachNameTextField})
        if (auto field = weak.lock()) field->delegate = delegates_;
}

// The two groups are always opposites: true shows the four classic rows, false the two Velandra
// rows. Laying out the stack at once settles the rows' new positions without waiting for the next
// pass.
void CreateLeagueFormController::setVelandraRolesHidden(bool hidden) {
    for (const auto& weak : velandraRoleViews)
        if (auto row = weak.lock()) row->setHidden(hidden);
    for (const auto& weak : classicRoleViews)
        if (auto row = weak.lock()) row->setHidden(!hidden);
    if (auto stack = rolesStackView.lock()) stack->layoutIfNeeded();
}

// Uses the view only if it is already loaded, so a call made early does not trigger loading.
// Passing true ends editing even where a field would refuse to give up focus.
void CreateLeagueFormController::dismissKeyboard() {
    if (auto root = viewIfLoaded()) root->endEditing(true);
}

// Connects everything the view model shows on screen. Closures over single views capture them
// weakly, so a late value finds nothing to change.
void CreateLeagueFormController::bindOutputs() {
    bindFormPickList(viewModel->gameTypeData(), gameTypeCollectionView, disposeBag);
    bindFormPickList(viewModel->equalPlayersTypeData(), equalPlayersTypeCollectionView, disposeBag);
    bindFormPickList(viewModel->playerAvailabilityTypeData(), playersAvailabilityCollectionView, disposeBag);
    std::weak_ptr<ui::View> roles = rolesView;
    viewModel->rolesViewHidden()
        .drive([roles](const bool& hidden) {
            auto block = roles.lock();
            // A repeated value is skipped, so the 0.4-second cross-fade runs only when the block's
            // visibility really changes.
            if (!block || block->isHidden() == hidden) return;
            ui::View::transition(block, 0.4, ui::transitionCrossDissolve, [block, hidden] { block->setHidden(hidden); });
        })
        .disposed(disposeBag);
    // This closure holds the controller by raw pointer, so the subscription must stay in the
    // controller's own bag and not outlive it.
    auto* screen = this;
    viewModel->velandraRolesHidden()
        .drive([screen](const bool& hidden) { screen->setVelandraRolesHidden(hidden); })
        .disposed(disposeBag);
    createLeagueShowStatus(viewModel->leagueNameStatus(), leagueNameTextField, disposeBag);
    createLeagueShowStatus(viewModel->creditsStatus(), initialCreditsTextField, disposeBag);
    std::weak_ptr<ui::ImageView> header = headerImageView;
    viewModel->headerImage()
        .drive([header](const std::string& name) {
            if (auto image = header.lock()) image->image = ui::Image::named(name);
        })
        .disposed(disposeBag);
}

// Connects user input to the view model's relays. Each text binding also fills its field with the
// relay's present value, so the view model's defaults appear in the form at this point.
void CreateLeagueFormController::bindInputs() {
    createLeagueBindSelection(gameTypeCollectionView, viewModel->gameTypeSelected(), disposeBag);
    createLeagueBindSelection(equalPlayersTypeCollectionView, viewModel->equalPlayerTypeSelected(), disposeBag);
    createLeagueBindSelection(playersAvailabilityCollectionView, viewModel->playerAvailabilityTypeSelected(), disposeBag);
    createLeagueBindText(leagueNameTextField, viewModel->leagueNameText(), disposeBag);
    createLeagueBindText(initialCreditsTextField, viewModel->creditsText(), disposeBag);
    // Hidden role fields are bound as well, so the counts of both game kinds remain in their
    // relays whichever group is showing.
    createLeagueBindText(goalKeeperCountTextField, viewModel->goalKeeperText(), disposeBag);
    createLeagueBindText(defenderCountTextField, viewModel->defendersText(), disposeBag);
    createLeagueBindText(midfielderCountTextField, viewModel->midfieldersText(), disposeBag);
    createLeagueBindText(strikerCountTextField, viewModel->strikersText(), disposeBag);
    createLeagueBindText(velandraGoalkeeperCountTextField, viewModel->velandraGoalkeepersText(), disposeBag);
    createLeagueBindText(velandraMovementPlayerCountTextField, viewModel->velandraMovementText(), disposeBag);
    createLeagueBindText(coachNameTextField, viewModel->coachNameText(), disposeBag);
    createLeagueBindText(teamNameTextField, viewModel->teamNameText(), disposeBag);
    if (auto proceed = proceedButton.lock()) {
        // The closure holds the relay and not the controller. The tap is forwarded as it is, with
        // no check of the form here.
        auto relay = viewModel->proceedButtonPressed();
        ui::reactive::tap(proceed).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(disposeBag);
    }
}

// The inset is set, not added to, so a second call with another height replaces the first: 260
// followed by 300 gives 300. The scroll view is captured weakly, in case it goes before the
// animation block runs.
void CreateLeagueFormController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak, frame] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = frame.size.height;
    });
}

// Returns the inset to 0, the value the form has without a keyboard, over the given duration.
void CreateLeagueFormController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = 0;
    });
}

} // namespace drovo
