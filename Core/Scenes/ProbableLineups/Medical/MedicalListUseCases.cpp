/*
 * Turns the feed of unavailable players into the rows and colours of the medical list.
 * MedicalListGetPlayersUseCase keeps the feed entries whose player is in the user's roster and in
 * the player repository, split into three groups. MedicalListGetCellViewModelsUseCase then builds
 * the rows of one group, with badges that depend on the stored league's type. The use cases keep
 * no results between calls; roster and league are read again on each execute.
 */
#include "Core/Scenes/ProbableLineups/Medical/MedicalListUseCases.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Network/MedicalUnavailablePlayersRepository.hpp"
#include "Core/Network/Services/Players/UnavailableLineups.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalButtonViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalButtonsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalFilterType.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/HTMLText.hpp"

namespace drovo {

MedicalPlayerViewModel::MedicalPlayerViewModel(const Player& player, bool isVelandra)
    : id(player.id), imageURL(player.imageURL), playerImageContainerColor(assetColor("onSurface").withAlpha(0.05)) {
    // Binds to one of the player's two role lists without copying it; the badges below follow that
    // list's order.
    const auto& roles = isVelandra ? player.velandraRoles : player.classicRoles;
    // A player without roles still gets a visible first badge, "P" on a clear background, and
    // roles[0] is not read from an empty list.
    if (roles.empty()) {
        firstRoleText = "P";
        firstRoleContainerColor = ui::Color::clear();
    } else {
        firstRoleText = toRaw(roles[0]);
        firstRoleContainerColor = color(roles[0]);
    }
    secondRoleContainerColor = thirdRoleContainerColor = ui::Color::clear();
    // Classic leagues stop here: even with several classic roles, only the first is shown and the
    // other badges keep their default hidden flags.
    if (!isVelandra) return;
    // With two roles the second badge appears and the third stays hidden; a fourth role would be
    // ignored.
    if (roles.size() > 1) {
        isSecondRoleContainerHidden = false;
        secondRoleText = toRaw(roles[1]);
        secondRoleContainerColor = color(roles[1]);
    }
    if (roles.size() > 2) {
        isThirdRoleContainerHidden = false;
        thirdRoleText = toRaw(roles[2]);
        thirdRoleContainerColor = color(roles[2]);
    }
}

MedicalButtonsViewModel::MedicalButtonsViewModel(MedicalFilterType selected) {
    const MedicalButtonViewModel plain{assetColor("background"), assetColor("onSurface"), assetColor("surface2")};
    const ui::Color orange(244 / 255.0, 165 / 255.0, 58 / 255.0);
    // All three start plain and the switch overwrites just the selected one, so at most one button
    // is highlighted.
    unavailableButtonViewModel = indoubtButtonViewModel = bannedButtonViewModel = plain;
    switch (selected) {
    case MedicalFilterType::unavailable:
        unavailableButtonViewModel = {assetColor("errorContainer"), assetColor("error"), ui::Color::clear()};
        break;
    case MedicalFilterType::indoubt: {
        // Orange at 20 % taken over the white page it is meant for: the board
        // drawn behind the buttons must not show through the chosen one. Its
        // title the orange darkened just enough to read there.
        const ui::Color pale(244 / 255.0 * 0.2 + 0.8, 165 / 255.0 * 0.2 + 0.8, 58 / 255.0 * 0.2 + 0.8);
        // The mix for red is 244 * 0.2 + 255 * 0.8 = 252.8, which makes pale about 253, 237, 216
        // out of 255. It is opaque, unlike orange with an alpha of 0.2.
        indoubtButtonViewModel = {pale, readableShade(orange, pale), ui::Color::clear()};
        break;
    }
    case MedicalFilterType::banned:
        bannedButtonViewModel = {assetColor("inverseOnSurface"), assetColor("onSurface"), ui::Color::clear()};
        break;
    }
}

// Each lookup needs the one before it: the database, the current login, then the team with the
// login's id_squadra. A gap at any step gives an empty set, which leaves all three groups empty.
std::set<std::int64_t> MedicalTeamPlayersRealmRepository::getTeamPlayerIds() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto login = RLM_Login::current(realm);
    if (!login) return {};
    auto team = RLM_Fantasquadre::find(login->id_squadra(), realm);
    if (!team) return {};
    return team->playerIds();
}

MedicalGetUnavailablePlayersIdListUseCase::MedicalGetUnavailablePlayersIdListUseCase(
    std::shared_ptr<MedicalUnavailablePlayersRepository> repo)
    : repository(std::move(repo)) {}

// A failed request arrives as a Result value; the view model turns it into its error state.
rx::Observable<fnd::Result<std::vector<UnavailableLineups>>> MedicalGetUnavailablePlayersIdListUseCase::execute() const {
    return repository->unavailableLineups();
}

MedicalListGetPlayersUseCase::MedicalListGetPlayersUseCase(std::shared_ptr<PlayerRepository> players,
                                                           std::shared_ptr<MedicalTeamPlayersRepository> team)
    : playersRepository(std::move(players)), teamPlayersRepository(std::move(team)) {}

MedicalListPlayers MedicalListGetPlayersUseCase::execute(const std::vector<UnavailableLineups>& lineups) const {
    // Read once per call, so the three groups are filtered against the same roster.
    const auto roster = teamPlayersRepository->getTeamPlayerIds();
    MedicalListPlayers out;
    auto keep = [&](const std::vector<Unavailable>& entries, std::vector<MedicalPlayer>& into) {
        for (const auto& entry : entries) {
            // The roster test comes first and spares a repository lookup for players of other
            // teams.
            if (!roster.contains(entry.id)) continue;
            auto player = playersRepository->player(entry.id);
            // A roster player missing from the repository is dropped without notice, so a group
            // can be shorter than the feed suggests.
            if (!player) continue;
            // With an empty text and the short text "Knee", the description is "Knee"; if both are
            // empty the row stays, with an empty description.
            into.push_back({entry.text.empty() ? entry.shortText : entry.text, *player});
        }
    };
    // One pass per group. A player listed under both doubts and disqualifieds lands in both
    // groups, and a repeated entry gives a repeated row.
    for (const auto& club : lineups) keep(club.unavailables, out.unavailablePlayers);
    for (const auto& club : lineups) keep(club.doubts, out.inDoubtPlayers);
    for (const auto& club : lineups) keep(club.disqualifieds, out.bannedPlayers);
    return out;
}

MedicalListGetCellViewModelsUseCase::MedicalListGetCellViewModelsUseCase(std::shared_ptr<LeagueRepository> leagues)
    : leagueRepository(std::move(leagues)) {}

std::vector<MedicalListCellViewModel> MedicalListGetCellViewModelsUseCase::execute(const MedicalListPlayers& players,
                                                                                   MedicalFilterType filter) const {
    const auto league = leagueRepository->storedLeague(LeagueInfo::shared().leagueIdentifier());
    // Without a stored league the rows fall back to classic badges.
    const bool velandra = league && league->type == LeagueType::velandra;
    // Banned is the last branch, so a filter value added later would show the banned group until
    // it gets its own case.
    const auto& list = filter == MedicalFilterType::unavailable ? players.unavailablePlayers
                       : filter == MedicalFilterType::indoubt   ? players.inDoubtPlayers
                                                                : players.bannedPlayers;
    std::vector<MedicalListCellViewModel> rows;
    for (const auto& player : list) {
        // Parsed again for each row on each call. If parsing gives no result the message is empty,
        // not the raw markup.
        auto text = ui::HTMLText::attributedString(player.description);
        rows.push_back({player.playerModel.name, text ? text.value().string : std::string(),
                        MedicalPlayerViewModel(player.playerModel, velandra)});
    }
    return rows;
}

} // namespace drovo
