#pragma once
// The rows of the single-list player screen's filter screen: a kind, a
// presentation (chips, two-handle range, one-thumb slider) and a sub-model
// holding the choice. The chip sub-models (clubs, championships, roles,
// availability) and the slider ones (value 1…60, age 10…31 where 31 means
// any age) answer the row's title, summary and chips or bounds.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/Competition/Championship.hpp"
#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

enum class PlayerListFilterCellType { championships, playerValue, teams, roles, availability, age };

// Appends a run in "Lato-Bold" (the bold system font without it).
CORE_EXPORT void appendBold(ui::AttributedString& text, const std::string& run, const ui::Color& color, double size);
CORE_EXPORT ui::Color playerListFilterBlue(); // 72, 137, 200
CORE_EXPORT ui::Color playerListFilterGrey(); // 118, 126, 145
CORE_EXPORT ui::Color playerListFilterTeal(); // 61, 179, 158

class CORE_EXPORT PlayerListFilterCellSubModel {
public:
    virtual ~PlayerListFilterCellSubModel() = default;
    virtual ui::AttributedString title() const = 0;
    virtual ui::AttributedString valueText() const = 0;
};

class CORE_EXPORT PlayerListFilterCellCollectionModel : public virtual PlayerListFilterCellSubModel {
public:
    using PlayerListFilterCellSubModel::title;
    virtual bool isAllSelected() const = 0;
    virtual std::size_t numberOfItems() const = 0;
    virtual std::string allItemsTitle() const { return "TUTTE"; }
    virtual std::string title(std::size_t index) const = 0;
    virtual ui::Color selectionColor(std::size_t index) const;
    virtual bool isSelected(std::size_t index) const = 0;
    virtual void selectAll() = 0;
    virtual void toggle(std::size_t index) = 0;
    virtual std::shared_ptr<PlayerListFilterCellCollectionModel> copy() const = 0;
};

class CORE_EXPORT PlayerListFilterCellRangeModel : public virtual PlayerListFilterCellSubModel {
public:
    virtual int minimumValue() const = 0;
    virtual int maximumValue() const = 0;
    int currentMinValue = 0;
    int currentMaxValue = 0;
    // Either current value away from its limit.
    virtual bool isActive() const;
    // A white 19-point circle around a teal 16-point one, drawn at the screen's scale.
    virtual ui::ImagePtr thumbImage() const;
    virtual ui::Color trackColor() const { return playerListFilterGrey(); }
    virtual ui::Color selectedTrackColor() const { return playerListFilterTeal(); }
    virtual double trackHeight() const { return 8; }
    virtual std::shared_ptr<PlayerListFilterCellRangeModel> copy() const = 0;
};

// The clubs of one championship, by abbreviation (sorted as text); never an
// empty selection while there are clubs.
class CORE_EXPORT PlayerListFilterTeamModel : public PlayerListFilterCellCollectionModel {
public:
    // Reads the stored clubs of the championship (none: nothing to choose).
    explicit PlayerListFilterTeamModel(ChampionshipType championship);
    PlayerListFilterTeamModel(ChampionshipType championship, std::vector<std::string> teams);

    ChampionshipType championship;
    std::vector<std::string> teams;
    std::set<std::string> selectedTeams;

    ui::AttributedString title() const override;
    // "TUTTE", or the selected abbreviations joined by ", ".
    ui::AttributedString valueText() const override;
    bool isAllSelected() const override;
    std::size_t numberOfItems() const override { return teams.size(); }
    std::string title(std::size_t index) const override;
    // False for every chip while all are selected.
    bool isSelected(std::size_t index) const override;
    void selectAll() override;
    // A tap while all are selected keeps that club alone; emptying brings all back.
    void toggle(std::size_t index) override;
    std::shared_ptr<PlayerListFilterCellCollectionModel> copy() const override;
};

// The championships themselves (flag chips "fullFlag_<code>"), the same rules as the clubs.
class CORE_EXPORT PlayerListFilterChampionshipsModel : public PlayerListFilterCellCollectionModel {
public:
    PlayerListFilterChampionshipsModel();
    std::vector<ChampionshipType> championships;
    std::set<ChampionshipType> selectedChampionships;

    ui::AttributedString title() const override;
    ui::AttributedString valueText() const override;
    bool isAllSelected() const override;
    std::size_t numberOfItems() const override { return championships.size(); }
    std::string title(std::size_t index) const override;
    std::string flagImageName(std::size_t index) const;
    bool isSelected(std::size_t index) const override;
    void selectAll() override;
    void toggle(std::size_t index) override;
    std::shared_ptr<PlayerListFilterCellCollectionModel> copy() const override;
};

// The roles of the league's role system, all selected at first; same tap rules as the clubs.
class CORE_EXPORT PlayerListFilterRolesModel : public PlayerListFilterCellCollectionModel {
public:
    explicit PlayerListFilterRolesModel(LeagueType leagueType);
    std::vector<PlayerRole> roles;
    std::set<PlayerRole> selectedRoles;

    ui::AttributedString title() const override;
    // "TUTTI", or the selected codes in the system's order joined by ", ".
    ui::AttributedString valueText() const override;
    bool isAllSelected() const override;
    std::size_t numberOfItems() const override { return roles.size(); }
    std::string title(std::size_t index) const override;
    bool isSelected(std::size_t index) const override;
    void selectAll() override;
    void toggle(std::size_t index) override;
    std::shared_ptr<PlayerListFilterCellCollectionModel> copy() const override;
};

// False stands for free players ("SVINCOLATI"), true for held ones
// ("NON SVINCOLATI"); one chip (free) beside the all chip.
class CORE_EXPORT PlayerListFilterAvailabilityModel : public PlayerListFilterCellCollectionModel {
public:
    std::vector<bool> availabilities{false};
    std::set<bool> selectedAvailabilities{false, true};

    ui::AttributedString title() const override;
    // "COMPLETA" while both are selected, else the selected one's name.
    ui::AttributedString valueText() const override;
    bool isAllSelected() const override;
    std::size_t numberOfItems() const override { return availabilities.size(); }
    std::string title(std::size_t index) const override;
    bool isSelected(std::size_t index) const override;
    void selectAll() override;
    // Leaves that item alone selected.
    void toggle(std::size_t index) override;
    std::shared_ptr<PlayerListFilterCellCollectionModel> copy() const override;
};

// The quotation range, 1…60.
class CORE_EXPORT PlayerListFilterPlayerValueModel : public PlayerListFilterCellRangeModel {
public:
    PlayerListFilterPlayerValueModel(int minValue = 1, int maxValue = 60);
    int minimumValue() const override { return 1; }
    int maximumValue() const override { return 60; }
    ui::AttributedString title() const override;
    // "TUTTE" at the limits, else "da <min> a <max>".
    ui::AttributedString valueText() const override;
    std::shared_ptr<PlayerListFilterCellRangeModel> copy() const override;
};

// The age limit, 10…31; 31 (the start) means any age. Only the minimum is read.
class CORE_EXPORT PlayerListFilterAgeModel : public PlayerListFilterCellRangeModel {
public:
    PlayerListFilterAgeModel(int minValue = 31, int maxValue = 31);
    int minimumValue() const override { return 10; }
    int maximumValue() const override { return 31; }
    bool isActive() const override { return currentMinValue != 31; }
    ui::AttributedString title() const override;
    // "TUTTI" at 31, else "Under  " and the value.
    ui::AttributedString valueText() const override;
    std::shared_ptr<PlayerListFilterCellRangeModel> copy() const override;
};

struct CORE_EXPORT PlayerListFilterCellModel {
    enum class ModelType { collection, range, singleValueRange };

    PlayerListFilterCellModel(PlayerListFilterCellType type, std::shared_ptr<PlayerListFilterCellCollectionModel> model);
    PlayerListFilterCellModel(PlayerListFilterCellType type, std::shared_ptr<PlayerListFilterCellRangeModel> model,
                              ModelType modelType);

    PlayerListFilterCellType type;
    ModelType modelType;
    std::shared_ptr<PlayerListFilterCellRangeModel> rangeModel;
    std::shared_ptr<PlayerListFilterCellCollectionModel> collectionModel;
    bool isHidden = true;

    // The range sub-model unless a collection row.
    const PlayerListFilterCellSubModel* subModel() const;
    // Independent sub-models, collapsed.
    std::shared_ptr<PlayerListFilterCellModel> copy() const;
};

} // namespace drovo
