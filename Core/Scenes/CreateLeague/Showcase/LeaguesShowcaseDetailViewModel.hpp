#pragma once
// A public league's detail: its texts, header and roster box, and the sign-up.
// A tap while a sign-up runs is ignored. A league already in the user's list
// is refused with "open_league.already_participant" and nothing is sent;
// otherwise the league is joined; a joined league listed in the answer is
// refreshed (reload on), made current, and team creation opens. The loading
// overlay shows once per attempt and always hides when it ends; after a
// failure (toast) the next tap tries again.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class EnterOpenLeagueService;

class CORE_EXPORT LeaguesShowcaseDetailViewModelInput {
public:
    virtual ~LeaguesShowcaseDetailViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> signupButtonPressed() const = 0;
};

class CORE_EXPORT LeaguesShowcaseDetailViewModelOutput {
public:
    virtual ~LeaguesShowcaseDetailViewModelOutput() = default;
    virtual std::string ageRangeText() const = 0;
    virtual std::string descriptionText() const = 0;
    virtual std::string equalPlayersText() const = 0;
    virtual LeaguesShowcaseDetailHeaderViewModel headerViewModel() const = 0;
    virtual LeaguesShowcaseDetailLineupViewModel lineupViewModel() const = 0;
    virtual std::string rankingSourceText() const = 0;
    virtual bool unlimitedLineupViewHidden() const = 0;
};

class CORE_EXPORT LeaguesShowcaseDetailViewModel : public LeaguesShowcaseDetailViewModelInput,
                                                   public LeaguesShowcaseDetailViewModelOutput {
public:
    using RouterType = std::optional<ui::StrongRouter<LeaguesShowcaseRoute>>;

    LeaguesShowcaseDetailViewModel(const LeaguesShowcaseModel& model, RouterType router, const EnterOpenLeagueService& service);
    ~LeaguesShowcaseDetailViewModel() override;

    rx::PublishRelay<rx::Void> signupButtonPressed() const override;

    std::string ageRangeText() const override;
    std::string descriptionText() const override;
    std::string equalPlayersText() const override;
    LeaguesShowcaseDetailHeaderViewModel headerViewModel() const override;
    LeaguesShowcaseDetailLineupViewModel lineupViewModel() const override;
    std::string rankingSourceText() const override;
    bool unlimitedLineupViewHidden() const override;

    // Whether a sign-up is running.
    bool isJoining() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
