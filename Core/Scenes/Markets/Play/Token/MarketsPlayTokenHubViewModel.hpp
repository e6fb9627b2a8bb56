/*
 * Splits the token hub's view model into three abstract faces: a refresh signal going in, a driver
 * of table sections coming out, and the market item relay it depends on. One class implements all
 * three by handing back its own members, so a reader can be given just the face it needs. The two
 * relays come back as const references, which live only as long as the view model, while the
 * driver is returned by value.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayTokenRepository;
class MarketsUserRepository;

class MarketsPlayTokenHubViewModelInput {
public:
    virtual ~MarketsPlayTokenHubViewModelInput() = default;
    virtual const rx::PublishRelay<rx::Void>& refreshData() const = 0;
};

class MarketsPlayTokenHubViewModelOutput {
public:
    virtual ~MarketsPlayTokenHubViewModelOutput() = default;
    virtual rx::Driver<std::vector<MarketsPlayTokenHubSection>> dataSource() const = 0;
};

class MarketsPlayTokenHubViewModelDependencies {
public:
    virtual ~MarketsPlayTokenHubViewModelDependencies() = default;
    virtual const rx::BehaviorRelay<MarketsPlayTokenItem>& itemRelay() const = 0;
};

class CORE_EXPORT MarketsPlayTokenHubViewModel : public MarketsPlayTokenHubViewModelInput,
                                                 public MarketsPlayTokenHubViewModelOutput,
                                                 public MarketsPlayTokenHubViewModelDependencies {
public:
    MarketsPlayTokenHubViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                 std::shared_ptr<MarketsPlayTokenRepository> repository,
                                 std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                 std::shared_ptr<MarketsUserRepository> userRepository);
    ~MarketsPlayTokenHubViewModel() override;

    const rx::PublishRelay<rx::Void>& refreshData() const override { return refreshData_; }
    rx::Driver<std::vector<MarketsPlayTokenHubSection>> dataSource() const override { return dataSource_; }
    const rx::BehaviorRelay<MarketsPlayTokenItem>& itemRelay() const override { return itemRelay_; }

    // Const pointers cannot be reseated, and each shares ownership, so the repositories live at
    // least as long as the view model.
    const std::shared_ptr<MarketsPlayTokenRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    // Members are initialised in this order, so the sections' driver may be built from the two
    // relays above it.
    rx::PublishRelay<rx::Void> refreshData_;
    rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay_;
    rx::Driver<std::vector<MarketsPlayTokenHubSection>> dataSource_;
    // Declared last and so destroyed first: the subscriptions end before the relays and the driver
    // go.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
