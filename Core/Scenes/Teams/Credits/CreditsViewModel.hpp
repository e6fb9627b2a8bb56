#pragma once
// The credits editor's logic: one row per team of the current league with
// the amount typed for it and its sign, a search by team or coach name that
// only changes what shows, one amount for every team, a reset, and a save
// that sends every non-zero amount as a difference in one request (taps
// ignored while it runs). Until the first list arrives five placeholder
// rows show. The add-to-all sheet's own model is here too.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Teams/Credits/CreditsServices.hpp"
#include "Core/Scenes/Teams/Credits/TeamCreditCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

enum class CreditSectionType : int { placeholder = 0, normal = 1 };

// A row as the table compares it: by team, redrawn only when the current credits change.
struct TeamCreditRow {
    std::shared_ptr<TeamCreditCellViewModel> model;
    std::int64_t identity() const { return model ? model->id : 0; }
    bool operator==(const TeamCreditRow& other) const {
        return identity() == other.identity() &&
               (model ? model->actualCredits : "") == (other.model ? other.model->actualCredits : "");
    }
};

using CreditSection = ui::AnimatableSectionModel<CreditSectionType, TeamCreditRow>;

class CORE_EXPORT CreditsViewModel : public std::enable_shared_from_this<CreditsViewModel> {
public:
    static constexpr std::size_t addToAllMaximumTeams = 100;
    static constexpr std::int64_t amountMaximum = 9999;

    explicit CreditsViewModel(TeamListCreditsService service = TeamListCreditsService());
    ~CreditsViewModel();

    // inputs
    rx::PublishRelay<rx::Void> addToAllButtonTapped() const;
    rx::PublishRelay<rx::Void> refresh() const;
    rx::PublishRelay<rx::Void> resetButtonTapped() const;
    rx::PublishRelay<rx::Void> saveButtonTapped() const;
    rx::BehaviorRelay<std::optional<std::string>> searchText() const;
    // The signed amount chosen on the add-to-all sheet.
    rx::PublishRelay<std::int64_t> allCreditsRelay() const;
    // output: the table's sections, on the main thread, never failing.
    rx::Observable<std::vector<CreditSection>> teams() const;

    // The latest full list (the search aside); empty before the first.
    std::vector<std::shared_ptr<TeamCreditCellViewModel>> rows() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    // Rows whose lowered name or coach name holds the lowered text (none or empty: all).
    static std::vector<std::shared_ptr<TeamCreditCellViewModel>> filtered(
        const std::vector<std::shared_ptr<TeamCreditCellViewModel>>& rows, const std::optional<std::string>& text);
    // The differences to send: amounts of 1 or more, signed, in list order.
    static std::vector<TeamCreditsUpdateRequestModel> adjustments(
        const std::vector<std::shared_ptr<TeamCreditCellViewModel>>& rows);

    struct State;

private:
    std::shared_ptr<State> state_;
};

// A decimal whole number with an optional sign; anything else, and none, is 0.
CORE_EXPORT std::int64_t creditsWholeNumber(const std::optional<std::string>& text);

} // namespace drovo
