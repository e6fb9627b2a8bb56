#pragma once
// The players list screen's model: loads the source lists once at creation,
// then for every filter model of the bar filters, sorts and builds the rows
// on a serial user-interactive queue; rows and the empty state reach the
// screen on the main thread. The export button's tap writes the shown list
// for the guide app.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Players/List/PlayersListRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace fnd {
class URL;
}

namespace drovo {

class PlayersListFilterViewModel;
class PlayersListUseCases;
struct PlayersListCellViewModel;
struct MarketsPlayEmptyViewModel;

class PlayersListViewModelInput {
public:
    virtual ~PlayersListViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void>& ralvedoButtonTapped() const = 0;
    virtual rx::PublishRelay<PlayersListCellViewModel>& selectedCell() const = 0;
};

class PlayersListViewModelOutput {
public:
    virtual ~PlayersListViewModelOutput() = default;
    virtual rx::Driver<bool> areFiltersHidden() const = 0;
    virtual rx::Driver<std::vector<PlayersListCellViewModel>> dataSource() const = 0;
    virtual rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const = 0;
    virtual rx::PublishRelay<fnd::URL>& ralvedoFileCreated() const = 0;
    virtual bool isRalvedoButtonHidden() const = 0;
    virtual const std::string& title() const = 0;
};

class CORE_EXPORT PlayersListViewModel final : public PlayersListViewModelInput, public PlayersListViewModelOutput {
public:
    PlayersListViewModel(PlayersListType type, std::shared_ptr<PlayersListUseCases> useCases,
                         std::shared_ptr<PlayersListFilterViewModel> filterViewModel, ui::StrongRouter<PlayersListRoute> router);
    ~PlayersListViewModel() override;

    rx::PublishRelay<rx::Void>& ralvedoButtonTapped() const override;
    rx::PublishRelay<PlayersListCellViewModel>& selectedCell() const override;
    rx::Driver<bool> areFiltersHidden() const override;
    rx::Driver<std::vector<PlayersListCellViewModel>> dataSource() const override;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const override;
    rx::PublishRelay<fnd::URL>& ralvedoFileCreated() const override;
    bool isRalvedoButtonHidden() const override;
    const std::string& title() const override;

    const std::shared_ptr<PlayersListFilterViewModel>& filterViewModel() const;
    PlayersListType type() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
