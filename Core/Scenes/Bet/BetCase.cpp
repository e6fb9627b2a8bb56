/*
 * Converts signs to and from their one-character text, and whole columns to and from lists of
 * signs. toRaw is the single table: reading compares against it and writing joins its results, so
 * the two directions stay in step.
 */
#include "Core/Scenes/Bet/BetCase.hpp"

#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

std::string toRaw(BetCase sign) {
    switch (sign) {
    case BetCase::first: return "1";
    case BetCase::second: return "2";
    case BetCase::X: return "X";
    case BetCase::none: return "-";
    }
    // Reached only by a value outside the enumerators, which is then written like `none`.
    return "-";
}

std::optional<BetCase> betCaseFromRaw(std::string_view raw) {
    for (auto sign : {BetCase::first, BetCase::second, BetCase::X, BetCase::none})
        if (raw == toRaw(sign)) return sign;
    return std::nullopt;
}

std::vector<std::string> betColumnCharacters(std::string_view column) {
    std::vector<std::string> characters;
    // Ends for any input, because each pass removes at least one byte.
    while (!column.empty()) {
        auto character = fnd::firstCharacter(column);
        // Bytes that are no valid character go one at a time.
        if (character.empty() || column.substr(0, character.size()) != character) character = std::string(column.substr(0, 1));
        column.remove_prefix(character.size());
        characters.push_back(std::move(character));
    }
    return characters;
}

std::vector<BetCase> readBetColumn(std::string_view column) {
    std::vector<BetCase> signs;
    // "1?X" reads as first, none, X: the unknown character keeps its place, so later signs stay
    // with their matches.
    for (const auto& character : betColumnCharacters(column)) signs.push_back(betCaseFromRaw(character).value_or(BetCase::none));
    return signs;
}

std::string writeBetColumn(const std::vector<BetCase>& signs) {
    std::string column;
    for (auto sign : signs) column += toRaw(sign);
    return column;
}

} // namespace drovo
