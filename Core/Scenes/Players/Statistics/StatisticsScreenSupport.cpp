/*
 * Reads the stored league, team and roster option that the statistics screens start from, turns
 * teams into picker items and back, and shows their error toasts. The picker is a round trip: each
 * item carries its team's id as decimal text, and a pick is parsed and looked up again. The shift
 * under the bar works on frames alone and keeps no state, so the caller must store the top it
 * returns and pass it in next time.
 */
#include "Core/Scenes/Players/Statistics/StatisticsScreenSupport.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/View/Components/Forms/DropDownElement.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

std::string statisticsLeagueName() {
    auto entry = RLM_Drovo::current();
    return entry ? entry->nome() : std::string();
}

std::shared_ptr<RLM_Fantasquadre> statisticsUserTeam() { return RLM_Fantasquadre::current(); }

bool statisticsHiddenRosters() { return OptionsRealmRepository().rostersHidden(); }

std::vector<std::shared_ptr<RLM_Fantasquadre>> statisticsCompetitionTeams(const RLM_Competizioni& competition) {
    // The set drops repeated ids and yields them in ascending order, so teams that share a name
    // stay in id order after the stable sort below.
    std::set<std::int64_t> ids;
    for (const auto& entry : competition.squadre())
        if (entry) ids.insert(entry->id());
    std::vector<std::shared_ptr<RLM_Fantasquadre>> teams;
    for (auto id : ids)
        if (auto team = RLM_Fantasquadre::find(id)) teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->nome() < b->nome(); });
    return teams;
}

std::vector<DropdownItemPtr> statisticsTeamItems(const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams) {
    std::vector<DropdownItemPtr> items;
    for (const auto& team : teams)
        if (team) items.push_back(std::make_shared<DropDownElement>(team->nome(), std::to_string(team->id())));
    return items;
}

std::shared_ptr<RLM_Fantasquadre> statisticsPickedTeam(const DropdownItemPtr& item) {
    if (!item) return nullptr;
    const auto text = item->identifier();
    std::int64_t id = 0;
    // Parsing stops at the first character that is no digit without reporting an error, so the end
    // is checked too: "12a" yields 12 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return nullptr;
    return RLM_Fantasquadre::find(id);
}

void statisticsShowError(const fnd::Error& error) {
    ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
}

void statisticsShowHiddenRostersWarning() {
    ToastPresenter::shared()->show(localizedString("hidden_rosters_warning"), ToastStyle::legacyError);
}

double statisticsKeepUnderTheBar(ui::View& root, double placedTop) {
    const double top = root.safeAreaInsets().top;
    // With parts placed for 90 and a bar that now ends at 64, the shift is -26: they move up by 26
    // and the stretching ones grow by 26.
    const double shift = top - placedTop;
    if (shift == 0) return top;
    for (const auto& part : root.subviews()) {
        // Parts placed by constraints are left alone, because the next layout pass would overwrite
        // a frame set here.
        if (!part->translatesAutoresizingMaskIntoConstraints) continue;
        auto frame = part->frame();
        frame.origin.y += shift;
        if (part->autoresizingMask & ui::flexibleHeight) frame.size.height = std::max(0.0, frame.size.height - shift);
        part->setFrame(frame);
    }
    return top;
}

} // namespace drovo
