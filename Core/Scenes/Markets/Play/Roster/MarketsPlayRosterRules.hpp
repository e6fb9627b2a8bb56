#pragma once
// The roster rules overlay: the team's roster against a running market's
// roster rules, in one section "Players": the whole roster against its size,
// one row per role of the league's system (classic P, D, C, A; Velandra Por,
// MOV) with the players being won in auction kinds, the under-age rule and
// the team cap when set. Built once, from the roster and the options; the
// screen only shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct MarketsPlayRosterOptions;

// The rows: a role's count against its rule, the under-age rule, the team cap.
struct MarketsPlayRosterRulesRoleCellViewModel {
    ui::Color currentPlayersContainerColor;
    std::string currentPlayers;
    ui::Color currentPlayersTextColor;
    std::string roleText;
    bool isPlayersInAuctionContainerHidden = true;
    std::string playersInAuction = "-";
    bool isRulesContainerHidden = true;
    ui::AttributedString rulesAttributedText;
    bool isSeparatorHidden = true;
};

struct MarketsPlayRosterRulesUnderCellViewModel {
    std::string numberOfPlayers;
    ui::Color numberOfPlayersTextColor;
    std::string description;
};

struct MarketsPlayRosterRulesTeamCapCellViewModel {
    std::string description;
};

struct MarketsPlayRosterRulesCellType : TaggedCases<MarketsPlayRosterRulesCellType> {
    enum class Kind { players, under, teamCap };
    Kind kind = Kind::players;
    MarketsPlayRosterRulesRoleCellViewModel players;
    MarketsPlayRosterRulesUnderCellViewModel under;
    MarketsPlayRosterRulesTeamCapCellViewModel teamCap;
};

using MarketsPlayRosterRulesSection = ui::SectionModel<std::string, MarketsPlayRosterRulesCellType>;

// The localised role name ("markets.goalkeeper_role_description", ...); "-"
// for a role without one.
CORE_EXPORT std::string roleDescription(MarketsPlayerRole role);

class CORE_EXPORT MarketsPlayRosterRulesGetSectionsUseCase {
public:
    std::vector<MarketsPlayRosterRulesSection> execute(const MarketsPlayRosterInfo& rosterInfo,
                                                       const MarketsPlayRosterOptions& rosterOptions,
                                                       MarketsType marketType) const;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

struct MarketsPlayRosterRulesUseCases {
    std::shared_ptr<MarketsPlayRosterRulesGetSectionsUseCase> getSectionsUseCase;
};

class CORE_EXPORT MarketsPlayRosterRulesViewModel {
public:
    MarketsPlayRosterRulesViewModel(const MarketsPlayRosterRulesUseCases& useCases, const MarketsPlayRosterInfo& rosterInfo,
                                    const MarketsPlayRosterOptions& rosterOptions, MarketsType marketType);
    std::optional<std::string> analyticsIdentifier() const { return analyticsIdentifier_; }
    rx::Observable<std::vector<MarketsPlayRosterRulesSection>> dataSource() const;

private:
    std::optional<std::string> analyticsIdentifier_;
    std::vector<MarketsPlayRosterRulesSection> sections_;
};

// The screen reads the model's outputs on the model itself.
using MarketsPlayRosterRulesViewModelOutput = MarketsPlayRosterRulesViewModel;

// The roster rules overlay, presented over the full screen with a cross
// dissolve; its table is exactly as tall as its rows. The close control
// calls the base's dismissController.
class CORE_EXPORT MarketsPlayRosterRulesRoleCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesRoleCell";
    MarketsPlayRosterRulesRoleCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesRoleCellViewModel& model);
    std::shared_ptr<ui::View> currentPlayersContainer;
    std::shared_ptr<ui::Label> currentPlayersLabel;
    std::shared_ptr<ui::Label> roleLabel;
    std::shared_ptr<ui::View> playersInAuctionContainer;
    std::shared_ptr<ui::Label> playersInAuctionLabel;
    std::shared_ptr<ui::View> rulesContainer;
    std::shared_ptr<ui::Label> rulesLabel;
    std::shared_ptr<ui::View> separator;
};

class CORE_EXPORT MarketsPlayRosterRulesUnderCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesUnderCell";
    MarketsPlayRosterRulesUnderCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesUnderCellViewModel& model);
    std::shared_ptr<ui::Label> numberOfPlayersLabel;
    std::shared_ptr<ui::View> numberOfPlayersContainer;
    std::shared_ptr<ui::Label> descriptionLabel;
};

class CORE_EXPORT MarketsPlayRosterRulesTeamCapCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesTeamCapCell";
    MarketsPlayRosterRulesTeamCapCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model);
    std::shared_ptr<ui::Label> descriptionLabel;
};

class CORE_EXPORT MarketsPlayRosterRulesController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesController";
    explicit MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel);
    ~MarketsPlayRosterRulesController() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<ui::Button> closeButton;
    const std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
