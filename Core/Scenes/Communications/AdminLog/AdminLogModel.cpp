/*
 * Turns the flat list of log entries into day groups and each entry's template into a styled
 * sentence. `groupAdminLogEvents` makes one pass over the list; `adminLogMessage` cuts the
 * template into literal and filled pieces and joins them, asking `adminLogCoachName` for the name
 * when the entry concerns a user.
 */
#include "Core/Scenes/Communications/AdminLog/AdminLogModel.hpp"

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogRecords.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

AdminLogDateEvents::AdminLogDateEvents(std::string date, std::vector<AdminLogEvent> events)
    : date(std::move(date)), events(std::move(events)) {}
AdminLogDateEvents::~AdminLogDateEvents() = default;

AdminLogGroups groupAdminLogEvents(const std::vector<AdminLogEvent>& events) {
    AdminLogGroups groups;
    for (const auto& event : events) {
        // Four entries dated A, A, B, A give three groups of 2, 1 and 1. The emptiness test comes
        // first because `back()` needs an element.
        if (!groups.empty() && groups.back()->date == event.date) groups.back()->events.push_back(event);
        else groups.push_back(std::make_shared<AdminLogDateEvents>(event.date, std::vector<AdminLogEvent>{event}));
    }
    return groups;
}

std::string adminLogCoachName(std::int64_t leagueId, std::int64_t userId) {
    for (const auto& team : RLM_Fantasquadre::allInLeague(leagueId)) {
        if (!team) continue;
        // The first match wins, so a user who coaches several teams gets the name stored with the
        // first of them.
        for (const auto& coach : team->all())
            if (coach && coach->id() == userId) return coach->nome();
    }
    return "";
}

ui::AttributedString adminLogMessage(const AdminLogEvent& event) {
    ui::TextAttributes medium;
    medium.font = latoFont(LatoFace::medium, 15);
    ui::TextAttributes bold;
    bold.font = latoFont(LatoFace::bold, 15);
    // Identifier 0 takes the administrator's name, 1 and above the coach lookup, which may come
    // back empty.
    const std::string name =
        event.userIdentifier < 1 ? event.adminName : adminLogCoachName(event.leagueIdentifier, event.userIdentifier);
    // Missing texts become empty and a missing value becomes 0; day 5 reads "5ª".
    const std::pair<const char*, std::string> values[] = {
        {"{ns}", event.teamName.value_or("")},
        {"{na}", name},
        {"{nc}", event.competitionName.value_or("")},
        {"{g}", std::to_string(event.day) + "\u00AA"},
        {"{val}", std::to_string(event.value.value_or(0))},
        {"{mo}", event.motivation.value_or("")},
    };
    // Pieces of the sentence: literal text, or a filled placeholder.
    struct Piece {
        std::string text;
        bool filled = false;
    };
    std::vector<Piece> pieces{{event.message, false}};
    // For "{na}: {val}" the first hit leaves an empty literal, the name, and ": {val}"; the later
    // pass for "{val}" splits that last literal again. Filled pieces are skipped, so a team name
    // that contains "{g}" is shown as it is.
    for (const auto& [placeholder, value] : values) {
        const std::string key = placeholder;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].filled) continue;
            const auto at = pieces[i].text.find(key);
            if (at == std::string::npos) continue;
            Piece before{pieces[i].text.substr(0, at), false};
            // Both remainders are copied out before the piece they come from is overwritten.
            Piece after{pieces[i].text.substr(at + key.size()), false};
            pieces[i] = Piece{value, true};
            // The tail goes in first, at i + 1; inserting the head at i then shifts the value and
            // the tail along, giving head, value, tail.
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, after);
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i), before);
            break;
        }
    }
    ui::AttributedString out;
    // Empty pieces add nothing, such as the head of a template that starts with a placeholder.
    for (const auto& piece : pieces)
        if (!piece.text.empty()) out.append(ui::AttributedString(piece.text, piece.filled ? bold : medium));
    return out;
}

} // namespace drovo
