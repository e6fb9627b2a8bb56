/*
 * Maps a stored player to the header's display texts and roles, with the league type choosing both
 * the quotation and which of the two role fields is filled.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/FootType.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

// Walks through alternating runs of blanks and non-blanks. Blank runs are copied unchanged, so
// double spaces survive, and only space, tab and newline start a new word: "DE  ROSSI" becomes "De
// Rossi".
std::string capitalizedWords(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool space = text[i] == ' ' || text[i] == '\t' || text[i] == '\n';
        std::size_t end = i;
        while (end < text.size() && (text[end] == ' ' || text[end] == '\t' || text[end] == '\n') == space) ++end;
        const std::string_view piece(text.data() + i, end - i);
        if (space) {
            out += piece;
        } else {
            // Takes a whole character rather than a byte, so an accented first letter is not cut
            // apart; its byte length then marks where the rest begins.
            const auto first = fnd::firstCharacter(piece);
            out += fnd::uppercased(first) + fnd::lowercased(piece.substr(first.size()));
        }
        i = end;
    }
    return out;
}

PlayerDetailHeaderViewModel PlayerDetailHeaderViewModel::make(const RLM_Calciatori& player, LeagueType leagueType) {
    const bool velandra = leagueType == LeagueType::velandra;
    PlayerDetailHeaderViewModel model;
    model.age = player.ageText();
    model.quotation = std::to_string(velandra ? player.ca_ma() : player.ca_f());
    model.foot = footTypeText(footTypeShown(player.pie()));
    model.height = player.alt();
    model.imageUrl = player.imageURL();
    model.name = capitalizedWords(player.n());
    model.team = player.s();
    if (velandra) {
        model.velandraRoles = player.roles(true);
    } else {
        const auto roles = player.roles(false);
        // The empty check must come first, as front() on an empty list is undefined.
        model.classicRole = roles.empty() ? PlayerRole::P : roles.front();
    }
    return model;
}

} // namespace drovo
