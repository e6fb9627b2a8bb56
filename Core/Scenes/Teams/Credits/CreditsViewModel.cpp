/*
 * Runs the credits editor: it loads the teams' list into row models, filters what the table shows,
 * and turns the typed amounts into one signed adjustment request. The shared State holds the rows
 * and relays; taps reach it through subscriptions made in the view model's constructor, and it
 * publishes sections back. Network replies come back on the main queue and find State through weak
 * pointers. A save that fails without a clear outcome must be settled by a fresh list before its
 * amounts go out again. The add-to-all sheet keeps its own state and hands one signed amount back
 * through a shared relay.
 */
#include "Core/Scenes/Teams/Credits/CreditsViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <set>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Credits/CreditsAddToAllController.hpp"
#include "Core/Scenes/Teams/Credits/CreditsAddToAllViewModel.hpp"
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"
#include "Core/Scenes/Teams/Credits/TeamCreditCellViewModel.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/SelectionFeedbackGenerator.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

// Strict reading turns a malformed record into a failed result, so saved() handles it like a reply
// that never came instead of counting the team as refused.
fnd::Result<TeamCreditsUpdateService::ResponseModel> TeamCreditsUpdateService::decodeResponse(std::string_view text) const {
    return fnd::json::decode<ResponseModel>(text, fnd::json::ReaderOptions::strict());
}

// Reads typed text as a whole number and yields 0 for null, empty, overflowing or partly numeric
// input: "+12" gives 12, "-7" gives -7, "12a" and " 5" give 0.
std::int64_t creditsWholeNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*begin == '+') ++begin;
    std::int64_t value = 0;
    auto [rest, error] = std::from_chars(begin, end, value);
    // The whole text has to be consumed; without the check on rest, "12a" would count as 12.
    if (error != std::errc() || rest != end) return 0;
    return value;
}

// --- rows

TeamCreditCellViewModel::TeamCreditCellViewModel(const TeamCreditModel& model) {
    id = model.id;
    name = model.name;
    // Coach, logo and division come from the local database, not from the reply. A team not stored
    // there keeps these fields at their defaults.
    if (auto stored = RLM_Fantasquadre::find(model.id)) {
        auto team = stored->frozenCopy();
        coachName = team->coachName();
        logoUrlString = team->logoURL();
        division = team->divisione();
    }
    initialCredits = std::to_string(model.initialCredits);
    actualCredits = std::to_string(model.credits);
    totalAdminCredits.accept(model.bonusMalus);
    // The handlers capture a copy of the relay, which shares its value with the member, instead of
    // the row itself, so the row's own dispose bag does not hold a reference back to the row.
    auto positive = isPositive;
    auto choose = [positive](bool value) {
        return [positive, value](const rx::Void&) {
            ui::SelectionFeedbackGenerator().selectionChanged();
            positive.accept(value);
        };
    };
    plusButtonTapped.asObservable().subscribe(choose(true)).disposed(disposeBag);
    minusButtonTapped.asObservable().subscribe(choose(false)).disposed(disposeBag);
}

// A row with nothing but an id, shown until the first list arrives.
std::shared_ptr<TeamCreditCellViewModel> TeamCreditCellViewModel::placeholder(std::int64_t id) {
    std::shared_ptr<TeamCreditCellViewModel> row(new TeamCreditCellViewModel());
    row->id = id;
    return row;
}

// --- the editor

using Rows = std::vector<std::shared_ptr<TeamCreditCellViewModel>>;

// Kept behind a shared pointer so that requests and subscriptions can hold it weakly: once the
// view model is gone, a late reply finds nothing and is dropped.
struct CreditsViewModel::State : std::enable_shared_from_this<State> {
    TeamListCreditsService service;
    rx::PublishRelay<rx::Void> addToAll, refresh, reset, save;
    rx::BehaviorRelay<std::optional<std::string>> search{std::nullopt};
    rx::PublishRelay<std::int64_t> allCredits;
    rx::BehaviorRelay<std::vector<CreditSection>> sections{std::vector<CreditSection>{}};
    // Null until the first list reply, which is what shows the placeholders. An empty list means a
    // reply came without teams, or the first load failed. It never goes back to null.
    std::optional<Rows> rows;
    std::weak_ptr<ui::ViewController> referenceController;
    // Number of the newest fetch; a reply carrying an older number is ignored.
    std::uint64_t loadGeneration = 0;
    // True from sending a save until its reply, so a second tap cannot send the same amounts
    // twice.
    bool saving = false;
    // A save whose reply never came (timed out, cut off, unreadable): the
    // server may have added its amounts. The list read again says which it
    // took; until then they are not sent again. The read is the list's own
    // load, which rebuilds the rows and tells its failure: it goes at once,
    // then on the next save or the next appearance, never under the typing.
    UnsettledWrite unsettled{UnsettledWrite::Rules{false, true}};
    struct Sent {
        std::vector<TeamCreditsUpdateRequestModel> amounts;
        // Each team's administrators' total as shown when the save went.
        std::map<std::int64_t, std::int64_t> totalsBefore;
    };
    // The failed save waiting to be compared with a new list. It is set before the settling read
    // starts and cleared once the outcome is known.
    std::optional<Sent> unanswered;
    // The settle's read under way: told what the next list shows.
    std::function<void(UnsettledWrite::Found)> settleFound;
    rx::DisposeBag disposeBag;

    // On the screen's own view, whose safe area ends over the buttons' bar:
    // the toast rests above the buttons instead of over them.
    void toast(const std::string& text, ToastStyle style) const {
        auto screen = referenceController.lock();
        ToastPresenter::shared()->showOn(text, style, screen && screen->isViewLoaded() ? screen->view() : nullptr);
    }

    // Rebuilds the single section from the rows and the current search text. It has to run after
    // each change to either, since the table sees only what is accepted here.
    void publish() {
        if (!rows) {
            CreditSection placeholders{CreditSectionType::placeholder, {}};
            // Ids 1 to 5 give the placeholders distinct identities for the animated data source.
            for (std::int64_t i = 1; i <= 5; ++i) placeholders.items.push_back({TeamCreditCellViewModel::placeholder(i)});
            sections.accept({placeholders});
            return;
        }
        CreditSection teams{CreditSectionType::normal, {}};
        for (const auto& row : CreditsViewModel::filtered(*rows, search.value())) teams.items.push_back({row});
        sections.accept({teams});
    }

    // The list asked again (the screen shows, a change was saved): while a
    // save is unsettled this is the read that settles it.
    void load() {
        // If a settling read is already under way, a plain fetch is enough: its newer reply
        // replaces the older one and answers the pending settleFound.
        if (!settleFound && unsettled.isUnsettled()) {
            unsettled.readAgain();
            // readAgain() may have started a fetch through the callback given in saved(), which
            // sets settleFound. A second fetch here would only make that one stale.
            if (settleFound) return;
        }
        fetch();
    }

    void fetch() {
        // With two fetches open, numbered 1 and 2, the reply to 1 is dropped whichever arrives
        // first. It leaves settleFound untouched for the reply to 2.
        const auto generation = ++loadGeneration;
        std::weak_ptr<State> weak = shared_from_this();
        service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, generation](fnd::Result<TeamListCreditsService::ResponseModel> result) {
                            auto self = weak.lock();
                            if (!self || generation != self->loadGeneration) return;
                            // Taken out and cleared in one step, so each settling read is answered
                            // once and a new one can be set up while this reply is being handled.
                            auto found = std::exchange(self->settleFound, nullptr);
                            // A list that failed to come is said, not shown as a league without
                            // teams; the rows already shown stay (with their amounts), and the
                            // next appearance asks again.
                            if (result.isFailure()) {
                                self->toast(errorToastText(result.error()), ToastStyle::error);
                                // Turns the never-loaded state into an empty list, so the
                                // placeholders do not stay after a failed first load.
                                if (!self->rows) self->rows = Rows{};
                                self->publish();
                                if (found) found(UnsettledWrite::Found::noAnswer);
                                return;
                            }
                            Rows next;
                            if (result.isSuccess() && result.value().data)
                                for (const auto& model : *result.value().data)
                                    next.push_back(std::make_shared<TeamCreditCellViewModel>(model));
                            // Must run before the rows are replaced, because settle() copies the
                            // amounts still typed in the old rows into the new ones.
                            const auto settled = found && self->unanswered ? self->settle(next) : Settled::none;
                            self->rows = std::move(next);
                            self->publish();
                            // Called last, so that whatever it sets off works on the new rows. A
                            // partly applied save counts as done too: only an untouched list lets
                            // the amounts be treated as not sent.
                            if (found)
                                found(settled == Settled::none ? UnsettledWrite::Found::notDone : UnsettledWrite::Found::done);
                        });
    }

    // Opens the amount sheet, or a warning popup when there are more teams than the limit; a
    // league exactly at the limit still gets the sheet. Nothing opens before the first list reply.
    void openAddToAll() {
        auto screen = referenceController.lock();
        if (!rows || !screen) return;
        if (rows->size() > CreditsViewModel::addToAllMaximumTeams) {
            auto popup = GenericConfirmPopupController::instantiate();
            if (!popup) return;
            popup->configuration =
                ConfirmPopupConfiguration{ui::AttributedString(localizedString("general.warning")),
                                          ui::AttributedString(localizedString("credits.too_many_teams.warning")),
                                          ConfirmPopupConfiguration::DefaultButton::singleButton,
                                          ConfirmPopupConfiguration::ButtonTitles{localizedString("general.ok"), ""}};
            screen->present(popup, true);
            return;
        }
        // The sheet receives the allCredits relay itself, so its amount arrives in applyToAll()
        // through the constructor's subscription.
        auto sheet = std::make_shared<BottomSheetController>(CreditsAddToAllController::make(allCredits));
        screen->present(sheet, true);
    }

    // Splits the signed amount into the magnitude and direction a row stores: -25 becomes 25 with
    // isPositive false, 0 becomes 0 with isPositive true. It overwrites what was typed in every
    // row, including rows hidden by the search.
    void applyToAll(std::int64_t amount) {
        if (!rows) return;
        for (const auto& row : *rows) {
            row->editableCredits.accept(std::llabs(amount));
            row->isPositive.accept(amount >= 0);
        }
    }

    void resetAll() {
        if (!rows) return;
        for (const auto& row : *rows) {
            row->editableCredits.accept(0);
            row->isPositive.accept(true);
        }
    }

    // What the server holds first: the amounts it took are not sent twice.
    void saveAll() {
        if (!rows || saving) return;
        std::weak_ptr<State> weak = shared_from_this();
        unsettled.send([weak] {
            if (auto self = weak.lock()) self->sendAll();
        });
    }

    void sendAll() {
        // The guard of saveAll() is repeated because this runs from a callback, when a save may
        // already be on its way.
        if (!rows || saving) return;
        // Built from all rows, not the filtered ones, so amounts typed before a search are sent as
        // well.
        auto sent = CreditsViewModel::adjustments(*rows);
        if (sent.empty()) {
            toast(localizedString("credits.empty_error"), ToastStyle::error);
            return;
        }
        // The totals are copied now because the rows may be rebuilt before the reply. settle()
        // needs the values from before the save to tell whether a total moved.
        Sent pending{sent, {}};
        for (const auto& row : *rows) pending.totalsBefore[row->id] = row->totalAdminCredits.value();
        saving = true;
        std::weak_ptr<State> weak = shared_from_this();
        TeamCreditsUpdateService(sent).request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                               [weak, pending](fnd::Result<TeamCreditsUpdateService::ResponseModel> result) {
                                                   auto self = weak.lock();
                                                   if (!self) return;
                                                   self->saving = false;
                                                   self->saved(pending, result);
                                               });
    }

    void saved(const Sent& pending, const fnd::Result<TeamCreditsUpdateService::ResponseModel>& result) {
        const auto& sent = pending.amounts;
        if (result.isFailure()) {
            toast(errorToastText(result.error()), ToastStyle::error);
            // The server may have added what it did not answer or could not
            // describe: the list read again says which amounts it took.
            unanswered = pending;
            std::weak_ptr<State> weak = shared_from_this();
            const bool kept = unsettled.failed(result.error(),
                                               [weak](std::function<void(UnsettledWrite::Found)> found) {
                                                   auto self = weak.lock();
                                                   if (!self) return;
                                                   self->settleFound = std::move(found);
                                                   self->fetch();
                                               },
                                               {[weak] {
                                                    if (auto self = weak.lock()) self->settledDone();
                                                },
                                                [weak] {
                                                    if (auto self = weak.lock()) self->unanswered.reset();
                                                },
                                                nullptr});
            // The error was not kept as unsettled, so there is nothing to compare with a later
            // list.
            if (!kept) unanswered.reset();
            return;
        }
        const auto& answer = result.value();
        if (answer.empty()) {
            toast(localizedString("credits.update_error"), ToastStyle::error);
            return;
        }
        // A team counts as applied only if its record says so. If teams 3 and 7 were sent and only
        // 3 succeeded, the save is reported as failed and the list is read again to show the real
        // totals.
        std::set<std::int64_t> applied;
        for (const auto& record : answer)
            if (record.succ) applied.insert(record.tid);
        const bool everyTeam = std::all_of(sent.begin(), sent.end(),
                                           [&](const TeamCreditsUpdateRequestModel& team) { return applied.count(team.id) > 0; });
        if (!everyTeam) {
            toast(localizedString("credits.update_error"), ToastStyle::error);
            reloadAfterChange();
            return;
        }
        toast(localizedString("credits.updated_message"), ToastStyle::success);
        // Shows the new totals without waiting for the reload. The total is computed before the
        // amount and direction are reset: 10 with 4 to remove becomes 6, then the field returns to
        // 0.
        for (const auto& row : *rows) {
            const auto sign = row->isPositive.value() ? 1 : -1;
            row->totalAdminCredits.accept(row->totalAdminCredits.value() + row->editableCredits.value() * sign);
            row->editableCredits.accept(0);
            row->isPositive.accept(true);
        }
        reloadAfterChange();
    }

    // Goes through the refresh relay, so the list is read by the same load() as a refresh asked
    // for by the screen.
    void reloadAfterChange() {
        LeagueInfo::shared().refresh(nullptr, false);
        refresh.accept(rx::Void{});
    }

    // What the list read after an unanswered save says: a team whose total
    // moved had the amount taken (or changed by someone else: either way it is
    // not sent again); the others keep what is typed in their rows.
    enum class Settled { none, all, other };
    // Kept as a field because settledDone() runs through a callback without arguments and picks
    // its message from it.
    Settled settled = Settled::none;
    // Compares each sent amount with the new totals. With +10 sent on a total of 50, 60 means
    // taken, 50 means not taken, and 55 counts as taken but makes the result "other". A team
    // missing from the new list is also not sent again and gives "other". Sent amounts are never
    // zero and the list is never empty, so "all" and "none" cannot both hold.
    Settled settle(const Rows& next) {
        bool all = true, none = true;
        std::set<std::int64_t> taken;
        for (const auto& team : unanswered->amounts) {
            const auto row = std::find_if(next.begin(), next.end(), [&](const auto& r) { return r->id == team.id; });
            const auto before = unanswered->totalsBefore[team.id];
            const auto now = row == next.end() ? before : (*row)->totalAdminCredits.value();
            if (row == next.end() || now != before) taken.insert(team.id);
            all = all && row != next.end() && now == before + team.bonusMalus;
            none = none && row != next.end() && now == before;
        }
        if (rows)
            for (const auto& old : *rows) {
                // Skips teams whose amount was taken and rows with nothing typed. Amounts typed in
                // rows that were not part of the save are carried over too.
                if (taken.count(old->id) || old->editableCredits.value() < 1) continue;
                for (const auto& row : next)
                    if (row->id == old->id) {
                        row->editableCredits.accept(old->editableCredits.value());
                        row->isPositive.accept(old->isPositive.value());
                    }
            }
        settled = all ? Settled::all : none ? Settled::none : Settled::other;
        return settled;
    }

    // The server took all the amounts (the save's success), or some of them
    // (told as a save that did not reach every team).
    void settledDone() {
        unanswered.reset();
        if (settled == Settled::all) toast(localizedString("credits.updated_message"), ToastStyle::success);
        else toast(localizedString("credits.update_error"), ToastStyle::error);
        // Only the league data is refreshed: the list that settled the save has just been loaded,
        // so the refresh relay is left alone.
        LeagueInfo::shared().refresh(nullptr, false);
    }
};

CreditsViewModel::CreditsViewModel(TeamListCreditsService service) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.service = std::move(service);
    // The subscriptions live in the State's own dispose bag; a strong capture would form a cycle
    // and keep the State alive for good.
    std::weak_ptr<State> weak = state_;
    auto on = [&](const rx::PublishRelay<rx::Void>& relay, void (State::*action)()) {
        relay.asObservable()
            .subscribe([weak, action](const rx::Void&) {
                if (auto self = weak.lock()) ((*self).*action)();
            })
            .disposed(s.disposeBag);
    };
    on(s.refresh, &State::load);
    on(s.addToAll, &State::openAddToAll);
    on(s.reset, &State::resetAll);
    on(s.save, &State::saveAll);
    s.allCredits.asObservable()
        .subscribe([weak](const std::int64_t& amount) {
            if (auto self = weak.lock()) self->applyToAll(amount);
        })
        .disposed(s.disposeBag);
    // A behavior relay replays its current value on subscribing. That first value is skipped
    // because publish() is called once below, after everything is connected.
    s.search.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto self = weak.lock()) self->publish();
        })
        .disposed(s.disposeBag);
    // Shows the placeholders at once. No request starts here; the first load waits for the refresh
    // relay.
    s.publish();
}

CreditsViewModel::~CreditsViewModel() = default;

// The relays are returned as copies that share one stream with the State, so accepting on them
// reaches the subscriptions above.
rx::PublishRelay<rx::Void> CreditsViewModel::addToAllButtonTapped() const { return state_->addToAll; }
rx::PublishRelay<rx::Void> CreditsViewModel::refresh() const { return state_->refresh; }
rx::PublishRelay<rx::Void> CreditsViewModel::resetButtonTapped() const { return state_->reset; }
rx::PublishRelay<rx::Void> CreditsViewModel::saveButtonTapped() const { return state_->save; }
rx::BehaviorRelay<std::optional<std::string>> CreditsViewModel::searchText() const { return state_->search; }
rx::PublishRelay<std::int64_t> CreditsViewModel::allCreditsRelay() const { return state_->allCredits; }
rx::Observable<std::vector<CreditSection>> CreditsViewModel::teams() const { return state_->sections.asObservable(); }

// Gives an empty list before the first reply as well, so callers cannot tell "not loaded" from "no
// teams" here.
Rows CreditsViewModel::rows() const { return state_->rows.value_or(Rows{}); }

void CreditsViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->referenceController = controller;
}

namespace {
std::string creditsLowered(std::string text) {
    // The unsigned char parameter matters: std::tolower has undefined behavior for negative
    // values, which plain char can produce for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

// Keeps rows whose team or coach name contains the text, ignoring case; null or empty text keeps
// them all. The result points to the same row objects, so an amount typed while searching lands in
// the full list.
Rows CreditsViewModel::filtered(const Rows& rows, const std::optional<std::string>& text) {
    const auto needle = creditsLowered(text.value_or(""));
    if (needle.empty()) return rows;
    Rows kept;
    for (const auto& row : rows)
        if (creditsLowered(row->name).find(needle) != std::string::npos ||
            creditsLowered(row->coachName).find(needle) != std::string::npos)
            kept.push_back(row);
    return kept;
}

// Makes one signed request entry per row with an amount of at least 1: 15 with minus selected
// becomes -15. Rows at 0 are left out, so an empty result means there is nothing to save.
std::vector<TeamCreditsUpdateRequestModel> CreditsViewModel::adjustments(const Rows& rows) {
    std::vector<TeamCreditsUpdateRequestModel> out;
    for (const auto& row : rows) {
        const auto amount = row->editableCredits.value();
        if (amount < 1) continue;
        out.push_back({row->id, row->division, row->isPositive.value() ? amount : -amount});
    }
    return out;
}

// --- add to all

struct CreditsAddToAllViewModel::State {
    rx::PublishRelay<rx::Void> apply, minus, plus;
    rx::PublishRelay<std::optional<std::string>> text;
    // The outer optional is null until the field first reports its text; the inner one is the
    // reported text, which may itself be null. Kept here because a publish relay does not remember
    // its last value.
    std::optional<std::optional<std::string>> latestText;
    // Starts as true, so applying without touching plus or minus adds credits.
    rx::BehaviorRelay<bool> positive{true};
    rx::PublishRelay<std::int64_t> target;
    rx::DisposeBag disposeBag;
};

CreditsAddToAllViewModel::CreditsAddToAllViewModel(rx::PublishRelay<std::int64_t> allCreditsRelay)
    : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.target = std::move(allCreditsRelay);
    auto positive = s.positive;
    s.plus.asObservable().subscribe([positive](const rx::Void&) { positive.accept(true); }).disposed(s.disposeBag);
    s.minus.asObservable().subscribe([positive](const rx::Void&) { positive.accept(false); }).disposed(s.disposeBag);
    std::weak_ptr<State> weak = state_;
    s.text.asObservable()
        .subscribe([weak](const std::optional<std::string>& text) {
            if (auto self = weak.lock()) self->latestText = text;
        })
        .disposed(s.disposeBag);
    s.apply.asObservable()
        .subscribe([this, weak](const rx::Void&) {
            auto self = weak.lock();
            // Without any reported text, apply does nothing and the sheet stays open. Reported
            // text that is not a number goes on as 0, which clears the amounts in the rows.
            if (!self || !self->latestText) return;
            const auto number = creditsWholeNumber(*self->latestText);
            const auto amount = self->positive.value() ? number : -number;
            // The sheet is dismissed before the amount is passed on. The local self keeps the
            // State alive meanwhile, so the relay can still be used if the dismissal releases the
            // view model.
            if (auto screen = referenceController.lock()) screen->dismiss(true);
            self->target.accept(amount);
        })
        .disposed(s.disposeBag);
}

CreditsAddToAllViewModel::~CreditsAddToAllViewModel() = default;

rx::PublishRelay<rx::Void> CreditsAddToAllViewModel::applyButtonTapped() const { return state_->apply; }
rx::PublishRelay<std::optional<std::string>> CreditsAddToAllViewModel::creditsText() const { return state_->text; }
rx::PublishRelay<rx::Void> CreditsAddToAllViewModel::minusButtonTapped() const { return state_->minus; }
rx::PublishRelay<rx::Void> CreditsAddToAllViewModel::plusButtonTapped() const { return state_->plus; }
// Replays the current choice to a new subscriber, so the sheet can show the selected sign from the
// start.
rx::Observable<bool> CreditsAddToAllViewModel::isPositive() const { return state_->positive.asObservable(); }

} // namespace drovo
