/*
 * Spells out the participant bands of the filter: their order, their names and the range of league
 * sizes each one stands for.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataModel.hpp"

namespace drovo {

const std::vector<LeaguesShowcaseFilterParticipantType>& allLeaguesShowcaseFilterParticipantTypes() {
    using P = LeaguesShowcaseFilterParticipantType;
    // A tapped row's item number indexes this list, so its order is also the row order: item 2 is
    // nineAndTen.
    static const std::vector<P> all{P::lessThanEight, P::eight, P::nineAndTen, P::elevenAndTwelve, P::moreThanTwelve};
    return all;
}

std::string caseName(LeaguesShowcaseFilterParticipantType type) {
    using P = LeaguesShowcaseFilterParticipantType;
    switch (type) {
    case P::lessThanEight: return "lessThanEight";
    case P::eight: return "eight";
    case P::nineAndTen: return "nineAndTen";
    case P::elevenAndTwelve: return "elevenAndTwelve";
    case P::moreThanTwelve: return "moreThanTwelve";
    }
    return "lessThanEight";
}

// Both ends are included, so a league of 8 falls in the first two bands and one of 12 in the last
// two.
std::pair<std::int64_t, std::int64_t> participantsRange(LeaguesShowcaseFilterParticipantType type) {
    using P = LeaguesShowcaseFilterParticipantType;
    switch (type) {
    case P::lessThanEight: return {0, 8};
    case P::eight: return {8, 8};
    case P::nineAndTen: return {9, 10};
    case P::elevenAndTwelve: return {11, 12};
    case P::moreThanTwelve: return {12, 1000};
    }
    return {0, 8};
}

} // namespace drovo
