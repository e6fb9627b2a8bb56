/*
 * Turns a chosen competition into a live, searchable table of teams with their penalty entries,
 * and opens the sheet that adds more. The view model keeps its relays in a shared State, and its
 * constructor joins stored teams, listed entries, search text and opened teams into one stream of
 * sections. Sections are bound to State's relays, so a tap in a header travels back into that
 * state and produces a new list. The controller builds its views in code, hands the sections to
 * the data source and returns search text and tab taps. It must register itself as the reference
 * controller before a tap can present anything.
 */
#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <map>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesServices.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableViewSectionedAnimatedDataSource.hpp"

namespace drovo {

namespace {

using PenaltiesGroups = std::map<std::int64_t, std::vector<PenaltiesExtraPointsInfoCellViewModel>>;
using PenaltiesListResponse = PenaltiesListService::ResponseModel;

// Entries keep the order of the response within their team. Entries for teams 7, 3, 7 give one
// under 3 and two under 7. A team without entries has no key at all, so lookups go through find,
// and a response without data gives an empty map.
PenaltiesGroups penaltiesGroups(const PenaltiesListResponse& response) {
    PenaltiesGroups out;
    if (response.data)
        for (const auto& entry : *response.data) out[entry.teamId].emplace_back(entry);
    return out;
}

// The competition's teams, sorted by name, one section each.
std::vector<PenaltiesSection> penaltiesSectionsOf(const std::shared_ptr<RLM_Competizioni>& competition) {
    // The rows of the competition serve only for their ids; the team itself is looked up by id.
    // Null rows and ids with no stored team are skipped, and an id met twice is kept once, so a
    // team cannot get two sections.
    std::vector<std::shared_ptr<RLM_Fantasquadre>> teams;
    for (const auto& row : competition->squadre())
        if (row)
            if (auto team = RLM_Fantasquadre::find(row->id()))
                if (std::none_of(teams.begin(), teams.end(), [&](const auto& t) { return t->id() == team->id(); }))
                    teams.push_back(team);
    // The stable sort leaves teams of the same name in the competition's own order, so a rebuild
    // from the same data does not swap their sections.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->nome() < b->nome(); });
    std::vector<PenaltiesSection> out;
    for (const auto& team : teams) out.push_back(std::make_shared<PenaltiesExtraPointsSectionViewModel>(*team, *competition));
    return out;
}

std::shared_ptr<ui::Label> penaltiesLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

ui::Color penaltiesSectionColor(int index) {
    // The remainder of a negative number is not positive in C++: index -1 gives -1, not 0, and
    // takes the second colour. The footer relies on this when the list is empty, as it asks for
    // the colour of size minus one.
    return index % 2 == 0 ? assetColor("iceBlueTwo") : ui::Color(245 / 255.0, 248 / 255.0, 250 / 255.0);
}

// Held by a shared_ptr so that the closures of the streams can take a weak_ptr to it. The streams
// and their subscriptions are stored in here, so a closure holding State strongly would keep it
// alive through its own member.
struct PenaltiesExtraPointsViewModel::State {
    rx::PublishRelay<rx::Void> competitionsTabTapped;
    rx::BehaviorRelay<std::optional<std::string>> teamSearchText{std::nullopt};
    // Starts with nullopt, which a behavior relay replays on subscription, so the first profile
    // refresh needs no addition. The add sheet receives this same relay, and what it sends there
    // starts the next refresh.
    rx::BehaviorRelay<std::optional<PenaltiesListModel>> addedModelRelay{std::nullopt};
    // The 0 is only a seed, which the toggle subscription skips. Later values are the ids of teams
    // to open or close.
    rx::BehaviorRelay<std::int64_t> teamSwitchRelay{0};
    // Seeded once from the league's current competition. A choice in the sheet is accepted by this
    // relay alone and is not written back to LeagueInfo.
    rx::BehaviorRelay<std::int64_t> currentCompetitionId{LeagueInfo::shared().competitionIdentifier()};
    rx::PublishRelay<std::pair<std::int64_t, std::string>> editButtonRelay;
    rx::BehaviorRelay<std::set<std::int64_t>> expandedTeams{{}};
    // Weak because the controller owns the view model, which owns this State; a strong pointer
    // would close the circle.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::Observable<std::optional<std::string>> competitionName;
    rx::Observable<std::vector<PenaltiesSection>> sections;
    // The entries last listed, by team: what an addition's sheet knows was there before it.
    PenaltiesGroups latestGroups;
    // Declared last, so it is destroyed first: the subscriptions end while the relays above still
    // exist.
    rx::DisposeBag disposeBag;
};

PenaltiesExtraPointsViewModel::PenaltiesExtraPointsViewModel() : state_(std::make_shared<State>()) {
    // The controller's constructor makes this call as well, so it has to bear being repeated.
    registerCalculationResources();
    auto& s = *state_;
    const auto main = dispatch::Queue::main();
    const auto background = dispatch::Queue::global(dispatch::QoS::utility);

    // Each refresh of the league profile (at binding and after each addition) reloads the list.
    // A refresh that fails still asks for the list: its own answer or failure is what the
    // person is told about.
    auto reload =
        s.addedModelRelay.asObservable()
            .flatMapLatest([background, main](const std::optional<PenaltiesListModel>&) {
                // The failure is caught inside flatMapLatest, so it ends one refresh and not the
                // outer stream, and later additions still get through. A new addition drops a
                // refresh still under way. With the startWith below, the list is asked for at once
                // on binding and again when the first refresh finishes.
                return LeagueProfileService().requestObservable(background, main).mapToVoid().catchAndReturn(rx::Void{});
            })
            .startWith(rx::Void{});
    // Choosing the competition already on screen sends nothing further, so it neither repeats the
    // request nor closes the opened teams.
    auto competitionIds = s.currentCompetitionId.asObservable().distinctUntilChanged();
    // A list that cannot be had is said in an error toast; the teams stay, without entries,
    // and the next reload asks again.
    auto groups = rx::combineLatest(reload, competitionIds)
                      .flatMapLatest([background, main](const std::tuple<rx::Void, std::int64_t>& value) {
                          // A new competition or reload drops the request still running, so a late
                          // answer for the previous competition cannot land under the new one. The
                          // empty response put in front clears the old entries at once, since a
                          // team that plays in both competitions would otherwise show the former
                          // ones until the answer arrives.
                          return PenaltiesListService(PenaltiesListRequest{std::get<1>(value)})
                              .requestObservable(background, main)
                              .catchError([](const fnd::Error& error) {
                                  // Caught on the inner request for the same reason as the profile
                                  // refresh: an error that reached the outer stream would end it,
                                  // and no later reload would be heard.
                                  ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
                                  return rx::Observable<PenaltiesListResponse>::just(PenaltiesListResponse{});
                              })
                              .startWith(PenaltiesListResponse{});
                      })
                      .map(&penaltiesGroups)
                      .doOnNext([listed = std::weak_ptr<State>(state_)](const PenaltiesGroups& groups) {
                          // Set on the way through, before the sections are rebuilt, so the edit
                          // handler can read the entries without subscribing to the list itself.
                          // The weak pointer is needed because this stream ends up inside State.
                          if (auto state = listed.lock()) state->latestGroups = groups;
                      })
                      .startWith(PenaltiesGroups{});

    // A copy of the relay reaches the same stream as the member, so the closures below can read
    // and change the opened teams without holding State.
    auto expanded = s.expandedTeams;
    // Opened teams are cleared before the new competition is read, so its sections start closed.
    // The result is shared because both the name and the sections use it: one observation of the
    // stored object serves the two, and the clearing runs once per change.
    auto competition = competitionIds.doOnNext([expanded](const std::int64_t&) { expanded.accept({}); })
                           .flatMapLatest([](const std::int64_t& identifier) {
                               auto realm = RealmManager::shared().realm();
                               auto stored = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(identifier)) : nullptr;
                               // With nothing stored no value is sent. At the start this leaves
                               // the name on the "competition_not_available" text and the table
                               // without its first list, because combineLatest waits for every
                               // input.
                               if (!stored) return rx::Observable<std::shared_ptr<RLM_Competizioni>>::empty();
                               // Keeps following the stored object, so a change to it sends the
                               // competition again and the name and sections are rebuilt from it.
                               return odb::RxChanges::from(stored);
                           })
                           .share(1);
    s.competitionName =
        competition
            .map([](const std::shared_ptr<RLM_Competizioni>& stored) -> std::optional<std::string> { return stored->nome(); })
            .startWith(std::optional<std::string>(localizedString("competition_not_available")));
    auto teamSections = competition.map(&penaltiesSectionsOf).share(1);

    std::weak_ptr<State> weak = state_;
    // Any of the five inputs asks for a new list, and the 20 ms debounce folds a burst into one. A
    // tap on info sends its team id at once and the changed set about 5 ms later, so both end in a
    // single rebuild. The closing share gives the controller's two subscriptions the same section
    // objects and a single set of requests; without it each would run the whole chain for itself.
    s.sections = rx::combineLatest(teamSections, groups, s.teamSearchText.asObservable(), s.teamSwitchRelay.asObservable(),
                                   s.expandedTeams.asObservable())
                     .debounce(rx::Duration(0.02), rx::MainScheduler::instance())
                     .map([weak](const std::tuple<std::vector<PenaltiesSection>, PenaltiesGroups, std::optional<std::string>,
                                                  std::int64_t, std::set<std::int64_t>>& value) {
                         // The switch relay's value has no part in the result; the set of opened
                         // teams decides which rows are shown.
                         const auto& [list, grouped, search, unused, open] = value;
                         (void)unused;
                         auto state = weak.lock();
                         std::vector<PenaltiesSection> merged;
                         for (const auto& section : list) {
                             auto found = grouped.find(section->teamId);
                             // A named empty vector, so that both branches below are lvalues of
                             // one type and the reference binds without copying the entries. It
                             // has to live as long as that reference.
                             const std::vector<PenaltiesExtraPointsInfoCellViewModel> none;
                             const auto& all = found != grouped.end() ? found->second : none;
                             // The rows are only those of an opened team, while the whole entry
                             // list still decides whether info is available. A closed team with 3
                             // entries therefore shows 0 rows but keeps its info button enabled.
                             const auto shown = open.count(section->teamId) ? all : none;
                             // The section is kept when its row count and its availability flag
                             // already agree, otherwise a copy with the right rows replaces it.
                             // With 3 entries in an opened team, a section holding 0 items differs
                             // in count, 0 against 3, and is copied.
                             auto used = section->items.size() == shown.size() && section->itemsAvailable == !all.empty()
                                             ? section
                                             : section->copy(shown);
                             // Gives the section the relays that its info and edit taps feed,
                             // which closes the loop from header to State. Once State is gone
                             // there is nobody to listen, and the binding is left out.
                             if (state) used->bind(!all.empty(), state->teamSwitchRelay, state->editButtonRelay);
                             merged.push_back(used);
                         }
                         // No search text counts as an empty one. The text is lowercased here,
                         // before the filter sees it.
                         return penaltiesFiltered(merged, fnd::lowercased(search.value_or("")));
                     })
                     // Failures are answered above; nothing else may end the table.
                     .catchErrorJustComplete()
                     .share(1);

    // Info taps toggle a team's entries; taps closer than 5 ms count once.
    s.teamSwitchRelay.asObservable()
        .skip(1)
        .debounce(rx::Duration(0.005), rx::MainScheduler::instance())
        .subscribe([expanded](const std::int64_t& team) {
            auto set = expanded.value();
            // erase returns how many ids it removed, so one call both tests and closes. With {4,
            // 7} open, a tap on 7 removes it and leaves {4}; the next tap on 7 finds nothing to
            // erase and inserts it again.
            if (!set.erase(team)) set.insert(team);
            expanded.accept(set);
        })
        .disposed(s.disposeBag);

    s.competitionsTabTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            auto presenter = state ? state->referenceController.lock() : nullptr;
            if (!presenter) return;
            // An alert still on screen is dismissed first, so that a second tap on the tab does
            // not try to present over it.
            if (auto open = std::dynamic_pointer_cast<ui::AlertController>(presenter->presentedViewController()))
                open->dismiss(true);
            auto sheet = std::make_shared<ui::AlertController>(std::string("Competizioni"), std::nullopt,
                                                               ui::AlertController::Style::actionSheet);
            const auto league = RLM_Lega::current();
            // Without a current league the query runs with id 0. The stored competitions are read
            // at each tap, so the choices follow what the store holds at that moment.
            for (const auto& stored : RLM_Competizioni::ordered(league ? league->id() : 0)) {
                const auto identifier = stored->id();
                // The id is copied into the action, which may run long after this loop. State is
                // held weakly, so an open sheet does not keep a closed screen's state alive.
                sheet->addAction(stored->nome(), ui::AlertAction::Style::defaultStyle, [weak, identifier](ui::AlertAction&) {
                    if (auto alive = weak.lock()) alive->currentCompetitionId.accept(identifier);
                });
            }
            sheet->addAction("Annulla", ui::AlertAction::Style::cancel);
            auto& popover = sheet->popoverPresentationController();
            popover.sourceView = presenter->view();
            // The arrow belongs to the concrete controller, so the popover points at it only when
            // the presenter is of that type and the arrow is in a view tree. In other cases the
            // source is just the presenter's view.
            if (auto controller = std::dynamic_pointer_cast<PenaltiesExtraPointsController>(presenter)) {
                auto arrow = controller->competitionArrowImageView.lock();
                if (arrow && arrow->superview()) {
                    // The arrow's frame is in its superview's coordinates, while the popover
                    // expects those of the source view. Only the origin needs converting, as the
                    // size does not change between them.
                    const auto origin = arrow->superview()->convert(arrow->frame().origin, presenter->view().get());
                    popover.sourceRect = ui::Rect{origin.x, origin.y, arrow->frame().size.width, arrow->frame().size.height};
                }
            }
            presenter->present(sheet, true);
        })
        .disposed(s.disposeBag);

    s.editButtonRelay.asObservable()
        .withLatestFrom(s.currentCompetitionId.asObservable(),
                        [](const std::pair<std::int64_t, std::string>& team, const std::int64_t& competitionId) {
                            return std::make_tuple(team.first, team.second, competitionId);
                        })
        .subscribe([weak](const std::tuple<std::int64_t, std::string, std::int64_t>& value) {
            auto state = weak.lock();
            auto presenter = state ? state->referenceController.lock() : nullptr;
            // Ids of 0 or below name no team here and open nothing, just like a tap after the
            // presenter has gone.
            if (!presenter || std::get<0>(value) <= 0) return;
            // The sheet's model gets the addition relay itself. A value accepted there goes
            // through the profile refresh and the list request above and so comes back as new
            // rows.
            auto model = std::make_shared<AddPenaltiesExtraPointsViewModel>(std::get<0>(value), std::get<1>(value),
                                                                            std::get<2>(value), state->addedModelRelay);
            // Ids of the entries last listed for this team; the set stays empty if the team has
            // none. It is handed over before the sheet is presented, so the model has it from the
            // start.
            std::set<std::int64_t> known;
            if (auto listed = state->latestGroups.find(std::get<0>(value)); listed != state->latestGroups.end())
                for (const auto& entry : listed->second) known.insert(entry.id);
            model->setKnownEntries(std::move(known));
            presenter->present(std::make_shared<BottomSheetController>(AddPenaltiesExtraPointsController::make(model)), true);
        })
        .disposed(s.disposeBag);
}

PenaltiesExtraPointsViewModel::~PenaltiesExtraPointsViewModel() = default;

rx::Observable<std::optional<std::string>> PenaltiesExtraPointsViewModel::competitionName() const {
    return state_->competitionName;
}
rx::Observable<std::vector<PenaltiesSection>> PenaltiesExtraPointsViewModel::sections() const { return state_->sections; }
// Relays are returned by value, yet what the controller binds or accepts on such a copy arrives in
// the streams set up by the constructor, because copies of a relay share one stream.
rx::PublishRelay<rx::Void> PenaltiesExtraPointsViewModel::competitionsTabTapped() const { return state_->competitionsTabTapped; }
rx::BehaviorRelay<std::optional<std::string>> PenaltiesExtraPointsViewModel::teamSearchText() const {
    return state_->teamSearchText;
}
rx::BehaviorRelay<std::optional<PenaltiesListModel>> PenaltiesExtraPointsViewModel::addedModelRelay() const {
    return state_->addedModelRelay;
}
rx::BehaviorRelay<std::int64_t> PenaltiesExtraPointsViewModel::teamSwitchRelay() const { return state_->teamSwitchRelay; }
rx::BehaviorRelay<std::int64_t> PenaltiesExtraPointsViewModel::currentCompetitionId() const {
    return state_->currentCompetitionId;
}
rx::PublishRelay<std::pair<std::int64_t, std::string>> PenaltiesExtraPointsViewModel::editButtonRelay() const {
    return state_->editButtonRelay;
}
rx::BehaviorRelay<std::set<std::int64_t>> PenaltiesExtraPointsViewModel::expandedTeams() const { return state_->expandedTeams; }
void PenaltiesExtraPointsViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    // Stored weakly, so this does not extend the controller's life. Until it is called, taps on
    // the tab and on edit find no presenter and do nothing.
    state_->referenceController = controller;
}

// ---- header and row

void PenaltiesExtraPointsHeaderCell::prepareForReuse() {
    XIBUITableViewHeaderFooterView::prepareForReuse();
    // Cuts a recycled header loose from its old section; otherwise that section's points would go
    // on changing the labels, and taps would go to the wrong team.
    disposeBag = rx::DisposeBag();
}

void PenaltiesExtraPointsHeaderCell::configure(const PenaltiesSection& model, int section) {
    // Emptied here too, because bindOutputs configures headers that stay on screen and never pass
    // through prepareForReuse. Without it one tap would be sent once for each earlier configure,
    // and an info tap could open a team and close it again.
    disposeBag = rx::DisposeBag();
    // Remembered so that bindOutputs can tell whether this header is still bound to the section
    // the table now shows.
    section_ = model;
    if (auto container = containerView.lock()) container->setBackgroundColor(penaltiesSectionColor(section));
    if (auto logo = teamImageView.lock())
        logo->fetch(pictoran::DownloadableImageViewModel(model->logoUrlString, ""), pictoran::ImageDownloader::shared());
    if (auto label = teamNameLabel.lock()) label->setText(model->name);
    if (auto label = teamCoachLabel.lock()) label->setText(model->coachName);
    std::weak_ptr<ui::Label> points = pointsLabel;
    model->points.asObservable()
        .subscribe([points](const std::optional<std::string>& text) {
            if (auto label = points.lock()) label->setText(text);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::Button> info = infoButton;
    model->infoAvailable.asObservable()
        .subscribe([info](const bool& available) {
            auto button = info.lock();
            if (!button) return;
            // Touches are switched off at once, while the fade takes 0.3 s, so a button that is
            // still fading out already takes no tap.
            button->setUserInteractionEnabled(available);
            ui::View::animate(0.3, [button, available] { button->setAlpha(available ? 1.0 : 0.3); });
        })
        .disposed(disposeBag);
    // The taps go to the section's own relays, so the header needs to know neither the view model
    // nor the team id.
    if (auto button = infoButton.lock()) ui::reactive::tap(button).bind(model->infoButtonTapped).disposed(disposeBag);
    if (auto button = editButton.lock()) ui::reactive::tap(button).bind(model->editButtonTapped).disposed(disposeBag);
}

void PenaltiesExtraPointsHeaderCell::registerLayout() {
    // Stands in for a nib: the builder is registered under the type name and run for each new
    // header. The outlets set at the end are weak, so each view must be added to the tree before
    // the lambda returns, or its outlet would lock to null.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto header = std::make_shared<PenaltiesExtraPointsHeaderCell>(ui::fromNib, ui::Rect{0, 0, 390, 72});
        auto& content = *header->contentView();
        // The content gets its 390 by 72 design size before the children are added, as the
        // autoresizing masks work from the difference to it. On a 358 wide table, 32 points
        // narrower, the name shrinks from 200 to 168 and the points move from x 270 to 238, which
        // keeps the gap of 6 between them.
        content.setFrame(header->bounds());
        content.autoresizingMask = ui::flexibleSize;
        auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 72});
        auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{16, 16, 40, 40});
        logo->accessibilityIdentifier = "PenaltiesExtraPointsHeaderCell.logo";
        auto name = penaltiesLabel("PenaltiesExtraPointsHeaderCell.name", {64, 14, 200, 22});
        auto coach = penaltiesLabel("PenaltiesExtraPointsHeaderCell.coach", {64, 38, 200, 18});
        auto points = penaltiesLabel("PenaltiesExtraPointsHeaderCell.points", {270, 24, 40, 24});
        auto info = std::make_shared<ui::Button>(ui::Rect{314, 20, 32, 32});
        info->accessibilityIdentifier = "PenaltiesExtraPointsHeaderCell.info";
        info->setImage(ui::Image::named("penalties_info_icon"));
        // In the names' ink: faded for a team without entries it must still be made out, as the blue is not.
        info->setTintColor(ui::Color::label());
        auto edit = std::make_shared<ui::Button>(ui::Rect{350, 20, 32, 32});
        edit->accessibilityIdentifier = "PenaltiesExtraPointsHeaderCell.edit";
        edit->setImage(ui::Image::named("calculation_edit_bonus"));
        // The header takes the table's width: the names stretch, the points and buttons keep to the right edge.
        container->autoresizingMask = ui::flexibleSize;
        name->autoresizingMask = coach->autoresizingMask = ui::flexibleWidth;
        points->autoresizingMask = info->autoresizingMask = edit->autoresizingMask = ui::flexibleLeftMargin;
        for (ui::ViewPtr v : {ui::ViewPtr(logo), ui::ViewPtr(name), ui::ViewPtr(coach), ui::ViewPtr(points), ui::ViewPtr(info),
                              ui::ViewPtr(edit)})
            container->addSubview(v);
        content.addSubview(container);
        header->containerView = container;
        header->teamImageView = logo;
        header->teamNameLabel = name;
        header->teamCoachLabel = coach;
        header->pointsLabel = points;
        header->infoButton = info;
        header->editButton = edit;
        return header;
    });
}

void PenaltiesExtraPointsInfoCell::configure(const PenaltiesExtraPointsInfoCellViewModel& model, int section) {
    // The colour follows the section, not the row, so an opened team's rows continue the
    // background of its header.
    if (auto container = containerView.lock()) container->setBackgroundColor(penaltiesSectionColor(section));
    if (auto label = dateLabel.lock()) label->setText(model.dateValue);
    if (auto label = pointsLabel.lock()) {
        // This cell takes plain values and holds no subscriptions. Each outlet is written on every
        // call, so a recycled cell keeps nothing of its former row.
        label->setText(model.bonusMalus);
        label->textColor = model.bonusMalusColor;
    }
    if (auto label = messageLabel.lock()) label->setText(model.description);
}

void PenaltiesExtraPointsInfoCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<PenaltiesExtraPointsInfoCell>(ui::fromNib, ui::Rect{0, 0, 390, 72});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 72});
        auto date = penaltiesLabel("PenaltiesExtraPointsInfoCell.date", {16, 8, 100, 18});
        auto points = penaltiesLabel("PenaltiesExtraPointsInfoCell.points", {330, 24, 44, 24});
        // A reason runs to two lines beside the points rather than being cut.
        auto message = penaltiesLabel("PenaltiesExtraPointsInfoCell.message", {16, 28, 300, 38});
        message->font = ui::Font::system(14);
        message->numberOfLines = 2;
        container->autoresizingMask = ui::flexibleSize;
        message->autoresizingMask = ui::flexibleWidth;
        points->autoresizingMask = ui::flexibleLeftMargin;
        for (ui::ViewPtr v : {ui::ViewPtr(date), ui::ViewPtr(points), ui::ViewPtr(message)}) container->addSubview(v);
        content.addSubview(container);
        cell->containerView = container;
        cell->dateLabel = date;
        cell->pointsLabel = points;
        cell->messageLabel = message;
        return cell;
    });
}

// ---- screen

PenaltiesExtraPointsController::PenaltiesExtraPointsController(std::shared_ptr<PenaltiesExtraPointsViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    registerCalculationResources();
    using DataSource = ui::TableViewSectionedAnimatedDataSource<PenaltiesTableSection>;
    // Rows reach the cells through this closure, which captures nothing and so cannot keep the
    // controller alive through its own data source.
    datasource =
        std::make_shared<DataSource>([](DataSource::Base&, ui::TableView& table, ui::IndexPath path,
                                        const PenaltiesExtraPointsInfoCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
            auto cell = table.dequeueReusableCell(PenaltiesExtraPointsInfoCell::typeName, path);
            if (auto typed = std::dynamic_pointer_cast<PenaltiesExtraPointsInfoCell>(cell)) typed->configure(row, path.section);
            return cell;
        });
    datasource->animationConfiguration = {ui::TableViewRowAnimation::fade, ui::TableViewRowAnimation::fade,
                                          ui::TableViewRowAnimation::fade};
    // Sections coming or going reload the table whole; row changes fade.
    datasource->decideViewTransition = [](DataSource&, ui::TableView&, const ui::Changeset& changes) {
        // A search that hides a team deletes its section and reloads the table; opening a team
        // only inserts rows and is animated.
        return changes.insertedSections.empty() && changes.deletedSections.empty() ? ui::ViewTransition::animated
                                                                                   : ui::ViewTransition::reload;
    };
}

// Asks the model and not the rows, so a team that opens or closes stays the same section when two
// lists are compared.
std::string PenaltiesTableSection::identity() const { return model ? model->identity() : std::string(); }

PenaltiesExtraPointsController::~PenaltiesExtraPointsController() = default;

void PenaltiesExtraPointsController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto top = std::make_shared<ui::View>(ui::Rect{16, 100, 358, 100});
    top->accessibilityIdentifier = name + ".topTableHeader";
    auto tab = std::make_shared<ui::View>(ui::Rect{0, 0, 358, 44});
    tab->accessibilityIdentifier = name + ".competitionTab";
    auto competition = penaltiesLabel(name + ".competitionName", {12, 10, 300, 24});
    auto arrow = std::make_shared<ui::ImageView>(ui::Rect{322, 10, 24, 24});
    arrow->accessibilityIdentifier = name + ".competitionArrow";
    arrow->image = ui::Image::named("calculation_chevron");
    tab->addSubview(competition);
    tab->addSubview(arrow);
    // Kept as a member because bindInputs adds the target later; the tab itself is only a local
    // here.
    competitionsTabTapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    tab->addGestureRecognizer(competitionsTabTapGestureRecognizer);
    auto search = std::make_shared<ui::SearchBar>(ui::Rect{0, 48, 358, 48});
    search->accessibilityIdentifier = name + ".searchBar";
    search->searchTextField()->accessibilityIdentifier = name + ".searchField";
    // A field a person can see on the white box: it filters the teams by name and coach.
    search->setPlaceholder(localizedString("penalties_extra_points.search_placeholder"));
    search->searchTextField()->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    top->addSubview(tab);
    top->addSubview(search);
    auto table = std::make_shared<ui::TableView>(ui::Rect{16, 200, 358, 644}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 72;
    // These two are attached to the table only in viewDidLoad, so the controller owns them until
    // then. A weak member would already be empty by that time.
    tableHeaderView = std::make_shared<ui::View>(ui::Rect{0, 0, 358, 8});
    tableFooterView = std::make_shared<ui::View>(ui::Rect{0, 0, 358, 16});
    auto footerContainer = std::make_shared<ui::View>(ui::Rect{0, 0, 358, 16});
    footerContainer->accessibilityIdentifier = name + ".footerContainer";
    tableHeaderView->autoresizingMask = tableFooterView->autoresizingMask = ui::flexibleWidth;
    footerContainer->autoresizingMask = ui::flexibleSize;
    tableFooterView->addSubview(footerContainer);
    // Both views must be in the root before the constraints are activated, since constraints
    // between views need a common ancestor.
    root->addSubview(top);
    root->addSubview(table);
    // The box sits under the bars and the list fills the rest, at any screen size;
    // inside the box the tab and the search bar take its width.
    for (ui::ViewPtr v : {ui::ViewPtr(top), ui::ViewPtr(table)}) v->translatesAutoresizingMaskIntoConstraints = false;
    tab->autoresizingMask = search->autoresizingMask = competition->autoresizingMask = ui::flexibleWidth;
    arrow->autoresizingMask = ui::flexibleLeftMargin;
    const auto safe = root->safeAreaLayoutGuide();
    // The box is 100 high: the tab fills 0 to 44 and the search bar 48 to 96. The table ends at
    // the root's bottom edge and not at the safe area, so the list runs to the end of the screen.
    layout::activate({
        layout::edgesTo(*top, safe, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*top, 100),
        layout::below(*table, *top),
        layout::edgesTo(*table, *top, {}, layout::edges::sides),
        layout::edgesTo(*table, *root, {}, layout::edges::bottom),
    });
    topTableHeader = top;
    competitionLabel = competition;
    competitionArrowImageView = arrow;
    searchBar = search;
    tableView = table;
    tableFooterContainerView = footerContainer;
    registerCellNib<PenaltiesExtraPointsInfoCell>(*table);
    registerHeaderFooterNib<PenaltiesExtraPointsHeaderCell>(*table);
    setView(root);
}

void PenaltiesExtraPointsController::viewDidLoad() {
    // Set ahead of the base class's loading, so that the view model has a presenter before
    // anything else on this screen starts.
    viewModel->setReferenceController(shared_from_this());
    BaseXIBController::viewDidLoad();
    const auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("penalties_extra_points.header_title"));
    if (auto table = tableView.lock()) {
        table->setTableHeaderView(tableHeaderView);
        table->setTableFooterView(tableFooterView);
    }
    if (auto top = topTableHeader.lock()) {
        top->layer().cornerRadius = 10;
        // Only the two upper corners are rounded; the lower edge stays straight because the table
        // begins right below it.
        top->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
}

void PenaltiesExtraPointsController::bindOutputs() {
    auto table = tableView.lock();
    if (table) table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    std::weak_ptr<ui::Label> label = competitionLabel;
    disposeBag.insert(viewModel->competitionName().subscribe([label](const std::optional<std::string>& name) {
        if (auto l = label.lock()) l->setText(name);
    }));
    std::weak_ptr<ui::View> footer = tableFooterContainerView;
    auto tableSections = viewModel->sections().map([footer](const std::vector<PenaltiesSection>& list) {
        // The footer takes the colour of the last section, so the list seems to run on into it.
        // Three teams give index 2, the even colour; four give index 3, the other one.
        if (auto view = footer.lock()) view->setBackgroundColor(penaltiesSectionColor(static_cast<int>(list.size()) - 1));
        std::vector<PenaltiesTableSection> out;
        for (const auto& section : list) out.push_back({section, section->items});
        return out;
    });
    // Bound before the subscription below, which reads the data source's sections and needs them
    // to be those of the new list.
    if (table) disposeBag.insert(ui::bindSections(tableSections, table, datasource));
    // A header that stays on screen while its section is rebuilt (a refresh of the
    // stored competition makes new sections with new relays but the same identity)
    // follows the new section: bound to the old one it would look enabled and take
    // no tap.
    std::weak_ptr<PenaltiesExtraPointsController> weak =
        std::static_pointer_cast<PenaltiesExtraPointsController>(shared_from_this());
    disposeBag.insert(viewModel->sections().subscribe([weak](const std::vector<PenaltiesSection>&) {
        auto screen = weak.lock();
        auto list = screen ? screen->tableView.lock() : nullptr;
        if (!list) return;
        const auto& shown = screen->datasource->sectionModels();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Null for a section whose header is not on screen; that one is configured by
            // viewForHeader when it appears.
            auto header = std::dynamic_pointer_cast<PenaltiesExtraPointsHeaderCell>(list->headerView(static_cast<int>(i)));
            // Compares the section objects, not their contents, so a header already bound to the
            // current object is left alone and its logo is not fetched again.
            if (header && header->section() != shown[i].model) header->configure(shown[i].model, static_cast<int>(i));
        }
    }));
}

void PenaltiesExtraPointsController::bindInputs() {
    auto tapped = viewModel->competitionsTabTapped();
    // Captures the relay rather than the controller, which owns the recognizer and would otherwise
    // be kept alive by it.
    competitionsTabTapGestureRecognizer->addTarget([tapped](ui::GestureRecognizer&) { tapped.accept(rx::Void{}); });
    if (auto bar = searchBar.lock()) {
        bar->delegate = std::dynamic_pointer_cast<ui::SearchBarDelegate>(shared_from_this());
        // The text flows straight into the view model, so the list narrows while typing, without
        // the search button.
        ui::reactive::text(bar).bind(viewModel->teamSearchText()).disposed(disposeBag);
    }
}

std::shared_ptr<ui::View> PenaltiesExtraPointsController::viewForHeader(ui::TableView& table, int section) {
    auto header = dequeueXIBHeaderFooter<PenaltiesExtraPointsHeaderCell>(table);
    const auto& sections = datasource->sectionModels();
    // The sign is tested before the casts, as a negative index turned into size_t would become a
    // huge one. An index outside the current sections returns the header unconfigured.
    if (header && section >= 0 && section < static_cast<int>(sections.size()))
        header->configure(sections[static_cast<std::size_t>(section)].model, section);
    return header;
}

// Only puts the keyboard away, since the filter has already followed the text.
void PenaltiesExtraPointsController::searchBarSearchButtonClicked(ui::SearchBar& bar) { bar.resignFirstResponder(); }

} // namespace drovo
