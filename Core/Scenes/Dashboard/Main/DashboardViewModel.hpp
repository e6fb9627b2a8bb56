#pragma once
// The dashboard's state: the current league context, the stored records, the
// server clock's live phase, the latest news, the configuration and the
// sponsor slots gathered into the list of sections (rebuilt on a change of
// context, on new news, on every refresh tick, when a stored competition
// detail, team or league changes, and when the live phase starts or ends),
// and every tap of a card or header turned into the navigation it asks for,
// from `referenceController`.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace ui {
class Image;
class ViewController;
} // namespace ui

namespace drovo {

struct DashboardCollectionCellType;
struct DashboardNewsCellViewModel;
struct DashboardSection;
struct LeagueSessionInfo;
struct LiveInfo;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT DashboardViewModelInput {
public:
    virtual ~DashboardViewModelInput();
    virtual rx::PublishRelay<DashboardCollectionCellType> selectedCell() const = 0;
    virtual rx::PublishRelay<rx::Void> refreshData() const = 0;
    virtual rx::PublishRelay<std::shared_ptr<const ui::Image>> share() const = 0;
};

class CORE_EXPORT DashboardViewModelOutput {
public:
    virtual ~DashboardViewModelOutput();
    virtual rx::Driver<std::vector<DashboardSection>> dataSource() const = 0;
    // False after every new list (the pull-to-refresh spinner ends).
    virtual rx::Driver<bool> isRefreshing() const = 0;
};

class CORE_EXPORT DashboardViewModel : public DashboardViewModelInput, public DashboardViewModelOutput {
public:
    // What the view model reads from outside; every empty member takes the
    // application's own.
    struct Dependencies {
        // The update check and the current league's refresh; `done` on the
        // main queue once the league was re-read from the store.
        std::function<void(std::function<void()> done)> refreshLeague;
        // One news request (a failure keeps the last list).
        std::function<rx::Observable<std::vector<DashboardNewsCellViewModel>>(bool pad)> requestNews;
        // The live phase the cards follow.
        std::function<rx::Observable<LiveInfo>()> liveInfo;
        std::optional<ui::UserInterfaceIdiom> idiom;
        std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    };

    DashboardViewModel();
    explicit DashboardViewModel(Dependencies dependencies);
    ~DashboardViewModel() override;

    rx::PublishRelay<DashboardCollectionCellType> selectedCell() const override;
    rx::PublishRelay<rx::Void> refreshData() const override;
    rx::PublishRelay<std::shared_ptr<const ui::Image>> share() const override;
    rx::Driver<std::vector<DashboardSection>> dataSource() const override;
    rx::Driver<bool> isRefreshing() const override;

    // The screen every navigation starts from (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

    ui::UserInterfaceIdiom idiom() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    void bindActions();
};

// The refresh of a pull: the update check, then the current league's data
// from the back-end (started from a global queue), then the context re-read
// from the store; `done` on the main queue.
CORE_EXPORT void dashboardRefreshLeague(std::function<void()> done);

} // namespace drovo
