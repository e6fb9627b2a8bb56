/*
 * Holds the form's state and turns it into one creation request. Text and selection relays feed
 * State's handlers, which publish field statuses and rebuilt pick lists and keep the chosen cases
 * in dataSource. A tap on proceed runs create, which validates through formModel and hands the
 * body to send by way of UnsettledWrite; the reply goes through activate, or after a failure
 * through settleFromLeagues, to makeCurrent. A new exit from that path has to clear creating and
 * hide the shared overlay, or the form stays blocked. Handlers and replies hold State weakly.
 */
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"

#include <set>
#include <utility>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LeagueNameFormat.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using TextRelay = rx::BehaviorRelay<std::optional<std::string>>;

// A null initial gives a relay without text, which formModel refuses for the three names; the
// credits and roster relays start with texts that already pass their range checks.
TextRelay createLeagueText(const char* initial = nullptr) {
    return TextRelay(initial ? std::optional<std::string>(initial) : std::nullopt);
}

// Missing, empty and unparsable text all come out as no number, so an empty field is not mistaken
// for a typed 0.
std::optional<std::int64_t> createLeagueNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return parseDecimalInteger(*text, true);
}

// The message travels as the error's domain, and create reads it back from there for the alert, so
// whatever is put here is shown to the user.
fnd::Error createLeagueError(const std::string& message) { return fnd::Error(message, 0); }

std::string createLeagueBoundedMessage(const std::string& key, std::int64_t low, std::int64_t high) {
    return localizedString(key, {fnd::StringFormat::Argument(low), fnd::StringFormat::Argument(high)});
}

// Builds the list anew with the selected flag on the item equal to the current choice, so moving a
// selection means publishing a whole new section. With velandra chosen from classic and velandra,
// the flags are false, true. Items keep the order of cases, which createLeagueCaseAt needs to turn
// a tapped row back into a case.
template <class T>
std::vector<FormPickSection> createLeaguePickSection(const std::vector<T>& cases, T selected, std::string (*text)(T)) {
    FormPickSection section{"", {}};
    for (auto item : cases) section.items.push_back({text(item), item == selected});
    return {section};
}

std::string createLeagueGameTypeText(LeagueType type) {
    return localizedString(type == LeagueType::velandra ? "general.velandra" : "general.classic");
}

// The key is put together from the case's name, so renaming a case or adding one needs a matching
// localized key.
std::string createLeagueEqualPlayersText(LeaguesShowcaseEqualPlayersType type) {
    return localizedString("leagues_showcase_filter.equal_players_" + caseName(type));
}

std::string createLeagueAvailabilityText(LeaguePlayerAvailability availability) {
    return localizedString(titleKey(availability));
}

// The league of that name among the user's leagues that was not among them before.
std::shared_ptr<RLM_Drovo> createLeagueNewEntry(const std::vector<std::shared_ptr<RLM_Drovo>>& leagues, const std::string& name,
                                                const std::set<std::int64_t>& known) {
    // Null entries are skipped and the first match wins. With 7 in known and two leagues called
    // Amici, ids 7 and 12, the copy returned is of 12; by name alone 7 could be taken for the new
    // one.
    for (const auto& league : leagues)
        if (league && league->nome() == name && !known.count(league->id())) return league->detachedCopy();
    return nullptr;
}

// A row outside the list yields the fallback. The rebuild methods pass the current choice for it,
// so an odd path leaves the selection as it was. Negative rows are tested before the cast, which
// would turn them into huge unsigned values.
template <class T>
T createLeagueCaseAt(const std::vector<T>& cases, const ui::IndexPath& path, T fallback) {
    if (path.item < 0 || static_cast<std::size_t>(path.item) >= cases.size()) return fallback;
    return cases[static_cast<std::size_t>(path.item)];
}

} // namespace

// The state sits behind a shared_ptr so that handlers and replies can hold it weakly and find out
// whether the form is still there. Subscriptions are made by start and not by a constructor,
// because shared_from_this needs an owning shared_ptr first.
struct CreateLeagueFormViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    CreateLeagueService service;
    std::optional<OpenLeagueAttributes> openLeagueData;
    // The choices as cases, not rows: written by the three rebuild methods, read by roles and
    // formModel.
    CreateLeagueFormDataSource dataSource;

    TextRelay leagueName = createLeagueText(), teamName = createLeagueText(), coachName = createLeagueText();
    TextRelay credits = createLeagueText("250");
    TextRelay goalKeepers = createLeagueText("3"), defenders = createLeagueText("8"), midfielders = createLeagueText("8"),
              strikers = createLeagueText("6");
    TextRelay velandraGoalkeepers = createLeagueText("2"), velandraMovement = createLeagueText("23");
    // The three selections start at row 0, and start's subscriptions run on that value at once,
    // which fills the lists and sets the hidden flags before any tap.
    rx::BehaviorRelay<ui::IndexPath> gameTypeSelected{ui::IndexPath::forItem(0, 0)};
    rx::BehaviorRelay<ui::IndexPath> equalPlayersSelected{ui::IndexPath::forItem(0, 0)};
    rx::BehaviorRelay<ui::IndexPath> availabilitySelected{ui::IndexPath::forItem(0, 0)};
    rx::PublishRelay<rx::Void> proceed;

    // Proceed accepts the name only at success; none, loading and error all refuse it.
    rx::BehaviorSubject<Status> nameStatus{Status::none};
    rx::BehaviorSubject<Status> creditsStatus{Status::none};
    rx::BehaviorSubject<std::vector<FormPickSection>> gameTypeData{std::vector<FormPickSection>{}};
    rx::BehaviorSubject<std::vector<FormPickSection>> equalPlayersData{std::vector<FormPickSection>{}};
    rx::BehaviorSubject<std::vector<FormPickSection>> availabilityData{std::vector<FormPickSection>{}};
    rx::BehaviorSubject<bool> rolesHidden{false};
    rx::BehaviorSubject<bool> velandraHidden{true};

    // The name check answering last is the latest name's only.
    std::uint64_t nameGeneration = 0;
    // A creation is under way: further taps on proceed are ignored.
    bool creating = false;
    // A creation whose reply never came, until the user's leagues say whether
    // the server made it; a tap meanwhile waits for that under the overlay.
    UnsettledWrite unsettled;
    // Set by create when a tap starts to wait and cleared by endWait. The exchange on both sides
    // shows and hides the overlay once for a wait, however many taps come.
    bool tapWaiting = false;
    // Declared last, so it is destroyed first and the subscriptions end while the relays and
    // subjects above still exist.
    rx::DisposeBag bag;

    // Runs on each change, ahead of the debounced check. The new generation voids a reply still on
    // its way, and loading replaces the old verdict, so proceed can't pass on a check made for an
    // earlier name.
    void nameChanged(const std::optional<std::string>& name) {
        ++nameGeneration;
        nameStatus.onNext(name && !name->empty() ? Status::loading : Status::none);
    }

    void checkName(const std::string& name) {
        // Empty names are filtered out before the debounce, so clearing the field doesn't cancel a
        // pending check; comparing with the current text drops that late call.
        if (leagueName.value() != std::optional<std::string>(name)) return;
        const auto generation = nameGeneration;
        // The name's own rules are tested locally first, so a name that breaks them costs no
        // request.
        if (!isValidLeagueNameText(name, 4, 250)) return nameStatus.onNext(Status::error);
        std::weak_ptr<State> weak = shared_from_this();
        FindLeagueService(name).request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                        [weak, generation](fnd::Result<FindLeagueService::ResponseModel> result) {
                                            auto self = weak.lock();
                                            if (!self || self->nameGeneration != generation) return;
                                            // A name counts as free only when the server answers
                                            // and its data is false. A failed request or a reply
                                            // without data gives error, so a name nobody could
                                            // check is refused.
                                            const bool taken = result.isFailure() || !result.value().data || *result.value().data;
                                            self->nameStatus.onNext(taken ? Status::error : Status::success);
                                        });
    }

    void rebuildGameType(const ui::IndexPath& path) {
        // The order here is the order of the rows: 0 is classic, 1 is velandra.
        static const std::vector<LeagueType> cases{LeagueType::classic, LeagueType::velandra};
        // dataSource is updated before anything is published, so a listener that reads it in
        // response sees the new choice. Row 1 selects velandra, flags the second item and sends
        // false to velandraHidden.
        dataSource.selectedGameType = createLeagueCaseAt(cases, path, dataSource.selectedGameType);
        gameTypeData.onNext(createLeaguePickSection(cases, dataSource.selectedGameType, createLeagueGameTypeText));
        velandraHidden.onNext(dataSource.selectedGameType == LeagueType::classic);
    }

    void rebuildEqualPlayers(const ui::IndexPath& path) {
        const auto& cases = allEqualPlayersTypes();
        dataSource.selectedEqualPlayersType = createLeagueCaseAt(cases, path, dataSource.selectedEqualPlayersType);
        equalPlayersData.onNext(
            createLeaguePickSection(cases, dataSource.selectedEqualPlayersType, createLeagueEqualPlayersText));
    }

    // Works as the other two rebuilds do, and the undefined kind also hides the roster sizes.
    // velandraHidden is not touched, so it goes on telling the game type meanwhile.
    void rebuildAvailability(const ui::IndexPath& path) {
        const auto& cases = allLeaguePlayerAvailabilities();
        dataSource.selectedPlayerAvailabilityType = createLeagueCaseAt(cases, path, dataSource.selectedPlayerAvailabilityType);
        availabilityData.onNext(
            createLeaguePickSection(cases, dataSource.selectedPlayerAvailabilityType, createLeagueAvailabilityText));
        rolesHidden.onNext(dataSource.selectedPlayerAvailabilityType == LeaguePlayerAvailability::undefined);
    }

    // Gives four counts whatever the game type, or the message of the first size out of range.
    // Only the chosen game type's fields are read, so a bad text left in the other type's fields
    // doesn't block proceed.
    fnd::Result<std::vector<std::int64_t>> roles() const {
        if (dataSource.selectedPlayerAvailabilityType == LeaguePlayerAvailability::undefined)
            return std::vector<std::int64_t>{0, 0, 0, 0};
        struct Role {
            const TextRelay* text;
            std::int64_t low, high;
            const char* key;
        };
        const bool classic = dataSource.selectedGameType == LeagueType::classic;
        std::vector<Role> checked;
        if (classic)
            checked = {{&goalKeepers, 1, 15, "create_league.goalkeepers_not_valid"},
                       {&defenders, 5, 25, "create_league.defenders_not_valid"},
                       {&midfielders, 5, 25, "create_league.midfielders_not_valid"},
                       {&strikers, 3, 25, "create_league.strikers_not_valid"}};
        else
            checked = {{&velandraGoalkeepers, 2, 15, "create_league.velandra_goalkeepers_not_valid"},
                       {&velandraMovement, 21, 75, "create_league.velandra_movement_not_valid"}};
        std::vector<std::int64_t> counts;
        // Both limits are allowed values: in classic 1 and 15 goalkeepers pass, 0 and 16 fail. The
        // same limits fill the message, so a change in the table changes the rule and its text
        // together.
        for (const auto& role : checked) {
            auto count = createLeagueNumber(role.text->value());
            if (!count || *count < role.low || *count > role.high)
                return createLeagueError(createLeagueBoundedMessage(role.key, role.low, role.high));
            counts.push_back(*count);
        }
        // Velandra checks two sizes, so its starting values 2 and 23 become 2, 23, 0, 0; classic's
        // 3, 8, 8, 6 are four already.
        counts.resize(4, 0);
        return counts;
    }

    // The checks run in the order name, credits, roster sizes, team, coach, and the first failure
    // ends them, so the user gets one message at a time. Nothing in State changes, so it can be
    // asked without starting a creation.
    fnd::Result<CreateLeagueFormModel> formModel() const {
        // Success comes only from checkName and a changed text takes it away again, so the name's
        // length and form are not tested a second time here.
        const auto name = leagueName.value();
        const auto status = nameStatus.value();
        if (!name || status.isFailure() || status.value() != Status::success)
            return createLeagueError(localizedString("create_league.league_name_not_valid"));
        auto creditCount = createLeagueNumber(credits.value());
        if (!creditCount || *creditCount < 1 || *creditCount > 9999)
            return createLeagueError(createLeagueBoundedMessage("create_league.credit_count_not_valid", 0, 10000));
        auto rosters = roles();
        if (rosters.isFailure()) return rosters.error();
        const auto team = teamName.value();
        if (!team || !isValidLeagueNameText(*team, 3, 50))
            return createLeagueError(localizedString("create_league.team_name_not_valid"));
        const auto coach = coachName.value();
        if (!coach || !isValidLeagueNameText(*coach, 3, 50))
            return createLeagueError(localizedString("create_league.coach_name_not_valid"));
        CreateLeagueFormModel model;
        model.leagueName = *name;
        model.gameType = toRaw(dataSource.selectedGameType);
        model.credits = *creditCount;
        model.rolesOptions = rosters.value();
        model.teamName = *team;
        model.name = *team;
        model.surname = "Team: " + *team;
        model.president = *coach;
        // The equal-players choice fills playerAvailability, while the roster kind fills
        // unlimitedPlayers: the undefined kind gives true there, along with the four zeros from
        // roles.
        model.playerAvailability = dataSource.selectedEqualPlayersType == LeaguesShowcaseEqualPlayersType::enabled;
        model.unlimitedPlayers = dataSource.selectedPlayerAvailabilityType == LeaguePlayerAvailability::undefined;
        model.openLeague = openLeagueData;
        return model;
    }

    // Clears creating so that proceed works again. hideLoader is true where the creation's overlay
    // is still up, false after a failed validation or once endWait has hidden it.
    void showError(const std::string& message, bool hideLoader) {
        if (hideLoader) ActivityIndicatorView::shared()->hide();
        creating = false;
        if (router) router->trigger(CreateLeagueRoute::errorAlert(localizedString("create_league.error_title"), message));
    }

    void create() {
        if (creating) return;
        // Validated at the tap, and this copy of the body is the one sent, so edits made during a
        // wait don't reach the request.
        auto body = formModel();
        if (body.isFailure()) return showError(body.error().domain(), false);
        // While the server may hold the last creation, the tap waits for what
        // it holds under the overlay: one league, never two.
        if (unsettled.isUnsettled() && !std::exchange(tapWaiting, true)) ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        // The closure may run well after the tap, so it holds State weakly, and send tests
        // creating once more for the same reason.
        unsettled.send([weak, model = body.value()] {
            if (auto self = weak.lock()) self->send(model);
        });
    }

    // Answers whether a tap was waiting, which settleFromLeagues uses to decide if the error is
    // worth a second alert.
    bool endWait() {
        if (!std::exchange(tapWaiting, false)) return false;
        ActivityIndicatorView::shared()->hide();
        return true;
    }

    void send(const CreateLeagueFormModel& model) {
        if (creating) return;
        creating = true;
        ActivityIndicatorView::shared()->show(false);
        // Body and query go on a copy, so the stored service stays as it was given for the next
        // attempt.
        auto request = service;
        request.body = model;
        request.query = CreateLeagueQueryRequest{true};
        // The user's leagues before: a league of that name that was not among them is this creation's.
        std::set<std::int64_t> known;
        // The ids are collected before the request leaves; later the new league could already be
        // among them and would pass for an old one.
        if (auto user = RLM_Utenti::current())
            for (const auto& league : user->drovo())
                if (league) known.insert(league->id());
        std::weak_ptr<State> weak = shared_from_this();
        request.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, name = model.leagueName, known](fnd::Result<CreateLeagueService::ResponseModel> result) {
                            // The overlay is shared and not the form's own, so it has to be hidden
                            // even when the form is gone.
                            auto self = weak.lock();
                            if (!self) {
                                ActivityIndicatorView::shared()->hide();
                                return;
                            }
                            if (result.isFailure()) {
                                // The error is told first, which clears creating and hides the
                                // overlay; only then is the outcome looked up, as that may show
                                // the overlay again. Every failure is passed on, and telling a
                                // lost reply from a refusal is left to UnsettledWrite.
                                self->showError(errorToastText(result.error()), true);
                                self->settleFromLeagues(result.error(), name, known);
                                return;
                            }
                            self->activate(result.value().data);
                        });
    }

    // After a creation whose reply never came (told as such): the user's
    // leagues as the server lists them say whether it was made; made, it ends
    // as after its reply, with the league made current and the checklist.
    void settleFromLeagues(const fnd::Error& error, const std::string& name, const std::set<std::int64_t>& known) {
        // A slot shared by the two steps: read fills it when the profile arrives, and the first
        // handler below takes the league from it.
        auto created = std::make_shared<std::shared_ptr<RLM_Drovo>>();
        auto read = [name, known, created](std::function<void(UnsettledWrite::Found)> found) {
            // The reply is stored as every profile is: the league lists follow it.
            UserProfileService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                         [name, known, created, found](fnd::Result<UserProfileService::ResponseModel> profile) {
                                             // A profile that failed or came without a user proves
                                             // nothing about the league, so it counts as no
                                             // answer. Taken as not done, it could let a waiting
                                             // tap create the league twice.
                                             if (profile.isFailure() || !profile.value().data || !profile.value().data->user)
                                                 return found(UnsettledWrite::Found::noAnswer);
                                             *created = createLeagueNewEntry(profile.value().data->user->drovo(), name, known);
                                             found(*created ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
                                         });
        };
        std::weak_ptr<State> weak = shared_from_this();
        // The handlers go by position: the league was made, it was not made, and no answer could
        // be had.
        UnsettledWrite::Outcome outcome{[weak, created] {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            self->endWait();
                                            // showError cleared the flag when the creation failed;
                                            // it is raised again so that taps are ignored while
                                            // makeCurrent's refresh runs.
                                            self->creating = true;
                                            ActivityIndicatorView::shared()->show(false);
                                            self->makeCurrent(*created);
                                        },
                                        [weak] {
                                            // Told already; a tap that waited goes now.
                                            if (auto self = weak.lock()) self->endWait();
                                        },
                                        [weak, error] {
                                            // The failure was shown once already, so it is
                                            // repeated only for a user whose tap was waiting.
                                            auto self = weak.lock();
                                            if (self && self->endWait()) self->showError(errorToastText(error), false);
                                        }};
        unsettled.failed(error, read, outcome);
    }

    // Finds the new league in the reply by the id in its meta. A missing payload, user or match
    // leaves created null, which makeCurrent turns into the error alert.
    void activate(const std::optional<CreateLeagueResponse>& payload) {
        std::shared_ptr<RLM_Drovo> created;
        if (payload && payload->user)
            for (const auto& league : payload->user->drovo())
                if (league && league->id() == payload->meta.leagueId) {
                    created = league->detachedCopy();
                    break;
                }
        makeCurrent(created);
    }

    void makeCurrent(const std::shared_ptr<RLM_Drovo>& created) {
        if (!created) return showError(localizedString("create_league.error_title"), true);
        std::weak_ptr<State> weak = shared_from_this();
        // refresh gets a bare pointer; the closure's own hold on created keeps the league alive
        // until the callback has run.
        LeagueInfo::shared().refresh(created.get(), true, [weak, created] {
            // The new league is current whatever the refresh could download.
            const bool current = LeagueInfo::loadCurrentLeague(*created, -1);
            if (current) LeagueInfo::shared().load();
            // State is looked up only after the league was made current, so leaving the form
            // during the refresh doesn't stop that step.
            auto self = weak.lock();
            if (!self) {
                ActivityIndicatorView::shared()->hide();
                return;
            }
            if (!current) return self->showError(localizedString("create_league.error_title"), true);
            ActivityIndicatorView::shared()->hide();
            self->creating = false;
            if (self->router) self->router->trigger(CreateLeagueRoute::setup());
        });
    }

    // Handlers get State as a parameter and must not capture it strongly: State owns the bag, the
    // bag owns the subscription, and a strong capture would close the circle so that none of them
    // is freed.
    template <class T, class F>
    void on(const rx::Observable<T>& source, F handler) {
        std::weak_ptr<State> weak = shared_from_this();
        source
            .subscribe([weak, handler](const T& value) {
                if (auto self = weak.lock()) handler(*self, value);
            })
            .disposed(bag);
    }

    void start() {
        using Text = std::optional<std::string>;
        // Typing Serie and then Serie A within half a second moves the generation twice, but the
        // debounced check below runs once, for Serie A.
        on(leagueName.asObservable().distinctUntilChanged(), [](State& self, const Text& name) { self.nameChanged(name); });
        on(leagueName.asObservable()
               .filter([](const Text& name) { return name && !name->empty(); })
               .distinctUntilChanged()
               .debounce(rx::Duration(0.5), rx::MainScheduler::instance()),
           [](State& self, const Text& name) { self.checkName(*name); });
        on(credits.asObservable(),
           [](State& self, const Text& text) { self.creditsStatus.onNext(CreateLeagueFormViewModel::creditsStatus(text)); });
        on(gameTypeSelected.asObservable(), [](State& self, const ui::IndexPath& p) { self.rebuildGameType(p); });
        on(equalPlayersSelected.asObservable(), [](State& self, const ui::IndexPath& p) { self.rebuildEqualPlayers(p); });
        on(availabilitySelected.asObservable(), [](State& self, const ui::IndexPath& p) { self.rebuildAvailability(p); });
        on(proceed.asObservable(), [](State& self, const rx::Void&) { self.create(); });
    }
};

// Router, service and openLeagueData are in place before start, since its subscriptions run at
// once on the relays' current values.
CreateLeagueFormViewModel::CreateLeagueFormViewModel(RouterType router, const CreateLeagueService& service,
                                                     std::optional<OpenLeagueAttributes> openLeagueData)
    : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->service = service;
    state_->openLeagueData = std::move(openLeagueData);
    state_->start();
}

// When State goes, its bag ends the subscriptions. A creation's reply that arrives later finds
// nothing to lock and just hides the overlay.
CreateLeagueFormViewModel::~CreateLeagueFormViewModel() = default;

// 250 gives success, 0 and 10000 give error, an empty field gives none. None only means there is
// nothing to mark: formModel still refuses credits without a number.
FormIconTextField::Status CreateLeagueFormViewModel::creditsStatus(const std::optional<std::string>& text) {
    auto count = createLeagueNumber(text);
    if (!count) return Status::none;
    return *count >= 1 && *count <= 9999 ? Status::success : Status::error;
}

// The relays are handed out by value, so the inputs work only while a copied relay shares its
// stream with State's own.
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::leagueNameText() const { return state_->leagueName; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::teamNameText() const { return state_->teamName; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::coachNameText() const { return state_->coachName; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::creditsText() const { return state_->credits; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::goalKeeperText() const { return state_->goalKeepers; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::defendersText() const { return state_->defenders; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::midfieldersText() const { return state_->midfielders; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::strikersText() const { return state_->strikers; }
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::velandraGoalkeepersText() const {
    return state_->velandraGoalkeepers;
}
rx::BehaviorRelay<std::optional<std::string>> CreateLeagueFormViewModel::velandraMovementText() const {
    return state_->velandraMovement;
}
rx::BehaviorRelay<ui::IndexPath> CreateLeagueFormViewModel::gameTypeSelected() const { return state_->gameTypeSelected; }
rx::BehaviorRelay<ui::IndexPath> CreateLeagueFormViewModel::equalPlayerTypeSelected() const {
    return state_->equalPlayersSelected;
}
rx::BehaviorRelay<ui::IndexPath> CreateLeagueFormViewModel::playerAvailabilityTypeSelected() const {
    return state_->availabilitySelected;
}
rx::PublishRelay<rx::Void> CreateLeagueFormViewModel::proceedButtonPressed() const { return state_->proceed; }

// The value given to asDriver is the one the subject starts with, here and in the subject-based
// drivers below; keep the two in step.
rx::Driver<FormIconTextField::Status> CreateLeagueFormViewModel::leagueNameStatus() const {
    return state_->nameStatus.asObservable().asDriver(Status::none);
}
rx::Driver<FormIconTextField::Status> CreateLeagueFormViewModel::creditsStatus() const {
    return state_->creditsStatus.asObservable().asDriver(Status::none);
}
rx::Driver<std::vector<FormPickSection>> CreateLeagueFormViewModel::gameTypeData() const {
    return state_->gameTypeData.asObservable().asDriver(std::vector<FormPickSection>{});
}
rx::Driver<std::vector<FormPickSection>> CreateLeagueFormViewModel::equalPlayersTypeData() const {
    return state_->equalPlayersData.asObservable().asDriver(std::vector<FormPickSection>{});
}
rx::Driver<std::vector<FormPickSection>> CreateLeagueFormViewModel::playerAvailabilityTypeData() const {
    return state_->availabilityData.asObservable().asDriver(std::vector<FormPickSection>{});
}
rx::Driver<bool> CreateLeagueFormViewModel::rolesViewHidden() const { return state_->rolesHidden.asObservable().asDriver(false); }
rx::Driver<bool> CreateLeagueFormViewModel::velandraRolesHidden() const {
    return state_->velandraHidden.asObservable().asDriver(true);
}
// Settled once, as openLeagueData is set by the constructor alone.
rx::Driver<std::string> CreateLeagueFormViewModel::headerImage() const {
    return rx::Driver<std::string>::just(state_->openLeagueData ? "open_league.header" : "private_league.header");
}

// These two are references into State, valid only as long as the view model lives.
const CreateLeagueFormDataSource& CreateLeagueFormViewModel::dataSource() const { return state_->dataSource; }
const std::optional<OpenLeagueAttributes>& CreateLeagueFormViewModel::openLeagueData() const { return state_->openLeagueData; }
fnd::Result<CreateLeagueFormModel> CreateLeagueFormViewModel::formModel() const { return state_->formModel(); }

} // namespace drovo
