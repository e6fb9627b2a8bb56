/*
 * Keeps the shirt being edited as one relay per part and derives from those relays what the screen
 * shows: the cells, the marked ids, the preview model and whether buying is enabled. Taps arrive
 * through relays, are routed by the current section and tab into the matching part, and flow back
 * out through the combined selection. Saving, buying and the sponsor list run as network requests
 * whose answers write back into the same shared state. The constructor must seed the selection
 * before it wires the streams, and the subscriptions it makes keep plain copies of the latest
 * values for code that runs on a tap.
 */
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Shared/Shop/ShopService.hpp"
#include "Core/Scenes/Teams/Shirt/EditShirtService.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/SaveShirtPopupController.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorListService.hpp"
#include "Core/Scenes/Teams/ShirtShopLink.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {
using ShirtSections = std::vector<ShirtLogoEditorSection>;
using ShirtCell = ShirtLogoEditorCellViewModel;

// Empty when there is no team or no meta record, which callers tell apart from a stored id of 0.
std::optional<std::int64_t> editShirtSponsorId(const RLM_Fantasquadre* team) {
    auto meta = team ? team->maglia_meta() : nullptr;
    if (!meta) return std::nullopt;
    return meta->sponsor_id();
}

std::vector<ShirtCell> editShirtFixedSponsorItems(std::int64_t sponsorId) { return sponsorResourceItems({sponsorId}); }
} // namespace

// Held by shared pointer so that subscriptions and network callbacks can capture it weakly: an
// answer that arrives after the view model is gone finds nothing to lock and leaves the state
// alone.
struct EditTeamShirtViewModel::State : std::enable_shared_from_this<State> {
    std::shared_ptr<RLM_Fantasquadre> team;
    // Read once in the constructor. A positive id fixes the sponsor choices to that one; 0 or no
    // value makes the editor ask for the list.
    std::optional<std::int64_t> teamSponsorId;
    rx::BehaviorRelay<int> selectedBadgeTab{1};
    rx::BehaviorRelay<int> selectedColorTab{1};
    rx::BehaviorRelay<ShirtLogoElementType> selectedSection{ShirtLogoElementType::shirtTemplate};
    rx::PublishRelay<ShirtCell> deselectedItem, selectedItem;
    rx::PublishRelay<rx::Void> doneButtonPressed, resetButtonPressed, buyShirtTapped;
    std::string doneDescription;
    std::weak_ptr<EditTeamShirtController> referenceController;

    rx::BehaviorRelay<std::string> selectedFirstColor{std::string()}, selectedSecondColor{std::string()},
        selectedThirdColor{std::string()}, selectedSponsor{std::string()}, selectedTemplate{std::string()};
    rx::BehaviorRelay<std::set<std::string>> selectedPatch{std::set<std::string>()};
    rx::BehaviorRelay<std::string> selectedOther{std::string()};
    // The shirt as last known to be saved: the initial one at first, replaced after a save and its
    // teams reload both succeed. Buying is enabled by comparing the preview with it.
    rx::BehaviorRelay<ShirtModel> savedShirtModel{ShirtModel()};
    // No value means no list has arrived yet; an empty vector means one arrived with no sponsors
    // in it. The sponsor section waits only in the first case.
    rx::BehaviorRelay<std::optional<std::vector<std::int64_t>>> sponsorsRelay{std::nullopt};

    // Plain mirrors of the section and tab relays, kept up to date by the constructor's
    // subscriptions, so that select and deselect can route a tap without subscribing.
    ShirtLogoElementType currentType = ShirtLogoElementType::shirtTemplate;
    int badgeTab = 1, colorTab = 1;
    // Empty until the debounced preview stream first emits, about 10 ms after construction; until
    // then save and purchase do nothing, since latestBuyEnabled depends on the same stream.
    std::optional<ShirtModel> latestModel;
    std::optional<bool> latestBuyEnabled;
    // Whether this instance has put up the shared activity indicator for the sponsor list, so that
    // show and hide stay paired.
    bool overlayShown = false;
    // Guards against a second request while one is running: set before the request goes out and
    // cleared when it ends, whether it succeeded or failed.
    bool saving = false;
    bool purchasing = false;
    int sponsorFailures = 0;

    rx::Observable<ShirtSections> collectionData;
    rx::Observable<ShirtModel> shirtImageModel;
    rx::Observable<bool> isBuyShirtEnabled;
    rx::Observable<std::set<std::string>> selectedItems;
    bool buyHidden = true;
    rx::DisposeBag disposeBag;

    // Overwrites every part, so it serves both the initial fill and the reset. Each accept makes
    // the combined selection emit, so seven updates pass through half-changed shirts; the
    // preview's debounce lets only the last one through.
    void applySelection(const ShirtElements& e) {
        selectedTemplate.accept(e.templateNumber);
        selectedFirstColor.accept(e.firstColor);
        selectedSecondColor.accept(e.secondColor);
        selectedThirdColor.accept(e.thirdColor);
        selectedSponsor.accept(e.sponsor);
        selectedPatch.accept(e.patches);
        selectedOther.accept(e.other);
    }

    // Emits a full set of parts at once on subscription, because each source is a behaviour relay
    // with a value, and again whenever one part changes.
    rx::Observable<ShirtElements> selection() const {
        // The parameters follow the order of the relays passed below: three colours, template,
        // sponsor, patches, other. Six of the seven are strings, so swapping two of them would
        // still compile and put an id in the wrong part.
        return rx::combineLatest(
            [](const std::string& a, const std::string& b, const std::string& c, const std::string& t, const std::string& s,
               const std::set<std::string>& p, const std::string& o) {
                ShirtElements e;
                e.firstColor = a;
                e.secondColor = b;
                e.thirdColor = c;
                e.templateNumber = t;
                e.sponsor = s;
                e.patches = p;
                e.other = o;
                return e;
            },
            selectedFirstColor, selectedSecondColor, selectedThirdColor, selectedTemplate, selectedSponsor, selectedPatch,
            selectedOther);
    }

    // A team with sponsor 7, say, gets a single cell at once and never looks at the downloaded
    // list.
    rx::Observable<std::vector<ShirtCell>> sponsorItems() const {
        if (teamSponsorId && *teamSponsorId > 0)
            return rx::Observable<std::vector<ShirtCell>>::just(editShirtFixedSponsorItems(*teamSponsorId));
        // Unwrapping drops the empty initial value, so nothing is emitted until a list arrives; a
        // list that comes after several retries still reaches a sponsor section that is already
        // open.
        return sponsorsRelay.asObservable().unwrap().map(
            [](const std::vector<std::int64_t>& ids) { return sponsorResourceItems(ids); });
    }

    // Builds the one section shown for a tab. Template, badge and colour lists are known locally
    // and emit immediately, while sponsors may emit later. The badge argument matters only for the
    // badge section.
    rx::Observable<ShirtSections> sectionsFor(ShirtLogoElementType section, int badge) const {
        auto one = [](std::vector<ShirtCell> items, ShirtLogoElementType type) {
            return rx::Observable<ShirtSections>::just(ShirtSections{ShirtLogoEditorSection{std::move(items), type}});
        };
        switch (section) {
        case ShirtLogoElementType::shirtTemplate: return one(shirtTemplateItems(), section);
        case ShirtLogoElementType::shirtBadge: return one(badge == 1 ? shirtPatchItems() : shirtOtherItems(), section);
        case ShirtLogoElementType::color: return one(colorPaletteItems(), section);
        case ShirtLogoElementType::shirtSponsor:
            return sponsorItems().map([](const std::vector<ShirtCell>& items) {
                return ShirtSections{ShirtLogoEditorSection{items, ShirtLogoElementType::shirtSponsor}};
            });
        default: return rx::Observable<ShirtSections>::just(ShirtSections{});
        }
    }

    // The ids to mark in the section on screen. Only patches can give several; the other parts
    // hold one id each, wrapped in a set so the screen handles both cases alike.
    std::set<std::string> selectedIds(ShirtLogoElementType section, int color, int badge, const ShirtElements& e) const {
        switch (section) {
        case ShirtLogoElementType::shirtTemplate: return {e.templateNumber};
        case ShirtLogoElementType::shirtSponsor: return {e.sponsor};
        case ShirtLogoElementType::shirtBadge: return badge == 1 ? e.patches : std::set<std::string>{e.other};
        case ShirtLogoElementType::color: return {color == 2 ? e.secondColor : color == 1 ? e.firstColor : e.thirdColor};
        default: return {};
        }
    }

    // Stores a tapped cell in the part that the current section and tab point to. The cell carries
    // no part of its own here, so the mirrors must already match what is on screen.
    void select(const ShirtCell& cell) {
        switch (currentType) {
        case ShirtLogoElementType::shirtTemplate: selectedTemplate.accept(cell.id); break;
        case ShirtLogoElementType::shirtSponsor: selectedSponsor.accept(cell.id); break;
        case ShirtLogoElementType::shirtBadge:
            if (badgeTab == 1) {
                // Patches add up instead of replacing each other: with a and b chosen, tapping c
                // publishes a, b and c. The set is copied, changed and accepted again because the
                // accept is what notifies the streams; a repeated id changes nothing in it.
                auto patches = selectedPatch.value();
                patches.insert(cell.id);
                selectedPatch.accept(patches);
            } else {
                selectedOther.accept(cell.id);
            }
            break;
        case ShirtLogoElementType::color:
            if (colorTab == 1) selectedFirstColor.accept(cell.id);
            else if (colorTab == 2) selectedSecondColor.accept(cell.id);
            else if (colorTab == 3) selectedThirdColor.accept(cell.id);
            break;
        default: break;
        }
    }

    // Only patches can be taken off. In the single-choice parts the old id goes away when select
    // overwrites it, so a deselection there must not clear anything.
    void deselect(const ShirtCell& cell) {
        if (currentType != ShirtLogoElementType::shirtBadge || badgeTab != 1) return;
        auto patches = selectedPatch.value();
        patches.erase(cell.id);
        selectedPatch.accept(patches);
    }

    // May be called repeatedly: collectionData can emit the sponsor section more than once before
    // a list arrives, and the flag lets only the first call reach the shared indicator.
    void showOverlay() {
        if (overlayShown) return;
        overlayShown = true;
        ActivityIndicatorView::shared()->show(false);
    }
    // Does nothing unless showOverlay ran first, so a section change does not hide an indicator
    // that this flag did not put up, such as the one shown by save.
    void hideOverlay() {
        if (!overlayShown) return;
        overlayShown = false;
        ActivityIndicatorView::shared()->hide();
    }

    // Asks for the sponsor list and, on failure, schedules itself again until a list arrives or
    // the state is gone. It calls shared_from_this, so the state must already be owned by a shared
    // pointer.
    void requestSponsors() {
        std::weak_ptr<State> weak = shared_from_this();
        SponsorListService().request(
            dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
            [weak](fnd::Result<SponsorListService::ResponseModel> result) {
                auto self = weak.lock();
                if (!self) return;
                if (result.isSuccess()) {
                    self->sponsorFailures = 0;
                    // A successful answer without data becomes an empty list, which ends the wait
                    // and the retries instead of counting as a failure.
                    self->sponsorsRelay.accept(result.value().data.value_or(std::vector<std::int64_t>{}));
                    return;
                }
                ToastPresenter::shared()->show(localizedString("edit_shirt.sponsors_error"), ToastStyle::legacyError);
                // The counter goes up before the delay is worked out, so the first failure passes
                // 1 and waits 1 s, the second passes 2 and waits 2 s.
                const double pause = sponsorRetryDelay(++self->sponsorFailures);
                dispatch::Queue::main()->asyncAfter(pause, [weak] {
                    if (auto again = weak.lock()) again->requestSponsors();
                });
            });
    }

    // Runs two requests in sequence, the save and then a reload of the league's teams, and reports
    // success only after both. The service is built from the latest model before the first request
    // starts.
    void save() {
        if (saving || !latestModel) return;
        saving = true;
        auto service = latestModel->editShirtService();
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        // Shared failure path of both requests. The indicator and toast are app-wide, so they are
        // handled even when the state is gone; clearing the flag lets done be pressed again.
        auto fail = [weak](const fnd::Error& error) {
            ActivityIndicatorView::shared()->hide();
            ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
            if (auto self = weak.lock()) self->saving = false;
        };
        service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, fail](fnd::Result<EditShirtService::ResponseModel> saved) {
                            if (saved.isFailure()) return fail(saved.error());
                            auto login = RLM_Login::current();
                            LeagueTeamsService(login ? login->id_lega() : 0, std::string())
                                .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                         [weak, fail](fnd::Result<LeagueTeamsService::ResponseModel> reloaded) {
                                             if (reloaded.isFailure()) return fail(reloaded.error());
                                             ActivityIndicatorView::shared()->hide();
                                             auto self = weak.lock();
                                             if (!self) return;
                                             self->saving = false;
                                             // Publishing the saved model makes isBuyShirtEnabled
                                             // compare again, so buying can become enabled without
                                             // another edit.
                                             if (self->latestModel) self->savedShirtModel.accept(*self->latestModel);
                                             // The popup goes up in a later turn of the main
                                             // queue, after this callback has finished, so the
                                             // state and the screen are both looked up again and
                                             // may be gone by then.
                                             dispatch::Queue::main()->async([weak] {
                                                 auto again = weak.lock();
                                                 auto screen = again ? again->referenceController.lock() : nullptr;
                                                 if (!screen) return;
                                                 // The popup receives this view model's own buy
                                                 // relay, so a purchase started there goes through
                                                 // purchase and its checks, just like one from the
                                                 // banner.
                                                 auto popup = std::make_shared<SaveShirtPopupController>(
                                                     std::make_shared<SaveShirtPopupViewModel>(false, again->buyShirtTapped));
                                                 screen->present(popup, true);
                                             });
                                         });
                        });
    }

    // Goes to the shop only if the shown shirt is the saved one with a sponsor and the team record
    // raises no sponsor warning; otherwise it explains with a popup.
    void purchase() {
        if (!latestBuyEnabled || purchasing) return;
        std::shared_ptr<RLM_Fantasquadre> own;
        // The team is looked up again by the login's id instead of using the copy given to the
        // constructor, which does not follow later saves. No login or no record counts as not
        // clear and leads to the popup.
        if (auto login = RLM_Login::current()) own = RLM_Fantasquadre::find(login->id_squadra());
        auto frozen = own ? own->frozenCopy() : nullptr;
        const bool clear = frozen && frozen->sponsorShirtWarning().kind == RLM_Fantasquadre::SponsorShirtWarning::Kind::none;
        if (*latestBuyEnabled && clear) {
            purchasing = true;
            std::weak_ptr<State> weak = shared_from_this();
            ShopService(DashboardShirtAction::buy, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData)
                .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [weak](fnd::Result<ShopService::ResponseModel> answer) {
                             // Cleared before the answer is examined, so a failed or empty answer
                             // also allows another try.
                             if (auto self = weak.lock()) self->purchasing = false;
                             if (answer.isFailure() || !answer.value().data) return;
                             openShirtShopLink(std::optional<std::string>(answer.value().data->uri));
                         });
            return;
        }
        auto screen = referenceController.lock();
        if (!screen) return;
        auto popup = GenericConfirmPopupController::instantiate();
        if (!popup) return;
        ConfirmPopupConfiguration configuration;
        configuration.title = ui::AttributedString(localizedString("warning.popup_title"));
        configuration.description = ui::AttributedString(localizedString("edit_shirt.no_shirt_saved.popup_description"));
        configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::singleButton;
        configuration.buttonTitles = ConfirmPopupConfiguration::ButtonTitles{"Ok", ""};
        popup->configuration = configuration;
        screen->present(popup, true);
    }
};

// Fills the state first, then builds the streams, then subscribes, and requests sponsors last. The
// streams and the bag live inside the state, so their closures hold it weakly; a strong capture
// would make it own itself and never be freed.
EditTeamShirtViewModel::EditTeamShirtViewModel(std::shared_ptr<RLM_Fantasquadre> team) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.team = std::move(team);
    s.teamSponsorId = editShirtSponsorId(s.team.get());
    const ShirtElements initial(s.team.get());
    s.applySelection(initial);
    s.doneDescription = localizedString(s.teamSponsorId && *s.teamSponsorId >= 0 ? "edit_shirt_confirm_with_sponsor"
                                                                                 : "edit_shirt_confirm_without_sponsor");
    s.savedShirtModel.accept(ShirtModel(initial));
    // Read once, so a configuration change while the editor is open does not show or hide the
    // banner. A missing value, or anything but the exact text true, hides it.
    s.buyHidden = ConfigurationValues::shared().value(ConfigurationKey::shirtPurchase).value_or("") != "true";

    std::weak_ptr<State> weak = state_;
    auto main = rx::MainScheduler::instance();
    // Waits for 10 ms without changes before building a model, so a reset draws once instead of
    // seven times. Sharing with a replay of 1 gives the preview, latestModel and the buy check the
    // same model, and a late subscriber gets the current one.
    s.shirtImageModel =
        s.selection().debounce(rx::Duration(0.010), main).map([](const ShirtElements& e) { return ShirtModel(e); }).share(1);
    // True only while the preview equals the saved shirt and that shirt has a sponsor. Changing a
    // colour turns it false once the debounce passes; changing it back, or saving, turns it true
    // again.
    s.isBuyShirtEnabled = rx::combineLatest([](const ShirtModel& saved,
                                               const ShirtModel& shown) { return saved == shown && !saved.sponsor.empty(); },
                                            s.savedShirtModel, s.shirtImageModel)
                              .share(1);
    // Recomputed when the section, a tab or any part changes. The 50 ms delay makes the marks
    // arrive after the cells of a locally known section, which are emitted without delay.
    s.selectedItems =
        rx::combineLatest(s.selectedSection, rx::combineLatest(s.selectedColorTab, s.selectedBadgeTab), s.selection())
            .map([weak](const std::tuple<ShirtLogoElementType, std::tuple<int, int>, ShirtElements>& t) {
                auto self = weak.lock();
                if (!self) return std::set<std::string>();
                return self->selectedIds(std::get<0>(t), std::get<0>(std::get<1>(t)), std::get<1>(std::get<1>(t)),
                                         std::get<2>(t));
            })
            .delay(rx::Duration(0.050), main);
    // The overlay step sits before the switch to the new section and the hiding step after it, so
    // the indicator spans exactly the wait for cells. Leaving the sponsor section while waiting
    // also hides it, because the next section emits its own cells. flatMapLatest drops the section
    // left behind, so a late sponsor list cannot replace the templates on screen.
    s.collectionData = rx::combineLatest(s.selectedSection, s.selectedBadgeTab)
                           .doOnNext([weak](const std::tuple<ShirtLogoElementType, int>& pair) {
                               auto self = weak.lock();
                               if (self && std::get<0>(pair) == ShirtLogoElementType::shirtSponsor &&
                                   !self->sponsorsRelay.value() && self->teamSponsorId && *self->teamSponsorId == 0)
                                   self->showOverlay();
                           })
                           .flatMapLatest([weak](const std::tuple<ShirtLogoElementType, int>& pair) {
                               auto self = weak.lock();
                               if (!self) return rx::Observable<ShirtSections>::just(ShirtSections{});
                               return self->sectionsFor(std::get<0>(pair), std::get<1>(pair));
                           })
                           .doOnNext([weak](const ShirtSections&) {
                               if (auto self = weak.lock()) self->hideOverlay();
                           });

    // Besides filling latestModel, this subscription keeps the shared preview stream running from
    // construction on, whether or not a screen is listening.
    s.disposeBag.insert(s.shirtImageModel.subscribe([weak](const ShirtModel& model) {
        if (auto self = weak.lock()) self->latestModel = model;
    }));
    s.disposeBag.insert(s.isBuyShirtEnabled.subscribe([weak](const bool& enabled) {
        if (auto self = weak.lock()) self->latestBuyEnabled = enabled;
    }));
    // The relays replay their current value on subscription, so this mirror and the two below are
    // correct before the first tap.
    s.disposeBag.insert(s.selectedColorTab.asObservable().subscribe([weak](const int& tab) {
        if (auto self = weak.lock()) self->colorTab = tab;
    }));
    s.disposeBag.insert(s.selectedBadgeTab.asObservable().subscribe([weak](const int& tab) {
        if (auto self = weak.lock()) self->badgeTab = tab;
    }));
    s.disposeBag.insert(s.selectedSection.asObservable().subscribe([weak](const ShirtLogoElementType& type) {
        if (auto self = weak.lock()) self->currentType = type;
    }));
    s.disposeBag.insert(s.selectedItem.asObservable().subscribe([weak](const ShirtCell& cell) {
        if (auto self = weak.lock()) self->select(cell);
    }));
    s.disposeBag.insert(s.deselectedItem.asObservable().subscribe([weak](const ShirtCell& cell) {
        if (auto self = weak.lock()) self->deselect(cell);
    }));
    s.disposeBag.insert(s.doneButtonPressed.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->save();
    }));
    s.disposeBag.insert(s.buyShirtTapped.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->purchase();
    }));
    // Rebuilds the parts from the team held since construction, so a reset after a save still
    // returns to the shirt the editor opened with.
    s.disposeBag.insert(s.resetButtonPressed.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->applySelection(ShirtElements(self->team.get()));
    }));

    if (!s.teamSponsorId || *s.teamSponsorId == 0) s.requestSponsors();
}

// The indicator is shared by the whole app and would stay up if the editor closed while waiting
// for sponsors, since the streams that hide it end with the state.
EditTeamShirtViewModel::~EditTeamShirtViewModel() { state_->hideOverlay(); }

int EditTeamShirtViewModel::sponsorFailureCount() const { return state_->sponsorFailures; }

// Doubles from 1 s for each failure after the first and caps at 60: 3 failures give 4 s, 6 give 32
// s, and 7 reach 64 and return 60. The loop stops once the pause passes 60, so a large count costs
// no extra steps; 0 also gives 1 s.
double EditTeamShirtViewModel::sponsorRetryDelay(int failures) {
    double pause = 1;
    for (int i = 1; i < failures && pause < 60; ++i) pause *= 2;
    return std::min(pause, 60.0);
}

rx::BehaviorRelay<int> EditTeamShirtViewModel::selectedBadgeTab() const { return state_->selectedBadgeTab; }
rx::BehaviorRelay<int> EditTeamShirtViewModel::selectedColorTab() const { return state_->selectedColorTab; }
rx::BehaviorRelay<ShirtLogoElementType> EditTeamShirtViewModel::selectedSection() const { return state_->selectedSection; }
rx::PublishRelay<ShirtCell> EditTeamShirtViewModel::deselectedItem() const { return state_->deselectedItem; }
rx::PublishRelay<ShirtCell> EditTeamShirtViewModel::selectedItem() const { return state_->selectedItem; }
rx::PublishRelay<rx::Void> EditTeamShirtViewModel::doneButtonPressed() const { return state_->doneButtonPressed; }
rx::PublishRelay<rx::Void> EditTeamShirtViewModel::resetButtonPressed() const { return state_->resetButtonPressed; }
std::string EditTeamShirtViewModel::doneDescription() const { return state_->doneDescription; }
rx::PublishRelay<rx::Void> EditTeamShirtViewModel::buyShirtTapped() const { return state_->buyShirtTapped; }
rx::Observable<ShirtSections> EditTeamShirtViewModel::collectionData() const { return state_->collectionData; }
rx::Observable<bool> EditTeamShirtViewModel::isBuyShirtEnabled() const { return state_->isBuyShirtEnabled; }
// A single fixed value, since the flag is decided in the constructor.
rx::Observable<bool> EditTeamShirtViewModel::isBuyShirtHidden() const { return rx::Observable<bool>::just(state_->buyHidden); }
rx::Observable<std::set<std::string>> EditTeamShirtViewModel::selectedItems() const { return state_->selectedItems; }
rx::Observable<ShirtModel> EditTeamShirtViewModel::shirtImageModel() const { return state_->shirtImageModel; }
const std::shared_ptr<RLM_Fantasquadre>& EditTeamShirtViewModel::team() const { return state_->team; }
// Kept weakly because the controller owns this view model, and a strong reference back would keep
// both alive. Until it is set, or once the screen is gone, the popups are skipped.
void EditTeamShirtViewModel::setReferenceController(const std::shared_ptr<EditTeamShirtController>& controller) {
    state_->referenceController = controller;
}

} // namespace drovo
