/*
 * Turns a relay of selected players into what the players section displays: its rows, and whether
 * the list or the select button is visible. The outputs all derive from that relay, so a removal
 * tap only has to publish a shorter list for them to follow. They are delivered on the main
 * scheduler, with a fallback value in place of an error.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersSection.hpp"

#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketPlayTradesProposalDetailPlayersSelectionViewModel::MarketPlayTradesProposalDetailPlayersSelectionViewModel(
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, rx::PublishRelay<bool> selectTapped, bool isVelandra,
    std::optional<std::int64_t> underAge, bool isEditable, bool sender)
    : isSender(sender), selectPlayersTapped(std::move(selectTapped)), selectedPlayers(std::move(selected)),
      isVelandra_(isVelandra), underAge_(underAge), isEditable_(isEditable) {
    // Every occurrence of the tapped player goes; the others keep their order.
    auto players = selectedPlayers;
    // The closure holds the relay instead of `this`. Players match by id alone: with ids 7, 9, 7 a
    // tap on 7 leaves only 9. An id not in the list publishes the same list again.
    disposeBag_.insert(removePlayerTapped.asObservable().subscribe([players](const MarketsPlayer& tapped) {
        auto list = players.value();
        std::erase_if(list, [&](const MarketsPlayer& p) { return p.id == tapped.id; });
        players.accept(std::move(list));
    }));
}

rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isCollectionViewHidden() const {
    return selectedPlayers.asObservable()
        .map([](const std::vector<MarketsPlayer>& list) { return list.empty(); })
        .catchAndReturn(true)
        .observeOn(rx::MainScheduler::instance());
}

// Opposite of isCollectionViewHidden, in the error fallback too, so exactly one of list and button
// is meant to show. Whether the section is editable plays no part.
rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isSelectButtonHidden() const {
    return selectedPlayers.asObservable()
        .map([](const std::vector<MarketsPlayer>& list) { return !list.empty(); })
        .catchAndReturn(false)
        .observeOn(rx::MainScheduler::instance());
}

rx::Observable<std::vector<MarketPlayTradesProposalDetailPlayersSelectionSection>>
MarketPlayTradesProposalDetailPlayersSelectionViewModel::dataSource() const {
    using Item = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    // Copied to locals so that the mapping closure does not depend on this object's lifetime.
    const bool editable = isEditable_;
    const bool velandra = isVelandra_;
    const auto under = underAge_;
    const auto remove = removePlayerTapped;
    return selectedPlayers.asObservable()
        .map([editable, velandra, under, remove](const std::vector<MarketsPlayer>& list) {
            std::vector<Section> sections;
            // The add row has a section of its own ahead of the players; a read-only list has the
            // players section alone.
            if (editable) sections.push_back({"Add", {Item{Item::Kind::add, std::nullopt}}});
            Section players{"Players", {}};
            for (const auto& player : list) {
                // Only editable cells receive the removal relay, so a read-only cell has nothing
                // to send a tap to.
                MarketPlayTradesProposalDetailPlayersSelectionCellViewModel cell{
                    player,
                    MarketsPlayPlayerViewModel(player, velandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
                    player.name,
                    player.teamAbbreviation,
                    !editable,
                    editable ? std::optional(remove) : std::nullopt,
                    std::nullopt};
                // The limit is inclusive: with a limit of 21, a player aged 21 gets the mark and
                // one aged 22 does not. Without a limit nobody does.
                if (under && player.age <= *under) cell.underViewModel = MarketsPlayUnderViewModel(*under, false);
                players.items.push_back(Item{Item::Kind::player, std::move(cell)});
            }
            // Added even when it has no items, so an empty editable list still yields two
            // sections.
            sections.push_back(std::move(players));
            return sections;
        })
        .catchAndReturn(std::vector<Section>{})
        .observeOn(rx::MainScheduler::instance());
}

} // namespace drovo
