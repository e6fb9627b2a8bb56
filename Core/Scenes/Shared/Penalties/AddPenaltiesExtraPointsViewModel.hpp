#pragma once
// The penalties and extra points entry: an administrator gives one team a
// signed number of points and a short reason. Apply sends the entry; on
// success a toast confirms it, the sheet closes and the entry created goes to
// the register's list, which reloads. Here are the screen, its bindings, the
// typing rules of its two fields and the model the screen binds to.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Core/Scenes/Shared/Penalties/PenaltiesListModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesModels.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TextField.hpp"

namespace rx {
struct Void;
}
namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

// The typing rule of number fields: the text with the range replaced read
// as a whole number (optional sign; empty or unreadable is 0). Refused above
// `maximum` (when it is not 0) or when `maximum` is below 1; otherwise the
// field shows the number's decimal form, sends editing changed, and the
// typed change itself is refused (false). A range outside the text is
// allowed as typed (true).
CORE_EXPORT bool applyNumericChange(ui::TextField& field, ui::TextRange range, const std::string& replacement,
                                    std::int64_t maximum);

inline constexpr std::size_t penaltiesReasonMaximum = 50;
// At most 50 characters (UTF-16 units) after the change; a range outside the text is refused.
CORE_EXPORT bool penaltiesReasonChangeAllowed(const std::string& text, ui::TextRange range, const std::string& replacement);
// "n/50".
CORE_EXPORT std::string penaltiesCharactersCount(const std::optional<std::string>& reason);

class CORE_EXPORT AddPenaltiesExtraPointsViewModel {
public:
    // Shows the name only; apply sends nothing.
    explicit AddPenaltiesExtraPointsViewModel(std::string teamName);
    // Apply sends the entry for this team and competition; each entry
    // created goes into `addedModelRelay`.
    AddPenaltiesExtraPointsViewModel(std::int64_t teamId, std::string teamName, std::int64_t competitionId,
                                     rx::BehaviorRelay<std::optional<PenaltiesListModel>> addedModelRelay);
    ~AddPenaltiesExtraPointsViewModel();

    // inputs
    rx::PublishRelay<rx::Void> applyButtonTapped() const;
    rx::PublishRelay<std::optional<std::string>> pointsText() const;
    rx::BehaviorRelay<std::optional<std::string>> reasonText() const;
    rx::PublishRelay<rx::Void> minusButtonTapped() const;
    rx::PublishRelay<rx::Void> plusButtonTapped() const;
    rx::BehaviorRelay<std::string> charactersCount() const;
    // outputs
    rx::PublishRelay<rx::Void> shoudDismiss() const;
    rx::Observable<bool> isPositive() const;
    rx::Observable<std::string> teamName() const;
    // The sheet's content: closed after a success, the error toast's anchor.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);
    // The team's entries the list shows: after an apply whose reply never
    // came, an entry like the one sent that is not among them is the one the
    // server added (the list is read again before the entry is sent twice).
    void setKnownEntries(std::set<std::int64_t> entries);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
