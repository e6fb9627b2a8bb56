#pragma once
// The administrator's register of penalties and extra points: an entry as the
// server keeps it, the row that shows it, and the section of one fantasy
// team with its total in the competition and its entries shown on demand.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Competizioni;
class RLM_Fantasquadre;

struct CORE_EXPORT PenaltiesListModel {
    std::int64_t id = 0;
    std::int64_t competitionId = 0;
    std::int64_t teamId = 0;
    std::int64_t malus = 0;
    std::int64_t bonus = 0;
    std::string reasonDescription;
    double date = 0; // milliseconds since 1970, UTC
    bool operator==(const PenaltiesListModel&) const = default;
    static auto fields() {
        using namespace fnd::json;
        using M = PenaltiesListModel;
        return std::tuple{required("id", &M::id),       required("id_competizione", &M::competitionId),
                          required("id_squadra", &M::teamId), required("malus", &M::malus),
                          required("bonus", &M::bonus), required("motivo", &M::reasonDescription),
                          required("data", &M::date)};
    }
};

// "dd/MM/yyyy" of a time in milliseconds, in the device's time zone.
CORE_EXPORT std::string penaltiesDateText(double milliseconds);

struct CORE_EXPORT PenaltiesExtraPointsInfoCellViewModel {
    explicit PenaltiesExtraPointsInfoCellViewModel(const PenaltiesListModel& entry);
    std::int64_t id = 0;
    std::int64_t teamId = 0;
    std::string dateValue;
    std::string description;
    std::string bonusMalus;
    ui::Color bonusMalusColor;
    bool operator==(const PenaltiesExtraPointsInfoCellViewModel& other) const { return id == other.id; }
    std::int64_t identity() const { return id; }
};

class CORE_EXPORT PenaltiesExtraPointsSectionViewModel {
public:
    // The team's total is its competition row's b − pen ("%g"), 0 without a row.
    PenaltiesExtraPointsSectionViewModel(const RLM_Fantasquadre& team, const RLM_Competizioni& competition);

    std::int64_t competitionId = 0;
    std::int64_t teamId = 0;
    std::string name;
    std::string coachName;
    std::string logoUrlString;
    rx::BehaviorRelay<bool> infoAvailable{false};
    rx::BehaviorRelay<std::optional<std::string>> points{std::nullopt};
    rx::PublishRelay<rx::Void> infoButtonTapped;
    rx::PublishRelay<rx::Void> editButtonTapped;
    bool itemsAvailable = false;
    rx::DisposeBag disposeBag;
    std::vector<PenaltiesExtraPointsInfoCellViewModel> items;

    // "competition_team_points_true".
    std::string identity() const;
    bool operator==(const PenaltiesExtraPointsSectionViewModel& other) const;
    // Same members and relays, a new dispose bag, the given rows.
    std::shared_ptr<PenaltiesExtraPointsSectionViewModel> copy(std::vector<PenaltiesExtraPointsInfoCellViewModel> rows) const;
    // Takes the entries flag (told to the info button when it changes) and
    // routes the header's taps, dropping the section's earlier routes.
    void bind(bool available, rx::BehaviorRelay<std::int64_t> teamSwitchRelay,
              rx::PublishRelay<std::pair<std::int64_t, std::string>> editButtonRelay);

private:
    PenaltiesExtraPointsSectionViewModel() = default;
};

using PenaltiesSection = std::shared_ptr<PenaltiesExtraPointsSectionViewModel>;

// The sections a lower-cased search text keeps: all for an empty text, else
// those whose lower-cased name or coach contains it.
CORE_EXPORT std::vector<PenaltiesSection> penaltiesFiltered(const std::vector<PenaltiesSection>& sections, const std::string& search);

} // namespace drovo
