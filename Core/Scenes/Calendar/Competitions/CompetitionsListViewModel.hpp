#pragma once
// A list of the current league's competitions of one status, live: each
// committed change of those stored competitions (a refresh, an archive, a
// restore) reaches the rows without a request. Administrators get a menu
// button per row, which opens the competition's administration menu: web
// pages, and confirmed requests whose answer (the league record) is stored
// before the league profile is asked for again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Competition/CompetitionStatus.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListCellViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsMenuItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Competizioni;

class CORE_EXPORT CompetitionsListViewModelInput {
public:
    virtual ~CompetitionsListViewModelInput() = default;
    virtual rx::PublishRelay<std::int64_t> menuButtonTapped() const = 0;
};

class CORE_EXPORT CompetitionsListViewModelOutput {
public:
    virtual ~CompetitionsListViewModelOutput() = default;
    virtual rx::Driver<std::vector<CompetitionsListCellViewModel>> data() const = 0;
    virtual rx::Driver<bool> isTableViewHidden() const = 0;
    virtual std::optional<std::string> title() const = 0;
};

class CORE_EXPORT CompetitionsListViewModel : public CompetitionsListViewModelInput, public CompetitionsListViewModelOutput {
public:
    enum class Administration { archive, restore };

    explicit CompetitionsListViewModel(CompetitionStatus status);
    ~CompetitionsListViewModel() override;
    CompetitionsListViewModel(const CompetitionsListViewModel&) = delete;
    CompetitionsListViewModel& operator=(const CompetitionsListViewModel&) = delete;

    rx::PublishRelay<std::int64_t> menuButtonTapped() const override;
    rx::Driver<std::vector<CompetitionsListCellViewModel>> data() const override;
    rx::Driver<bool> isTableViewHidden() const override;
    std::optional<std::string> title() const override;

    CompetitionStatus status() const;
    bool isAdministrator() const;

    // The list screen: menus and popups are presented from it, pages pushed on its stack.
    std::weak_ptr<ui::ViewController> referenceController;
    // The competition of the last pressed menu button.
    std::shared_ptr<RLM_Competizioni> competition;

    // The steps of the menu.
    void showMenu(std::int64_t competitionId);
    void bottomMenuController(const std::shared_ptr<ui::ViewController>& menu, const BottomMenuItemPtr& item);
    void confirm(const std::shared_ptr<RLM_Competizioni>& competition, const std::string& messageKey,
                 std::function<void(std::int64_t competitionId)> action);
    void resetCalculations(std::int64_t competitionId);
    void run(Administration administration, std::int64_t competitionId);
    void refreshLeague();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
