/*
 * Builds the open league form in code and connects its controls to the view model. loadView
 * creates the view tree and leaves references to the controls in the members; viewDidLoad then
 * sets up cells, sliders, the date picker and the description view; bindOutputs and bindInputs
 * join the controls to the model's streams. A chosen city or date goes to the model and comes back
 * as the text of its field. The members for the controls are locked before use, since the view
 * tree keeps those alive. The slider bindings skip the starting value, so configureSliders sends
 * the starting day itself.
 */
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormLayout.hpp"

#include <chrono>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Form/FormPickListBinding.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCollectionLayout.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

namespace {

// The same wall-clock moment six calendar months on in the zone (the day
// kept, or the month's last); none outside the calendar's range.
std::optional<fnd::Date> openLeagueSixMonthsAfter(const fnd::Date& date, const fnd::TimeZone& zone) {
    using namespace std::chrono;
    // Works in local seconds, so that the calendar step moves the day the user sees and not the
    // UTC day, which can differ around midnight.
    const double local = date.timeIntervalSince1970() + zone.secondsFromGMT(date);
    if (!std::isfinite(local)) return std::nullopt;
    // Floor and not truncation, so moments before 1970 split correctly too: -1 second is day -1
    // with 86399 seconds of the day, where truncation would give day 0 and a negative rest.
    const auto dayNumber = static_cast<long long>(std::floor(local / 86400));
    const double secondsOfDay = local - static_cast<double>(dayNumber) * 86400;
    year_month_day ymd{sys_days{days{dayNumber}}};
    auto moved = ymd.year() / ymd.month() / ymd.day() + months{6};
    // Adding months keeps the day number even where the month lacks it. 31 August 2024 becomes 31
    // February 2025, which is not ok, and is replaced by 28 February 2025.
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    // Month and last day are valid by now, so only a year outside what the calendar type can hold
    // still fails.
    if (!moved.ok()) return std::nullopt;
    const double movedLocal =
        static_cast<double>(sys_days{year_month_day{moved}}.time_since_epoch().count()) * 86400 + secondsOfDay;
    // The offset is looked up again at the new moment, as six months on it may be another one.
    // 10:00 at two hours ahead is 08:00 UTC; in a winter at one hour ahead, 10:00 has to become
    // 09:00 UTC for the clock time to stay the same.
    const auto guess = fnd::Date::fromTimeIntervalSince1970(movedLocal);
    return fnd::Date::fromTimeIntervalSince1970(movedLocal - zone.secondsFromGMT(guess));
}

std::shared_ptr<ui::Label> makeOpenLeagueLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

// The picture of a field's button in the form's blue: the named image, or
// the system symbol where the catalogue has none.
ui::ImagePtr openLeagueButtonImage(const std::string& name, const std::string& symbol) {
    // With neither an image nor a symbol the result is null and the button stays without a
    // picture; the check below also keeps tinted from being handed a null image.
    auto image = ui::Image::named(name);
    if (!image) image = ui::Image::systemNamed(symbol);
    return image ? tinted(*image, ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0)) : nullptr;
}

std::shared_ptr<ui::View> makeOpenLeagueDoneToolbar(const std::function<void()>& action) {
    return keyboardBar(localizedString("general.filter_done"), ui::BarButtonItem::Style::plain, action);
}

// The label is held weakly, so a subscription that outlives the view neither keeps it alive nor
// writes to a dead one.
void openLeagueBindLabel(const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& target, rx::DisposeBag& bag) {
    source
        .subscribe([target](const std::string& text) {
            if (auto label = target.lock()) label->setText(text);
        })
        .disposed(bag);
}

} // namespace

// The description view's placeholder and length, and the place field that
// opens the map instead of taking the keyboard.
struct CreateOpenLeagueFormController::Delegates : ui::TextViewDelegate, ui::TextFieldDelegate {
    // Weak, as the controller owns both this object and the model; the methods lock it and leave
    // the model's part out when it is gone.
    std::weak_ptr<CreateOpenLeagueFormViewModel> model;

    // The text colour is the mark of the placeholder, not the text, so a user who types the very
    // words of the placeholder keeps them. Text and colour must therefore be changed together.
    static bool showsPlaceholder(const ui::TextView& view) {
        return view.textColor && *view.textColor == CreateOpenLeagueFormController::placeholderColor();
    }

    // Sends no description while the placeholder is showing, and the view's text otherwise. It
    // goes by the model's flag, so the flag has to be right before this is called.
    void publish(ui::TextView& view) {
        auto shown = model.lock();
        if (!shown) return;
        const bool placeholder = shown->textViewIsShowingPlaceHolder().value();
        shown->description().accept(placeholder ? std::nullopt : std::optional<std::string>(view.text()));
    }

    void textViewDidBeginEditing(ui::TextView& view) override {
        // The flag falls before the text is emptied and published. A first tap into the view thus
        // sends an empty string, no longer a missing description.
        if (auto shown = model.lock()) shown->textViewIsShowingPlaceHolder().accept(false);
        if (showsPlaceholder(view)) {
            view.setText("");
            view.textColor = ui::Color::black();
        }
        publish(view);
    }

    void textViewDidEndEditing(ui::TextView& view) override {
        // Emptiness is read before the placeholder is written, because afterwards the view is
        // never empty. The flag also goes up before publish, or the placeholder's words would be
        // sent as the league's description.
        const bool empty = view.text().empty();
        if (auto shown = model.lock()) shown->textViewIsShowingPlaceHolder().accept(empty);
        if (empty) {
            view.setText(localizedString("create_open_league.description_placeholder"));
            view.textColor = CreateOpenLeagueFormController::placeholderColor();
        }
        publish(view);
    }

    bool shouldChangeText(ui::TextView& view, ui::TextRange range, const std::string& replacement) override {
        const auto& current = view.text();
        // The length is compared with what is left after location, and not as location plus
        // length, which could overflow and let a bad range through to replace.
        if (range.location > current.size() || range.length > current.size() - range.location) return false;
        std::string proposed = current;
        proposed.replace(range.location, range.length, replacement);
        // Counts characters as UTF-8 code points by leaving out the continuation bytes, those
        // whose top two bits are 10. The letter è is the bytes C3 A8: C3 counts, A8 does not, so
        // it uses one place of the limit.
        std::size_t count = 0;
        for (unsigned char c : proposed)
            if ((c & 0xC0) != 0x80) ++count;
        // The edit is judged by the text it would produce: a paste that goes over the limit is
        // refused whole, not cut to fit, while a text exactly at the limit passes.
        return count <= CreateOpenLeagueFormController::maximumDescriptionLength;
    }

    void textViewDidChange(ui::TextView& view) override { publish(view); }

    // Answering false keeps the keyboard away, so the tap only reaches the model. This holds for
    // any field given this delegate, which is why the date field, whose picker needs editing to
    // begin, doesn't get it.
    bool textFieldShouldBeginEditing(ui::TextField&) override {
        if (auto shown = model.lock()) shown->locationTapped().accept(rx::Void{});
        return false;
    }
};

// The date picker and the delegates are created here and owned by the controller, as neither is a
// subview of the form.
CreateOpenLeagueFormController::CreateOpenLeagueFormController(std::shared_ptr<CreateOpenLeagueFormViewModel> model)
    : BaseViewController(ClassName("CreateOpenLeagueFormController")),
      datePicker(std::make_shared<ui::DatePicker>()),
      viewModel(std::move(model)),
      delegates_(std::make_shared<Delegates>()) {
    delegates_->model = viewModel;
}

CreateOpenLeagueFormController::~CreateOpenLeagueFormController() = default;

// Controls are held by local pointers while the tree is put together, and the members are filled
// at the end.
void CreateOpenLeagueFormController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "CreateOpenLeague.screen";
    auto gradient = std::make_shared<GradientView>();
    // The gradient goes in ahead of the scroll view and so lies behind it.
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "CreateOpenLeague.scroll";
    layout::fill(scroll, *root);
    // The white card holds the form, one row under the other, a strip of the
    // gradient above it (no more: the form starts right under the bar); the
    // scroll view's content is the card's height.
    auto content = std::make_shared<ui::View>();
    content->setBackgroundColor(ui::Color::white());
    scroll->addSubview(content);
    auto form = layout::column(16, {});
    layout::fill(form, *content, {16, 16, 16, 16});
    // The card's edges give the scroll view its content size, and the equal width keeps it from
    // scrolling sideways. The 16 points at the top are the visible strip.
    layout::activate({
        layout::edgesTo(*content, *scroll, {16, 0, 0, 0}),
        layout::widthAs(*content, *scroll),
    });
    // A caption over the next row, 4 points above it.
    auto caption = [&form](const std::string& identifier, const std::string& key) {
        auto label = makeOpenLeagueLabel(identifier);
        label->numberOfLines = 0;
        label->setText(localizedString(key));
        form->addArrangedSubview(label);
        form->setCustomSpacing(4, label);
        return label;
    };
    // A row of the form: its main control and, at its end, a smaller one.
    auto row = [&](const std::shared_ptr<ui::View>& main, const std::shared_ptr<ui::View>& side, double sideWidth,
                   double height) {
        auto holder = std::make_shared<ui::View>();
        holder->addSubview(main);
        holder->addSubview(side);
        // The side control has a fixed width and the main one takes the rest: in a holder 300 wide
        // with a 50-point button, the main control gets 300 - 50 - 8 = 242. The height is set on
        // the holder, and both follow it through top and bottom.
        layout::activate({
            layout::edgesTo(*main, *holder, {}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::before(*main, *side, 8),
            layout::edgesTo(*side, *holder, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::widthOf(*side, sideWidth),
            layout::heightOf(*holder, height),
        });
        form->addArrangedSubview(holder);
        return holder;
    };

    auto location = std::make_shared<ui::TextField>();
    location->accessibilityIdentifier = "CreateOpenLeague.location";
    location->setPlaceholder(localizedString("create_open_league.location_placeholder"));
    auto locationTap = std::make_shared<ui::Button>();
    locationTap->accessibilityIdentifier = "CreateOpenLeague.locationButton";
    locationTap->setImage(openLeagueButtonImage("poi_icon", "chevron.right"));
    // caption and row both append to the column, so the order of these calls is the order on the
    // screen, and a caption has to come right before its row.
    caption("CreateOpenLeague.locationCaption", "create_open_league.location");
    row(location, locationTap, 50, 44);

    auto minAge = makeOpenLeagueLabel("CreateOpenLeague.minAge");
    auto maxAge = makeOpenLeagueLabel("CreateOpenLeague.maxAge");
    maxAge->textAlignment = ui::TextAlignment::right;
    auto ages = std::make_shared<ui::RangeSlider>();
    ages->accessibilityIdentifier = "CreateOpenLeague.ageSlider";
    // The selection starts at both limits, so the whole range from 16 to 99 is chosen until a
    // handle moves.
    ages->setRange(16, 99);
    ages->setSelectedValues(16, 99);
    // The two ages over the ends of their slider.
    auto agesBlock = std::make_shared<ui::View>();
    agesBlock->addSubview(minAge);
    agesBlock->addSubview(maxAge);
    agesBlock->addSubview(ages);
    // The block has no height of its own: it follows from the minimum age label, the gap of 4 and
    // the slider's 32 points. The two labels keep at least 8 points apart, so long texts can't run
    // into each other.
    layout::activate({
        layout::edgesTo(*minAge, *agesBlock, {}, layout::edges::top | layout::edges::leading),
        layout::edgesTo(*maxAge, *agesBlock, {}, layout::edges::top | layout::edges::trailing),
        layout::atLeast(maxAge->leadingAnchor(), minAge->trailingAnchor(), 8),
        layout::below(*ages, *minAge, 4),
        layout::edgesTo(*ages, *agesBlock, {}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*ages, 32),
    });
    caption("CreateOpenLeague.agesCaption", "create_open_league.age_range");
    form->addArrangedSubview(agesBlock);

    auto players = std::make_shared<ui::Slider>();
    players->accessibilityIdentifier = "CreateOpenLeague.playersSlider";
    // The slider shows 8 from the start, but this value is not sent to the model; only a move of
    // the slider is.
    players->minimumValue = 4;
    players->maximumValue = 20;
    players->setValue(8);
    auto playersLabel = makeOpenLeagueLabel("CreateOpenLeague.players");
    caption("CreateOpenLeague.playersCaption", "create_open_league.participants");
    row(players, playersLabel, 60, 32);

    auto market = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<OnboardingFormPickCollectionLayout>());
    market->accessibilityIdentifier = "CreateOpenLeague.market";
    caption("CreateOpenLeague.marketCaption", "create_open_league.market_type");
    form->addArrangedSubview(createLeagueEdgeToEdge(market, 44));

    auto date = std::make_shared<ui::TextField>();
    date->accessibilityIdentifier = "CreateOpenLeague.date";
    auto dateTap = std::make_shared<ui::Button>();
    dateTap->accessibilityIdentifier = "CreateOpenLeague.dateButton";
    dateTap->setImage(openLeagueButtonImage("calendar.icon", "chevron.down"));
    caption("CreateOpenLeague.dateCaption", "create_open_league.market_date");
    row(date, dateTap, 50, 44);

    auto grades = std::make_shared<ui::View>();
    auto gradesList = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<OnboardingFormPickCollectionLayout>());
    gradesList->accessibilityIdentifier = "CreateOpenLeague.grades";
    grades->addSubview(gradesList);
    // The holder is made here because gradesView has to point to it. createLeagueEdgeToEdge pins
    // top and bottom only for a holder it creates, so that is done here; without it the list would
    // have no height.
    layout::activate({
        layout::edgesTo(*gradesList, *grades, {}, layout::edges::top | layout::edges::bottom),
    });
    caption("CreateOpenLeague.gradesCaption", "create_open_league.grades");
    form->addArrangedSubview(createLeagueEdgeToEdge(gradesList, 44, grades));

    // This caption and the description's are kept because members refer to them; the others are
    // left to the form.
    auto dayCaption = caption("CreateOpenLeague.startingDayCaption", "create_open_league.starting_day");
    auto day = std::make_shared<ui::Slider>();
    day->accessibilityIdentifier = "CreateOpenLeague.startingDaySlider";
    // Only the lower end is known here; configureSliders sets the upper one from the season's
    // match days.
    day->minimumValue = 1;
    auto dayLabel = makeOpenLeagueLabel("CreateOpenLeague.startingDay");
    row(day, dayLabel, 60, 32);

    auto descriptionCaption = caption("CreateOpenLeague.descriptionCaption", "create_open_league.description");
    auto description = std::make_shared<ui::TextView>();
    description->accessibilityIdentifier = "CreateOpenLeague.description";
    form->addArrangedSubview(description);
    createLeagueFixedHeight(description, 160);

    auto proceed = std::make_shared<ui::Button>();
    proceed->accessibilityIdentifier = "CreateOpenLeague.proceed";
    proceed->setTitle(localizedString("create_open_league.proceed"));
    proceed->setTitleColor(ui::Color::white());
    proceed->setBackgroundColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
    proceed->layer().cornerRadius = 8;
    form->addArrangedSubview(proceed);
    createLeagueFixedHeight(proceed, 48);

    // Filled once the tree is complete. When the locals go out of scope, a control that was not
    // placed under root would be gone and its member would lock to nothing.
    gradientView = gradient;
    scrollView = scroll;
    contentView = content;
    locationTextField = location;
    locationButton = locationTap;
    minAgeLabel = minAge;
    maxAgeLabel = maxAge;
    ageSlider = ages;
    playersNumberSlider = players;
    playersNumberLabel = playersLabel;
    marketCollectionView = market;
    dateTextField = date;
    dateButton = dateTap;
    gradesView = grades;
    gradesCollectionView = gradesList;
    startingDayDescriptionLabel = dayCaption;
    startingDaySlider = day;
    startingDayLabel = dayLabel;
    descriptionLabel = descriptionCaption;
    descriptionTextView = description;
    proceedButton = proceed;
    setView(root);
}

void CreateOpenLeagueFormController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    observeKeyboardNotifications();
    configureViews();
}

// The corners are rounded after each layout pass, as the card's size may have changed. Only the
// top two are, since the card runs on downwards.
void CreateOpenLeagueFormController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (auto content = contentView.lock()) roundCorners(*content, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

void CreateOpenLeagueFormController::configureViews() {
    // The cell class is registered under its type name before the lists are bound, so that a cell
    // can be made when the first items arrive.
    for (const auto& weak : {gradesCollectionView, marketCollectionView})
        if (auto list = weak.lock()) list->registerClass<OnboardingFormPickCell>(OnboardingFormPickCell::typeName);
    if (auto location = locationTextField.lock()) location->delegate = delegates_;
    configureSliders();
    configureDatePicker();
    configureDescriptionView();
}

void CreateOpenLeagueFormController::configureSliders() {
    // A multiplier of 1 keeps a held handle at its 24 points.
    if (auto ages = ageSlider.lock()) {
        ages->handleDiameter = 24;
        ages->selectedHandleDiameterMultiplier = 1;
        ages->handleColor = assetColor("azul");
        // The form's own labels give the ages.
        ages->hideLabels = true;
    }
    if (auto day = startingDaySlider.lock()) {
        const auto last = static_cast<double>(seasonMatchDays());
        day->maximumValue = last;
        // The slider was built with a minimum of 1, so a season with 0 match days would leave the
        // minimum above the maximum; it becomes 0 to 0 instead. With 38 days the range is 1 to 38.
        if (day->minimumValue > last) day->minimumValue = last;
        // The value is set after the range, so it meets the season's limits and not the slider's
        // earlier ones. The model is told directly, because bindInputs skips the value a slider
        // has when it is bound.
        const auto first = defaultStartingDay();
        day->setValue(static_cast<double>(first));
        viewModel->selectedDay().accept(first);
    }
}

void CreateOpenLeagueFormController::configureDatePicker() {
    datePicker->datePickerMode = ui::DatePicker::Mode::date;
    // One reading of the clock serves both ends, so the range is measured from a single moment. If
    // the six-month date can't be worked out, the maximum stays without a value.
    const auto now = fnd::Date::now();
    datePicker->minimumDate = now;
    datePicker->maximumDate = openLeagueSixMonthsAfter(now, fnd::TimeZone::current());
    datePicker->preferredDatePickerStyle = ui::DatePicker::Style::wheels;
    if (auto date = dateTextField.lock()) {
        auto* screen = this;
        date->inputAccessoryView = makeOpenLeagueDoneToolbar([screen] { screen->endEditing(); });
        // The picker takes the keyboard's place, so focusing the field is all it needs to appear.
        date->inputView = datePicker;
    }
}

void CreateOpenLeagueFormController::configureDescriptionView() {
    auto description = descriptionTextView.lock();
    if (!description) return;
    description->layer().borderWidth = 1;
    description->layer().borderColor = assetColor("iceBlueTwo");
    // Text and colour are set as a pair, since showsPlaceholder tells the placeholder by its
    // colour.
    description->setText(localizedString("create_open_league.description_placeholder"));
    description->textColor = placeholderColor();
    auto* screen = this;
    description->inputAccessoryView = makeOpenLeagueDoneToolbar([screen] { screen->endEditing(); });
    // The delegate is attached last, so it first meets the view with the placeholder fully in
    // place.
    description->textDelegate = delegates_;
}

// Asks for the view only if it is loaded, so that closing the keyboard never builds the screen.
void CreateOpenLeagueFormController::endEditing() {
    if (auto root = viewIfLoaded()) root->endEditing(true);
}

void CreateOpenLeagueFormController::bindOutputs() {
    bindFormPickList(viewModel->gradesTypeData(), gradesCollectionView, disposeBag);
    bindFormPickList(viewModel->marketTypeData(), marketCollectionView, disposeBag);
    std::weak_ptr<ui::TextField> location = locationTextField;
    // The location field refuses editing, so this stream is what fills it; no city leaves it
    // empty, and its own placeholder can show.
    viewModel->location()
        .subscribe([location](const std::optional<std::string>& city) {
            if (auto field = location.lock()) field->setText(city.value_or(""));
        })
        .disposed(disposeBag);
    openLeagueBindLabel(viewModel->minAge(), minAgeLabel, disposeBag);
    openLeagueBindLabel(viewModel->maxAge(), maxAgeLabel, disposeBag);
    openLeagueBindLabel(viewModel->numberOfPlayers(), playersNumberLabel, disposeBag);
    std::weak_ptr<ui::TextField> date = dateTextField;
    viewModel->date()
        .subscribe([date](const std::string& text) {
            if (auto field = date.lock()) field->setText(text);
        })
        .disposed(disposeBag);
    openLeagueBindLabel(viewModel->day(), startingDayLabel, disposeBag);
}

// The helpers take their relay by value and the subscriptions keep that copy, so they need no
// pointer to the controller when an event comes.
void CreateOpenLeagueFormController::bindInputs() {
    auto tapInto = [this](const std::weak_ptr<ui::Button>& weak, rx::PublishRelay<rx::Void> relay) {
        if (auto button = weak.lock())
            ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(disposeBag);
    };
    tapInto(locationButton, viewModel->locationTapped());
    tapInto(proceedButton, viewModel->proceedTapped());
    if (auto ages = ageSlider.lock()) {
        auto low = viewModel->selectedMinAge();
        auto high = viewModel->selectedMaxAge();
        // Listens to all the slider's events and sends both ends each time, so moving one handle
        // repeats the other's value. The cast cuts the fraction off: a handle at 24.9 sends 24.
        ui::reactive::controlEvent(ages, ui::allEvents)
            .subscribe([ages = std::weak_ptr<ui::RangeSlider>(ages), low, high](const rx::Void&) {
                auto slider = ages.lock();
                if (!slider) return;
                low.accept(static_cast<std::int64_t>(slider->selectedMinValue()));
                high.accept(static_cast<std::int64_t>(slider->selectedMaxValue()));
            })
            .disposed(disposeBag);
    }
    // A slider's value stream starts with the value it has now. skip(1) drops that one, so that
    // binding the form doesn't overwrite the model's value and only later changes go through. The
    // fraction is cut off, so 8.9 players count as 8.
    auto sliderInto = [this](const std::weak_ptr<ui::Slider>& weak, rx::BehaviorRelay<std::int64_t> relay) {
        if (auto slider = weak.lock())
            ui::reactive::value(slider)
                .skip(1)
                .subscribe([relay](const double& value) { relay.accept(static_cast<std::int64_t>(value)); })
                .disposed(disposeBag);
    };
    sliderInto(playersNumberSlider, viewModel->selectedNumberOfPlayers());
    sliderInto(startingDaySlider, viewModel->selectedDay());
    if (auto market = marketCollectionView.lock()) {
        auto relay = viewModel->marketTypeSelected();
        market->itemSelected().subscribe([relay](const ui::IndexPath& p) { relay.accept(p); }).disposed(disposeBag);
    }
    if (auto grades = gradesCollectionView.lock()) {
        auto relay = viewModel->gradesTypeSelected();
        grades->itemSelected().subscribe([relay](const ui::IndexPath& p) { relay.accept(p); }).disposed(disposeBag);
    }
    // Only the date is sent here. The field's text comes back from the model through bindOutputs,
    // so its format is decided in one place.
    auto selectedDate = viewModel->selectedDate();
    std::weak_ptr<ui::DatePicker> picker = datePicker;
    ui::reactive::controlEvent(datePicker, ui::valueChanged)
        .subscribe([picker, selectedDate](const rx::Void&) {
            if (auto shown = picker.lock()) selectedDate.accept(shown->date());
        })
        .disposed(disposeBag);
    if (auto dateTap = dateButton.lock()) {
        std::weak_ptr<ui::TextField> date = dateTextField;
        // The button does no more than focus the field, whose input view is the picker, so both
        // ways in open the same panel.
        ui::reactive::tap(dateTap)
            .subscribe([date](const rx::Void&) {
                if (auto field = date.lock()) field->becomeFirstResponder();
            })
            .disposed(disposeBag);
    }
}

// Makes room for the keyboard or the date panel, then brings one thing into view: the description
// if it is being edited, otherwise the proceed button if the panel's edge cuts it. The closure
// holds the views weakly, as it may run when the screen is already gone.
void CreateOpenLeagueFormController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    std::weak_ptr<ui::TextView> description = descriptionTextView;
    std::weak_ptr<ui::Button> proceed = proceedButton;
    ui::View::animate(duration, [weak, frame, description, proceed] {
        auto scroll = weak.lock();
        if (!scroll) return;
        // The inset comes first: it lengthens the way the form can scroll, and the moves below may
        // need that room at the end of the form.
        scroll->contentInset.bottom = frame.size.height;
        auto text = description.lock();
        if (!text || !text->isFirstResponder()) {
            // The proceed button cut by the panel's edge moves clear of it; one
            // wholly under the panel stays there, reached by scrolling.
            auto button = proceed.lock();
            if (!button) return;
            // The panel's top edge arrives in window coordinates and is brought into the scroll
            // view's, where the button's and the offset's positions are measured too.
            const double panelTop = scroll->convertFromWindow({0, frame.minY()}).y;
            const double top = button->convert(ui::Point{0, 0}, scroll.get()).y, bottom = top + button->bounds().height();
            if (top >= panelTop || bottom <= panelTop) return;
            auto offset = scroll->contentOffset();
            // With the panel's top at 600 and a 48-point button from 580 to 628, the form moves up
            // by 628 - 600 + 8 = 36, which leaves the button 8 points above the panel.
            offset.y += bottom - panelTop + 8;
            scroll->setContentOffset(offset, false);
            return;
        }
        // The whole text view is asked for, not just the cursor's line, so its rectangle is first
        // converted to the scroll view's coordinates.
        const auto origin = text->convert(ui::Point{0, 0}, scroll.get());
        scroll->scrollRectToVisible({origin.x, origin.y, text->bounds().size.width, text->bounds().size.height}, true);
    });
}

// Takes back the inset that keyboardWillShow added; left in place, it would keep an empty stretch
// the height of the panel under the form.
void CreateOpenLeagueFormController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = 0;
    });
}

} // namespace drovo
