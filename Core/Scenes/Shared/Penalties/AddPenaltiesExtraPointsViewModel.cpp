/*
 * Drives the sheet that adds a signed number of points with a reason to a team, from layout and
 * key presses to the request. Taps and texts flow from the controls through relays into Impl;
 * apply reads the latest values and sends them. A reply with an entry shows a toast, dismisses the
 * sheet and passes the entry to the caller's relay. After a failure the competition's list is read
 * again, so an entry the server did take is not sent twice. The callbacks hold their owner weakly
 * and do nothing once it is gone.
 */
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <charconv>
#include <cstdlib>
#include <set>
#include <tuple>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesServices.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// The sheet as laid out: its content ends above the space the keyboard grows.
constexpr double addPenaltiesSheetHeight = 400;
// The apply button's lower edge, its top at 200 plus its height of 48. It has to change with the
// positions in loadView, because the sheet's height is worked out from it.
constexpr double addPenaltiesContentBottom = 248;

// A whole decimal number with an optional sign; 0 when empty or unreadable.
std::int64_t penaltiesNumber(const std::string& text) {
    // The sign is taken off by hand because std::from_chars does not accept a leading plus. So
    // "+12" gives 12 and "-7" gives -7.
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // An empty text and a sign on its own both end here as 0.
    if (digits.empty()) return 0;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number: "12a" stops at the letter and gives 0, not 12. A number too
    // large for 64 bits reports an error and gives 0 as well.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return negative ? -value : value;
}

// Gives the text as it would be after the edit, or none when the range lies outside it. In "123",
// replacing one character at 1 with "9" gives "193".
std::optional<std::string> penaltiesReplaced(const std::string& text, ui::TextRange range, const std::string& replacement) {
    // The length is compared with what remains after the location, so no sum can overflow; the
    // first test makes sure the subtraction does not go below zero.
    if (range.location > text.size() || range.length > text.size() - range.location) return std::nullopt;
    std::string out = text;
    out.replace(range.location, range.length, replacement);
    return out;
}

} // namespace

// Makes the edit itself, so the field always holds a plain number, and returns false to keep the
// field from making it again. Typing 5 after "0" gives "05", stored as "5"; deleting the last
// digit leaves "0".
bool applyNumericChange(ui::TextField& field, ui::TextRange range, const std::string& replacement, std::int64_t maximum) {
    auto changed = penaltiesReplaced(field.text(), range, replacement);
    // A range that does not fit the text is handed back to the field to deal with.
    if (!changed) return true;
    const auto number = penaltiesNumber(*changed);
    // A maximum of 0 means no limit, and a negative one refuses the change. With 9999, typing 1
    // after "9999" would make 99991, so the old text stays.
    if (maximum != 0 && (maximum < 1 || number > maximum)) return false;
    field.setText(std::to_string(number));
    // The text was set from code and not by typing, so the event is sent by hand for those
    // listening to the field's edits.
    field.sendActions(ui::editingChanged);
    return false;
}

// Judges the text as it would be after the edit, so a deletion is allowed as long as the result
// fits. A range outside the text is refused. The length is in UTF-16 units, where many emoji count
// as two.
bool penaltiesReasonChangeAllowed(const std::string& text, ui::TextRange range, const std::string& replacement) {
    auto changed = penaltiesReplaced(text, range, replacement);
    return changed && fnd::utf16Length(*changed) <= penaltiesReasonMaximum;
}

// Counts in the same UTF-16 units as the check above, so the counter reaches the maximum just when
// typing stops. A missing reason counts as 0.
std::string penaltiesCharactersCount(const std::optional<std::string>& reason) {
    return std::to_string(reason ? fnd::utf16Length(*reason) : 0) + "/" + std::to_string(penaltiesReasonMaximum);
}

// The state shared by the view model and the free functions below. It sits behind a shared pointer
// so that request callbacks can hold it weakly and notice when the view model has gone.
struct AddPenaltiesExtraPointsViewModel::Impl {
    std::int64_t teamId = 0;
    std::string teamName;
    std::int64_t competitionId = 0;
    // Where a new entry is announced. When it is empty, apply sends nothing.
    std::optional<rx::BehaviorRelay<std::optional<PenaltiesListModel>>> added;
    rx::PublishRelay<rx::Void> apply, minus, plus, dismiss;
    rx::PublishRelay<std::optional<std::string>> points;
    // None until the points field has sent a text.
    std::optional<std::optional<std::string>> latestPoints;
    // Starts as an empty text and not as none, so applying without having touched the reason sends
    // an empty one.
    rx::BehaviorRelay<std::optional<std::string>> reason{std::string()};
    rx::BehaviorRelay<std::string> count{"0/50"};
    rx::BehaviorRelay<bool> positive{true};
    // Weak because the controller owns the view model; a strong pointer back would keep both alive
    // for good.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
    // The request running; a newer apply replaces it.
    rx::DisposeBag requestBag;
    // The team's entries the list showed when the sheet opened.
    std::set<std::int64_t> knownEntries;
    // An entry sent whose reply never came: the server may have added it.
    // Until the list read again shows whether it did, it is not sent again.
    // The list is read at once and again before the next apply only, each
    // read's failure told as it comes.
    UnsettledWrite unsettled{UnsettledWrite::Rules{false, true}};
};

namespace {

// The toast goes on the view of the controller's parent, and a null view is passed when the
// controller or its parent is gone.
void addPenaltiesFailed(const std::shared_ptr<AddPenaltiesExtraPointsViewModel::Impl>& impl, const fnd::Error& error) {
    auto controller = impl->referenceController.lock();
    auto parent = controller ? controller->parent() : nullptr;
    ToastPresenter::shared()->showOn(competitionRequestErrorText(error), ToastStyle::legacyError,
                                     parent ? parent->view() : nullptr);
}

// The common end for an entry confirmed by its own reply and for one found later in the list. It
// needs the added relay to be set, which the checks before sending guarantee.
void addPenaltiesAdded(const std::shared_ptr<AddPenaltiesExtraPointsViewModel::Impl>& impl, const PenaltiesListModel& entry) {
    ToastPresenter::shared()->show(localizedString("penalties_adding_succes"), ToastStyle::legacySuccess);
    // The relay is copied before the dismissal, so announcing the entry afterwards does not depend
    // on what the dismissal releases.
    auto added = *impl->added;
    if (auto controller = impl->referenceController.lock()) controller->dismiss(true);
    added.accept(entry);
}

// Reads the competition's entries again after an entry sent without a reply:
// one like it that the list did not show before is the server's taking it,
// as if the reply had come; otherwise the sheet stays, and an apply waiting
// for the read is sent now.
void addPenaltiesSettle(const std::shared_ptr<AddPenaltiesExtraPointsViewModel::Impl>& impl, const fnd::Error& error,
                        const PenaltiesAddRequest& sent) {
    std::weak_ptr<AddPenaltiesExtraPointsViewModel::Impl> weak = impl;
    // Shared by the two closures below: the read puts the matching entry here and the outcome
    // takes it out to report it.
    auto entryFound = std::make_shared<std::optional<PenaltiesListModel>>();
    UnsettledWrite::Read read = [weak, sent, entryFound](std::function<void(UnsettledWrite::Found)> found) {
        auto alive = weak.lock();
        if (!alive) return;
        // A fresh bag drops the request that was running, so its late reply cannot mix with this
        // read.
        alive->requestBag = rx::DisposeBag();
        PenaltiesListService(PenaltiesListRequest{alive->competitionId})
            .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .subscribe(
                [weak, sent, entryFound, found](const PenaltiesListService::ResponseModel& response) {
                    // A match has the same team, bonus and reason, the same size of malus, and an
                    // id that is not among the known entries. The malus is compared without its
                    // sign, so 5 matches -5. The id test keeps an older entry with the same
                    // content from passing for the one just sent.
                    auto alive = weak.lock();
                    if (!alive) return;
                    if (response.data)
                        for (const auto& entry : *response.data)
                            if (entry.teamId == sent.teamId && std::llabs(entry.malus) == std::llabs(sent.malus) &&
                                entry.bonus == sent.bonus && entry.reasonDescription == sent.reason &&
                                !alive->knownEntries.count(entry.id)) {
                                *entryFound = entry;
                                // The entry is stored before found is called, because the outcome
                                // may read it straight away. The first match ends the search.
                                return found(UnsettledWrite::Found::done);
                            }
                    found(UnsettledWrite::Found::notDone);
                },
                [weak, found](const fnd::Error& error) {
                    // A failed read says nothing about the entry, so it is reported as no answer
                    // and not as not done; otherwise the same entry could be sent a second time.
                    auto alive = weak.lock();
                    if (!alive) return;
                    addPenaltiesFailed(alive, error);
                    found(UnsettledWrite::Found::noAnswer);
                })
            .disposed(alive->requestBag);
    };
    // Runs the same ending as a normal reply, with the entry taken from the list. Nothing happens
    // if the view model has gone in the meantime.
    UnsettledWrite::Outcome outcome{[weak, entryFound] {
                                        auto alive = weak.lock();
                                        if (alive && *entryFound) addPenaltiesAdded(alive, **entryFound);
                                    },
                                    nullptr, nullptr};
    impl->unsettled.failed(error, std::move(read), std::move(outcome));
}

// Reads points, sign and reason at the moment of sending and not at the tap, so an apply that had
// to wait for the list carries what the sheet holds by then.
void addPenaltiesSendNow(const std::shared_ptr<AddPenaltiesExtraPointsViewModel::Impl>& impl) {
    if (!impl->added || !impl->latestPoints) return;
    // A field whose text is none counts as 0. With the minus sign chosen, "5" is sent as -5.
    std::int64_t value = penaltiesNumber(impl->latestPoints->value_or(""));
    if (!impl->positive.value()) value = -value;
    auto request = PenaltiesAddRequest::make(impl->teamId, impl->competitionId, value, impl->reason.value().value_or(""));
    // Replacing the bag cancels the request before, so a single reply at most can end the sheet.
    impl->requestBag = rx::DisposeBag();
    std::weak_ptr<AddPenaltiesExtraPointsViewModel::Impl> weak = impl;
    // The request works on a background queue and its callbacks come on the main one, where the
    // toast and the dismissal have to run.
    PenaltiesAddService(request)
        .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .subscribe(
            [weak](const PenaltiesAddService::ResponseModel& response) {
                auto alive = weak.lock();
                if (!alive || !response.data) return;
                addPenaltiesAdded(alive, *response.data);
            },
            [weak, request](const fnd::Error& error) {
                auto alive = weak.lock();
                if (!alive) return;
                // The error is shown first; only then does the list get read to learn whether the
                // entry was added all the same.
                addPenaltiesFailed(alive, error);
                addPenaltiesSettle(alive, error, request);
            })
        .disposed(impl->requestBag);
}

// What the server holds first: an entry it took is not added twice.
void addPenaltiesSend(const std::shared_ptr<AddPenaltiesExtraPointsViewModel::Impl>& impl) {
    // A tap is ignored when there is no relay to announce to or the points field has not sent a
    // text yet.
    if (!impl->added || !impl->latestPoints) return;
    std::weak_ptr<AddPenaltiesExtraPointsViewModel::Impl> weak = impl;
    // Impl owns the object that keeps this closure, so a strong capture would be a cycle.
    impl->unsettled.send([weak] {
        if (auto alive = weak.lock()) addPenaltiesSendNow(alive);
    });
}

} // namespace

// For a sheet that shows just the team's name. It passes through the full constructor with zero
// ids and a stand-alone relay, so the signs and fields still work.
AddPenaltiesExtraPointsViewModel::AddPenaltiesExtraPointsViewModel(std::string teamName)
    : AddPenaltiesExtraPointsViewModel(0, std::move(teamName), 0,
                                       rx::BehaviorRelay<std::optional<PenaltiesListModel>>(std::nullopt)) {
    // Removing the relay after the delegated constructor has run is what turns apply off: both
    // send functions return early without it.
    impl_->added.reset();
}

AddPenaltiesExtraPointsViewModel::AddPenaltiesExtraPointsViewModel(
    std::int64_t teamId, std::string teamName, std::int64_t competitionId,
    rx::BehaviorRelay<std::optional<PenaltiesListModel>> addedModelRelay)
    : impl_(std::make_shared<Impl>()) {
    impl_->teamId = teamId;
    impl_->teamName = std::move(teamName);
    impl_->competitionId = competitionId;
    impl_->added = std::move(addedModelRelay);
    // Copies of a relay share one stream, so accepting on this copy changes the value in Impl. The
    // two closures therefore need no pointer to Impl.
    auto positive = impl_->positive;
    impl_->plus.asObservable().subscribe([positive](const rx::Void&) { positive.accept(true); }).disposed(impl_->disposeBag);
    impl_->minus.asObservable().subscribe([positive](const rx::Void&) { positive.accept(false); }).disposed(impl_->disposeBag);
    // These subscriptions live in Impl's own bag; holding Impl strongly in them would keep it from
    // ever being freed.
    std::weak_ptr<Impl> weak = impl_;
    // The points relay does not replay its last text, so it is kept here for apply to read later.
    impl_->points.asObservable()
        .subscribe([weak](const std::optional<std::string>& text) {
            if (auto alive = weak.lock()) alive->latestPoints = text;
        })
        .disposed(impl_->disposeBag);
    impl_->apply.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto alive = weak.lock()) addPenaltiesSend(alive);
        })
        .disposed(impl_->disposeBag);
}

// Needed before an apply: dismissing the sheet and finding the view for an error toast both go
// through this controller.
void AddPenaltiesExtraPointsViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

// Should be set before the first apply. With an empty set, an old entry with the same content
// would be taken for the one just sent when the list is read again.
void AddPenaltiesExtraPointsViewModel::setKnownEntries(std::set<std::int64_t> entries) {
    impl_->knownEntries = std::move(entries);
}

AddPenaltiesExtraPointsViewModel::~AddPenaltiesExtraPointsViewModel() = default;

// The relays are returned as copies that share their stream with Impl, so the controller can bind
// its controls to them without seeing Impl.
rx::PublishRelay<rx::Void> AddPenaltiesExtraPointsViewModel::applyButtonTapped() const { return impl_->apply; }
rx::PublishRelay<std::optional<std::string>> AddPenaltiesExtraPointsViewModel::pointsText() const { return impl_->points; }
rx::BehaviorRelay<std::optional<std::string>> AddPenaltiesExtraPointsViewModel::reasonText() const { return impl_->reason; }
rx::PublishRelay<rx::Void> AddPenaltiesExtraPointsViewModel::minusButtonTapped() const { return impl_->minus; }
rx::PublishRelay<rx::Void> AddPenaltiesExtraPointsViewModel::plusButtonTapped() const { return impl_->plus; }
rx::BehaviorRelay<std::string> AddPenaltiesExtraPointsViewModel::charactersCount() const { return impl_->count; }
rx::PublishRelay<rx::Void> AddPenaltiesExtraPointsViewModel::shoudDismiss() const { return impl_->dismiss; }
rx::Observable<bool> AddPenaltiesExtraPointsViewModel::isPositive() const { return impl_->positive.asObservable(); }
// The name does not change while the sheet is open, so it is sent once to each subscriber.
rx::Observable<std::string> AddPenaltiesExtraPointsViewModel::teamName() const {
    return rx::Observable<std::string>::just(impl_->teamName);
}

namespace {

void addPenaltiesField(ui::TextField& field, const std::string& placeholder) {
    field.setPlaceholder(placeholder);
    field.layer().borderColor = ui::Color::grey(0.75);
    field.layer().borderWidth = 1;
    field.layer().cornerRadius = 8;
    field.setBackgroundColor(ui::Color::white());
    // The text and the placeholder keep clear of the rounded border.
    field.leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    // The 12 point spacers on both sides show at all times and not just during editing, so the
    // text does not move when the field gets the focus.
    field.leftViewMode = ui::TextFieldViewMode::always;
    field.rightView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field.rightViewMode = ui::TextFieldViewMode::always;
}

// The fills of the two sign buttons. They are kept apart from the lighter green and red that
// applySign gives the points' text.
const ui::Color addPenaltiesPlusColor(75 / 255.0, 160 / 255.0, 38 / 255.0),
    addPenaltiesMinusColor(210 / 255.0, 60 / 255.0, 60 / 255.0);

// A radius of 20 is half of the button's height of 40, so its ends are fully round.
void addPenaltiesSign(ui::Button& button, const char* sign) {
    button.setTitle(sign);
    button.titleLabel()->font = ui::Font::boldSystem(24);
    button.layer().cornerRadius = 20;
}

// The sign chosen is filled with its colour; the other, dimmed, is a pale disc
// whose dark sign still reads.
void addPenaltiesShowSign(ui::Button& button, bool chosen, ui::Color color) {
    // The alpha of the button multiplies that of its fill: the button not chosen has 0.15 times
    // 0.5, about 0.075 of its colour, under a black sign at half strength.
    button.setAlpha(chosen ? 1 : 0.5);
    button.setTitleColor(chosen ? ui::Color::white() : ui::Color::black());
    const auto c = color.light();
    button.setBackgroundColor(chosen ? color : ui::Color(c.red, c.green, c.blue, 0.15));
}

// What the sheet's controls show: the fields framed with their placeholder,
// the signs on their colour, the pencil that edits the reason, the apply
// button on the accent colour.
void styleAddPenaltiesSheet(AddPenaltiesExtraPointsController& sheet) {
    // The controls must already exist, so loadView calls this after creating them.
    sheet.teamNameLabel->font = ui::Font::boldSystem(18);
    addPenaltiesField(*sheet.pointsTextField, "0");
    // The number pad offers digits and no sign; the sign comes from the two buttons.
    sheet.pointsTextField->keyboardType = ui::KeyboardType::numberPad;
    sheet.pointsTextField->textAlignment = ui::TextAlignment::center;
    sheet.pointsTextField->font = ui::Font::boldSystem(20);
    // Has to come before the pencil is put in place below, because it sets a plain spacer as the
    // field's right view and would replace the pencil.
    addPenaltiesField(*sheet.reasonTextField, localizedString("penalties_extra_points.reason_placeholder"));
    addPenaltiesSign(*sheet.plusButton, "+");
    addPenaltiesSign(*sheet.minusButton, "-");
    sheet.editReasonButton->setImage(ui::Image::named("calculation_edit_bonus"));
    sheet.editReasonButton->accessibilityLabel = localizedString("penalties_extra_points.edit_reason");
    // The pencil stands inside the reason's box at its trailing end, so the
    // one-line reason takes the sheet's whole width.
    sheet.reasonTextField->rightView = sheet.editReasonButton;
    sheet.reasonTextField->rightViewMode = ui::TextFieldViewMode::always;
    sheet.charactersCountLabel->textAlignment = ui::TextAlignment::right;
    sheet.charactersCountLabel->font = ui::Font::system(13);
    sheet.applyButton->setTitle(localizedString("calculation_add_bonus.apply"));
    sheet.applyButton->setTitleColor(ui::Color::white());
    sheet.applyButton->setBackgroundColor(ui::Color::hex(0x1C5BD8));
    // Half of the button's height of 48, for fully round ends.
    sheet.applyButton->layer().cornerRadius = 24;
}

} // namespace

AddPenaltiesExtraPointsController::AddPenaltiesExtraPointsController(std::shared_ptr<AddPenaltiesExtraPointsViewModel> viewModel)
    : BaseViewController(ClassName("AddPenaltiesExtraPointsController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<AddPenaltiesExtraPointsController> AddPenaltiesExtraPointsController::make(
    std::shared_ptr<AddPenaltiesExtraPointsViewModel> viewModel) {
    // The constructor is private, so std::make_shared cannot reach it and new is used here.
    std::shared_ptr<AddPenaltiesExtraPointsController> controller(new AddPenaltiesExtraPointsController(std::move(viewModel)));
    // Done here and not in the constructor, because the view model needs a shared pointer to the
    // controller, which exists only after construction.
    if (controller->viewModel_) controller->viewModel_->setReferenceController(controller);
    return controller;
}

AddPenaltiesExtraPointsController::~AddPenaltiesExtraPointsController() = default;

void AddPenaltiesExtraPointsController::loadView() {
    // Drawn at 320 wide; the fields follow the sheet's width (by constraints,
    // which a sheet passing through a zero width does not squash), the signs
    // keep to its trailing edge and the pencil to the reason's.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 400});
    teamNameLabel = std::make_shared<ui::Label>(ui::Rect{16, 16, 288, 24});
    pointsTextField = std::make_shared<ui::TextField>(ui::Rect{16, 56, 130, 40});
    plusButton = std::make_shared<ui::Button>(ui::Rect{162, 56, 60, 40});
    minusButton = std::make_shared<ui::Button>(ui::Rect{230, 56, 60, 40});
    reasonTextField = std::make_shared<ui::TextField>(ui::Rect{16, 112, 288, 40});
    charactersCountLabel = std::make_shared<ui::Label>(ui::Rect{16, 160, 288, 20});
    applyButton = std::make_shared<ui::Button>(ui::Rect{16, 200, 288, 48});
    editReasonButton = std::make_shared<ui::Button>(ui::Rect{0, 0, 40, 40});
    // These seven are placed by constraints, so their frames must not turn into constraints that
    // conflict. The pencil is left out: the reason field places it as its right view.
    for (ui::View* v :
         std::initializer_list<ui::View*>{teamNameLabel.get(), pointsTextField.get(), plusButton.get(), minusButton.get(),
                                          reasonTextField.get(), charactersCountLabel.get(), applyButton.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    auto& r = *root;
    // Pins a view's top at a distance from the sheet's top and fixes its height, the vertical half
    // of each control's layout.
    auto top = [&](ui::View& v, double y, double height) {
        return layout::join({layout::edgesTo(v, r, {y, 0, 0, 0}, layout::edges::top), layout::heightOf(v, height)});
    };
    // The horizontal half. The points field has no width of its own and takes what the signs
    // leave: at 320 wide that is 320 - 16 - 16 - 60 - 8 - 60 - 16 = 144.
    auto constraints = layout::join({
        layout::edgesTo(*teamNameLabel, r, {0, 16, 0, 16}, layout::edges::sides),
        layout::edgesTo(*pointsTextField, r, {0, 16, 0, 0}, layout::edges::leading),
        layout::after(*plusButton, *pointsTextField, 16),
        layout::widthOf(*plusButton, 60),
        layout::after(*minusButton, *plusButton, 8),
        layout::widthOf(*minusButton, 60),
        layout::edgesTo(*minusButton, r, {0, 0, 0, 16}, layout::edges::trailing),
        layout::edgesTo(*reasonTextField, r, {0, 16, 0, 16}, layout::edges::sides),
        layout::edgesTo(*charactersCountLabel, r, {0, 16, 0, 16}, layout::edges::sides),
        layout::edgesTo(*applyButton, r, {0, 16, 0, 16}, layout::edges::sides),
    });
    // Top and height of each control. The last one ends at 200 + 48 = 248, which the constant for
    // the content's bottom repeats.
    for (auto [view, y, height] :
         std::initializer_list<std::tuple<ui::View*, double, double>>{{teamNameLabel.get(), 16, 24},
                                                                      {pointsTextField.get(), 56, 40},
                                                                      {plusButton.get(), 56, 40},
                                                                      {minusButton.get(), 56, 40},
                                                                      {reasonTextField.get(), 112, 40},
                                                                      {charactersCountLabel.get(), 160, 20},
                                                                      {applyButton.get(), 200, 48}})
        for (auto& c : top(*view, y, height)) constraints.push_back(c);
    styleAddPenaltiesSheet(*this);
    editReasonButton->accessibilityIdentifier = "AddPenaltiesExtraPoints.editReason";
    pointsTextField->accessibilityIdentifier = "AddPenaltiesExtraPoints.points";
    reasonTextField->accessibilityIdentifier = "AddPenaltiesExtraPoints.reason";
    charactersCountLabel->accessibilityIdentifier = "AddPenaltiesExtraPoints.count";
    teamNameLabel->accessibilityIdentifier = "AddPenaltiesExtraPoints.teamName";
    plusButton->accessibilityIdentifier = "AddPenaltiesExtraPoints.plus";
    minusButton->accessibilityIdentifier = "AddPenaltiesExtraPoints.minus";
    applyButton->accessibilityIdentifier = "AddPenaltiesExtraPoints.apply";
    // The views join the root before the constraints are activated, since a constraint needs its
    // views in one tree.
    for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
             teamNameLabel, pointsTextField, plusButton, minusButton, reasonTextField, charactersCountLabel, applyButton})
        root->addSubview(v);
    layout::activate({constraints});
    // 400 - 248 leaves 152 points under the content while the keyboard is away.
    bottomHeightConstant = addPenaltiesSheetHeight - addPenaltiesContentBottom;
    bottomHeight = bottomHeightConstant;
    // The button belongs to the controller, so its action holds the controller weakly. The pointer
    // has the base type, hence the cast before the call.
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    editReasonButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf](ui::Control&) {
        if (auto self = std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(weakSelf.lock())) self->editReason();
    });
    setView(root);
}

// Starts the keyboard notifications that lead to the two handlers below.
void AddPenaltiesExtraPointsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    observeKeyboardNotifications();
}

// Changes only the height of the sheet and keeps its origin and width. With the resting space of
// 152 the height is 248 + 152 = 400.
void AddPenaltiesExtraPointsController::layoutBottom(double duration) {
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    ui::View::animate(duration, [weakSelf] {
        auto self = std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(weakSelf.lock());
        // The animation block may run after the sheet is gone or without a loaded view; it then
        // leaves everything as it is.
        if (!self || !self->isViewLoaded()) return;
        auto root = self->view();
        const auto frame = root->frame();
        root->setFrame({frame.minX(), frame.minY(), frame.width(), addPenaltiesContentBottom + self->bottomHeight});
    });
}

void AddPenaltiesExtraPointsController::keyboardWillShow(ui::Rect frame, double duration) {
    // Starts from the constant and not from the current value, so several notifications in a row
    // do not add up. The bottom inset is taken off because the keyboard covers it too: a keyboard
    // of 300 with an inset of 34 gives 152 + 300 - 34 = 418.
    bottomHeight = bottomHeightConstant + frame.height() - view()->safeAreaInsets().bottom;
    layoutBottom(duration);
}

void AddPenaltiesExtraPointsController::keyboardWillHide(double duration) {
    bottomHeight = bottomHeightConstant;
    layoutBottom(duration);
}

// The pencil puts the cursor in the reason field; before the view is loaded there is no field and
// nothing happens.
void AddPenaltiesExtraPointsController::editReason() {
    if (reasonTextField) reasonTextField->becomeFirstResponder();
}

// Needs the controls from loadView, as the labels are captured here. The count and the sign send
// their current value on subscribing, so the counter is filled and plus is shown as chosen from
// the start.
void AddPenaltiesExtraPointsController::bindOutputs() {
    auto& bag = disposeBag;
    std::weak_ptr<ui::Label> team = teamNameLabel, count = charactersCountLabel;
    viewModel_->teamName()
        .subscribe([team](const std::string& name) {
            if (auto label = team.lock()) label->setText(name);
        })
        .disposed(bag);
    viewModel_->charactersCount()
        .asObservable()
        .subscribe([count](const std::string& text) {
            if (auto label = count.lock()) label->setText(text);
        })
        .disposed(bag);
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    viewModel_->isPositive()
        .subscribe([weakSelf](bool positive) {
            if (auto self = std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(weakSelf.lock()))
                self->applySign(positive);
        })
        .disposed(bag);
    viewModel_->shoudDismiss()
        .asObservable()
        .subscribe([weakSelf](const rx::Void&) {
            if (auto self = weakSelf.lock()) self->dismiss(true);
        })
        .disposed(bag);
}

void AddPenaltiesExtraPointsController::bindInputs() {
    auto& bag = disposeBag;
    // Both fields share this controller as delegate, and shouldChangeCharacters tells them apart.
    pointsTextField->delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
    reasonTextField->delegate = pointsTextField->delegate;
    ui::reactive::tap(plusButton).bind(viewModel_->plusButtonTapped()).disposed(bag);
    ui::reactive::tap(minusButton).bind(viewModel_->minusButtonTapped()).disposed(bag);
    ui::reactive::text(pointsTextField).bind(viewModel_->pointsText()).disposed(bag);
    // One stream feeds two relays, the reason to be sent and the counter's text. The counter then
    // reaches its label through bindOutputs.
    auto reason = ui::reactive::text(reasonTextField);
    reason.bind(viewModel_->reasonText()).disposed(bag);
    reason.map([](const std::optional<std::string>& text) { return penaltiesCharactersCount(text); })
        .bind(viewModel_->charactersCount())
        .disposed(bag);
    ui::reactive::tap(applyButton).bind(viewModel_->applyButtonTapped()).disposed(bag);
}

// Colours the points and marks one button as chosen by passing the opposite flag to the other. The
// null checks allow a call before the view is loaded.
void AddPenaltiesExtraPointsController::applySign(bool isPositive) {
    if (pointsTextField)
        pointsTextField->textColor =
            isPositive ? ui::Color(75 / 255.0, 199 / 255.0, 38 / 255.0) : ui::Color(232 / 255.0, 80 / 255.0, 80 / 255.0);
    if (plusButton) addPenaltiesShowSign(*plusButton, isPositive, addPenaltiesPlusColor);
    if (minusButton) addPenaltiesShowSign(*minusButton, !isPositive, addPenaltiesMinusColor);
}

// Tells the fields apart by address. The points are limited to 9999 and rewritten as a plain
// number, the reason is checked for length, and another field may change freely.
bool AddPenaltiesExtraPointsController::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                               const std::string& replacement) {
    if (&field == pointsTextField.get()) return applyNumericChange(field, range, replacement, 9999);
    if (&field == reasonTextField.get()) return penaltiesReasonChangeAllowed(field.text(), range, replacement);
    return true;
}

} // namespace drovo
