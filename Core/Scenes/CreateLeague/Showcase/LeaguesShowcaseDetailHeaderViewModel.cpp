/*
 * Turns a league model into display strings and badge colours in one pass, inside the constructor.
 * The list row's view model is built through the same constructor and adds just the league's id,
 * so a rule changed here changes the rows and the detail header together.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseModel.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

ui::Color LeaguesShowcaseDetailHeaderViewModel::almostFullColor() { return {248 / 255.0, 171 / 255.0, 41 / 255.0, 1}; }
ui::Color LeaguesShowcaseDetailHeaderViewModel::velandraColor() { return {242 / 255.0, 26 / 255.0, 60 / 255.0, 1}; }

LeaguesShowcaseDetailHeaderViewModel::LeaguesShowcaseDetailHeaderViewModel(const LeaguesShowcaseModel& model)
    : titleText(model.title), marketTypeText(localizedName(model.marketType)) {
    placeText = fnd::uppercased(model.city);
    placeHidden = false;
    startingDayText = localizedString("leagues_showcase.starting_day", {model.startingDay});

    // With 10 places and 7 taken the badge reads "7/10" and 3 are free, so it is amber; with 6
    // taken 4 are free and it is green.
    const auto freePlaces = model.maxPartecipants - model.currentPartecipants;
    participantsCountText = std::to_string(model.currentPartecipants) + "/" + std::to_string(model.maxPartecipants);
    participantsCountTextColor = freePlaces < 4 ? almostFullColor() : assetColor("greenAppleTwo");
    // Derived from the text colour, so it has to come after the choice above.
    participantsCountBackgroundColor = participantsCountTextColor.withAlpha(0.2);

    const bool velandra = model.gameType == LeagueType::velandra;
    gameTypeText = fnd::uppercased(localizedString(velandra ? "general.velandra" : "general.classic"));
    gameTypeTextColor = velandra ? velandraColor() : assetColor("azul");
    gameTypeBackgroundColor = gameTypeTextColor.withAlpha(0.2);

    sponsorshipHidden = true;
    sponsorshipImageURL.reset();
}

LeaguesShowcaseListCellViewModel::LeaguesShowcaseListCellViewModel(const LeaguesShowcaseModel& model)
    : LeaguesShowcaseDetailHeaderViewModel(model), id(model.id) {}

} // namespace drovo
