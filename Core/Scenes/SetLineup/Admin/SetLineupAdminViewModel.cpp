/*
 * Keeps the chosen competition and league matchday and turns them into the screen's texts and team
 * rows. A change of competition loads its days, the answer selects the first of them, and the
 * selection together with the competition loads the line-up statuses, which teams() joins with the
 * search text. The constructor wires these steps as subscriptions on Impl, whose relays the public
 * methods hand out. Pickers and the team editor open through the weakly held screen. Answers are
 * handled on the main queue, and the counters and plain fields have no lock, so calls belong there
 * too.
 */
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusService.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupUncalculatedDaysService.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using AdminStatuses = std::vector<SetLineupAdminStatusResponse>;

// The parameter is unsigned char because tolower on a negative char value is undefined, and bytes
// outside ASCII can be negative.
std::string setLineupAdminLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps the order of the statuses. The search matches anywhere in the team or coach name, ignoring
// case: "red" keeps "The Reds". A team absent from the store yields a row with empty names, which
// stays in the unfiltered list and drops out of any search.
std::vector<SetLineupAdminCellViewModel> setLineupAdminRows(const AdminStatuses& statuses,
                                                            const std::optional<std::string>& search) {
    const auto needle = setLineupAdminLower(search.value_or(""));
    std::vector<SetLineupAdminCellViewModel> rows;
    for (const auto& status : statuses) {
        SetLineupAdminCellViewModel row;
        row.teamId = status.teamId;
        if (auto team = RLM_Fantasquadre::find(status.teamId)) {
            row.teamName = team->nome();
            row.managerName = team->coachNames();
            row.logoURL = team->logoURL();
            row.shirtURL = team->shirtURL();
        }
        row.statusColor = status.isSet ? ui::Color(110 / 255.0, 217 / 255.0, 53 / 255.0, 1)
                                       : ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0, 1);
        row.statusIconName = status.isSet ? "lineup-admin-set" : "lineup-admin-not-set";
        if (!needle.empty() && setLineupAdminLower(row.teamName).find(needle) == std::string::npos &&
            setLineupAdminLower(row.managerName).find(needle) == std::string::npos)
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

struct SetLineupAdminViewModel::Impl : std::enable_shared_from_this<Impl> {
    rx::PublishRelay<rx::Void> competitionsTabTapped, leagueDayTabTapped, viewDidAppear;
    rx::PublishRelay<std::int64_t> teamTapped;
    rx::BehaviorRelay<std::optional<std::string>> teamSearchText{std::nullopt};
    rx::PublishRelay<bool> noLegaueDay;
    std::vector<std::int64_t> leagueDays;
    rx::BehaviorRelay<std::int64_t> currentCompetitionId{LeagueInfo::shared().competitionIdentifier()};
    // Has no value before the first answer or when an answer holds no days, 0 as set by pick, and
    // 1 or more for a day whose statuses can be requested.
    rx::BehaviorRelay<std::optional<std::int64_t>> selectedLeagueDay{std::nullopt};
    rx::BehaviorRelay<AdminStatuses> statuses{AdminStatuses{}};
    std::optional<std::int64_t> lastPick;
    std::weak_ptr<ui::ViewController> referenceController;
    // Answers of replaced requests are dropped.
    std::uint64_t daysGeneration = 0, statusGeneration = 0;
    bool appeared = false;
    std::optional<std::pair<std::int64_t, std::optional<std::int64_t>>> loadedPair;
    rx::DisposeBag disposeBag;

    void loadDays(std::int64_t competitionId) {
        // Requests can answer out of order. If competition A takes number 1 and B number 2, A's
        // late answer finds 2 in the field and is dropped, so A's days do not appear under B.
        const auto generation = ++daysGeneration;
        std::weak_ptr<Impl> weak = weak_from_this();
        SetLineupUncalculatedDaysService({competitionId})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak, generation](fnd::Result<SetLineupUncalculatedDaysService::ResponseModel> result) {
                         auto self = weak.lock();
                         if (!self || generation != self->daysGeneration) return;
                         std::vector<std::int64_t> days;
                         // A failure and an answer without data both count as no days, which
                         // clears the selection and makes the screen show its no-days text.
                         if (result.isSuccess() && result.value().data) days = *result.value().data;
                         // Stored before the selection is published, so whoever reacts to the new
                         // day finds the list it came from.
                         self->leagueDays = days;
                         self->selectedLeagueDay.accept(days.empty() ? std::nullopt : std::optional(days.front()));
                     });
    }

    // Runs after a change of competition or day and on appearance. Several triggers can describe
    // the same selection; comparing the pair with the last one handled lets one of them through.
    void loadStatuses() {
        if (!appeared) return;
        const std::pair<std::int64_t, std::optional<std::int64_t>> pair{currentCompetitionId.value(), selectedLeagueDay.value()};
        if (loadedPair == pair) return;
        loadedPair = pair;
        // Counted up before the day is checked: when the day falls to 0 while a request is under
        // way, its answer is outdated and cannot fill the list just cleared.
        const auto generation = ++statusGeneration;
        if (!pair.second || *pair.second < 1) {
            statuses.accept({});
            return;
        }
        std::weak_ptr<Impl> weak = weak_from_this();
        SetLineupAdminStatusService({pair.first, *pair.second})
            .request(
                dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                [weak, generation](fnd::Result<SetLineupAdminStatusService::ResponseModel> result) {
                    auto self = weak.lock();
                    if (!self || generation != self->statusGeneration) return;
                    // A failed answer empties the list, so rows of an earlier selection do not
                    // remain under the new one.
                    self->statuses.accept(result.isSuccess() && result.value().data ? *result.value().data : AdminStatuses{});
                });
    }

    void pick(std::int64_t competitionId) {
        if (lastPick == competitionId) return;
        lastPick = competitionId;
        // The day goes to 0 first. In the other order the new competition would meet the old day,
        // say 20, and loadStatuses would request that pair before the competition's own days are
        // known. With 0 it clears the rows, and the request follows once loadDays selects a day.
        selectedLeagueDay.accept(0);
        currentCompetitionId.accept(competitionId);
    }

    // The sheet's popover (on a tablet) points at the chevron of the area tapped.
    void showPicker(const std::string& title, const std::vector<std::pair<std::string, std::function<void()>>>& entries,
                    bool competitionArea) {
        auto screen = referenceController.lock();
        if (!screen) return;
        auto sheet = std::make_shared<ui::AlertController>(title, std::nullopt, ui::AlertController::Style::actionSheet);
        for (const auto& [name, action] : entries) {
            auto run = action;
            sheet->addAction(name, ui::AlertAction::Style::defaultStyle, [run](ui::AlertAction&) { run(); });
        }
        sheet->addAction("Annulla", ui::AlertAction::Style::cancel);
        auto& popover = sheet->popoverPresentationController();
        popover.sourceView = screen->view();
        if (auto admin = std::dynamic_pointer_cast<SetLineupAdminController>(screen)) {
            auto arrow = (competitionArea ? admin->competitionArrowImageView : admin->leagueDayArrowImageView).lock();
            if (arrow && arrow->superview()) {
                // The chevron's frame is in its area's coordinates, so the origin is converted to
                // the screen's view, which is the popover's source; the size carries over
                // unchanged. A chevron without a parent leaves the source rectangle unset.
                const auto origin = arrow->superview()->convert(arrow->frame().origin, screen->view().get());
                popover.sourceRect = ui::Rect{origin.x, origin.y, arrow->frame().size.width, arrow->frame().size.height};
            }
        }
        screen->present(sheet, true);
    }

    // The model is made before the screen is looked up, so a failure shows its message even when
    // there is nowhere to push. Without a navigation controller the made model is discarded.
    void openTeam(std::int64_t teamId) {
        const auto day = selectedLeagueDay.value().value_or(0);
        auto made = SetLineupViewModel::make(currentCompetitionId.value(), teamId, day, true);
        if (made.isFailure()) {
            ToastPresenter::shared()->show(errorToastText(made.error()), ToastStyle::legacyError);
            return;
        }
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation) return;
        navigation->pushViewController(SetLineupController::make(made.value()), true);
    }
};

// Subscribing to a behaviour relay delivers its current value at once, so the days of the initial
// competition are requested right here, while loadStatuses returns early until the screen has
// appeared. The captures are weak because Impl's own bag holds the subscriptions.
SetLineupAdminViewModel::SetLineupAdminViewModel() : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    std::weak_ptr<Impl> weak = impl_;
    s.currentCompetitionId.asObservable()
        .distinctUntilChanged()
        .subscribe([weak](std::int64_t id) {
            if (auto self = weak.lock()) self->loadDays(id);
        })
        .disposed(s.disposeBag);
    s.selectedLeagueDay.asObservable()
        .subscribe([weak](const std::optional<std::int64_t>& day) {
            auto self = weak.lock();
            if (!self) return;
            self->noLegaueDay.accept(!day.has_value());
            self->loadStatuses();
        })
        .disposed(s.disposeBag);
    s.currentCompetitionId.asObservable()
        .subscribe([weak](std::int64_t) {
            if (auto self = weak.lock()) self->loadStatuses();
        })
        .disposed(s.disposeBag);
    s.viewDidAppear.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            self->appeared = true;
            self->loadStatuses();
        })
        .disposed(s.disposeBag);
    s.competitionsTabTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            std::vector<std::pair<std::string, std::function<void()>>> entries;
            // Read at each tap, so the sheet lists the competitions stored for the league at that
            // moment. The handler takes the id and not the stored object.
            for (const auto& competition : RLM_Competizioni::ordered(LeagueInfo::shared().leagueIdentifier())) {
                const auto id = competition->id();
                entries.emplace_back(competition->nome(), [weak, id] {
                    if (auto owner = weak.lock()) owner->pick(id);
                });
            }
            self->showPicker("Competizioni", entries, true);
        })
        .disposed(s.disposeBag);
    s.leagueDayTabTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            std::vector<std::pair<std::string, std::function<void()>>> entries;
            // With no days the sheet holds the cancel entry alone. Choosing the day already
            // selected publishes it again, but loadStatuses finds the same pair and sends nothing.
            for (auto day : self->leagueDays)
                entries.emplace_back(leagueDayText(day), [weak, day] {
                    if (auto owner = weak.lock()) owner->selectedLeagueDay.accept(day);
                });
            self->showPicker("Giornata", entries, false);
        })
        .disposed(s.disposeBag);
    s.teamTapped.asObservable()
        .subscribe([weak](std::int64_t teamId) {
            if (auto self = weak.lock()) self->openTeam(teamId);
        })
        .disposed(s.disposeBag);
}

SetLineupAdminViewModel::~SetLineupAdminViewModel() = default;

std::string SetLineupAdminViewModel::leagueDayText(std::optional<std::int64_t> day) {
    return day ? std::to_string(*day) + "° giornata di lega" : "-";
}

rx::PublishRelay<rx::Void> SetLineupAdminViewModel::competitionsTabTapped() const { return impl_->competitionsTabTapped; }
rx::PublishRelay<rx::Void> SetLineupAdminViewModel::leagueDayTabTapped() const { return impl_->leagueDayTabTapped; }
rx::PublishRelay<std::int64_t> SetLineupAdminViewModel::teamTapped() const { return impl_->teamTapped; }
rx::BehaviorRelay<std::optional<std::string>> SetLineupAdminViewModel::teamSearchText() const { return impl_->teamSearchText; }
rx::Driver<std::vector<SetLineupAdminCellViewModel>> SetLineupAdminViewModel::teams() const {
    // Both sources hold a current value, so rows arrive on subscription, and a new search text
    // filters the statuses in memory without a request.
    return rx::combineLatest(impl_->statuses.asObservable(), impl_->teamSearchText.asObservable())
        .map([](const std::tuple<AdminStatuses, std::optional<std::string>>& t) {
            return setLineupAdminRows(std::get<0>(t), std::get<1>(t));
        })
        .asDriver(std::vector<SetLineupAdminCellViewModel>{});
}
rx::Observable<std::optional<std::string>> SetLineupAdminViewModel::competitionName() const {
    using Name = std::optional<std::string>;
    // The placeholder comes first. An id missing from the store is skipped, so the label keeps its
    // last text; a found competition replaces the previous one, whose observation ends with the
    // switch.
    return impl_->currentCompetitionId.asObservable()
        .compactMap([](std::int64_t id) -> std::optional<std::shared_ptr<RLM_Competizioni>> {
            auto realm = RealmManager::shared().realm();
            auto competition = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(id)) : nullptr;
            if (!competition) return std::nullopt;
            return competition;
        })
        .flatMapLatest([](const std::shared_ptr<RLM_Competizioni>& competition) {
            return rx::Observable<Name>::create([competition](const rx::Observer<Name>& observer) {
                observer.onNext(competition->nome());
                // The disposable holds the token, so the observation lasts as long as the
                // subscription and is invalidated with it.
                auto token = std::make_shared<odb::NotificationToken>();
                *token = competition->observe([observer, competition](const odb::ObjectChange& change) {
                    // A deleted object's properties can no longer be read, so the last name stays.
                    if (change.kind == odb::ObjectChange::Kind::deleted) return;
                    observer.onNext(competition->nome());
                });
                return rx::Disposable::create([token] { token->invalidate(); });
            });
        })
        .startWith(Name(localizedString("competition_not_available")));
}
rx::Observable<std::string> SetLineupAdminViewModel::leagueDay() const {
    // 0 is dropped so that the label keeps the old day until the new competition's first one
    // arrives: 20, 0, 5 shows 20 and then 5. An absent day still gets through and becomes the
    // dash.
    return impl_->selectedLeagueDay.asObservable()
        .filter([](const std::optional<std::int64_t>& day) { return day != std::optional<std::int64_t>(0); })
        .map([](const std::optional<std::int64_t>& day) { return leagueDayText(day); });
}
rx::PublishRelay<bool> SetLineupAdminViewModel::noLegaueDay() const { return impl_->noLegaueDay; }
rx::PublishRelay<rx::Void> SetLineupAdminViewModel::viewDidAppear() const { return impl_->viewDidAppear; }
const std::vector<std::int64_t>& SetLineupAdminViewModel::leagueDays() const { return impl_->leagueDays; }
rx::BehaviorRelay<std::int64_t> SetLineupAdminViewModel::currentCompetitionId() const { return impl_->currentCompetitionId; }
rx::BehaviorRelay<std::optional<std::int64_t>> SetLineupAdminViewModel::selectedLeagueDay() const {
    return impl_->selectedLeagueDay;
}
// Takes the same route as a choice in the sheet, with its check for a repeated pick.
void SetLineupAdminViewModel::pickCompetition(std::int64_t competitionId) { impl_->pick(competitionId); }
std::shared_ptr<ui::ViewController> SetLineupAdminViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
// Held weakly, because the screen owns this view model.
void SetLineupAdminViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

} // namespace drovo
