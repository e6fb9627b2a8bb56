#pragma once
// The repository of a kind whose hub lists its market's top players (the
// quotation and standard kinds): the item (ends with the request's error),
// the free agents completed from the stored players, and the top players
// resolved against them. The kind gives its two requests; its item has
// `topPlayers`. One object serves as the module's repository and, through its
// base, as its stored-players look-up. A kind names the interface as an alias
// and the default as a thin subclass.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

struct MarketsPlayerIdentifier;

// The stored players of the identifiers, in their order (the stored ones only).
CORE_EXPORT std::vector<MarketsPlayGenericFreeAgent> marketsPlayKindJoinFreeAgents(
    const std::vector<MarketsPlayerIdentifier>& ids, bool isVelandra);
// The server's free agents completed from the stored players, in its order (the
// stored ones only); an answer that arrives after `owner` is gone is an empty list.
CORE_EXPORT rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> marketsPlayJoinedFreeAgents(
    const rx::Observable<fnd::Result<std::vector<MarketsPlayerIdentifier>>>& identifiers, std::weak_ptr<const void> owner,
    bool isVelandra);
// The top players that are stored, in order, with their quotations.
CORE_EXPORT std::vector<std::pair<MarketsPlayer, std::int64_t>> marketsPlayStoredTopPlayers(
    const RealmMarketsPlayRepository& stored, const std::vector<MarketsPlayQuotationItemPlayer>& tops);

template <class Item>
class MarketsPlayKindTopPlayersRepository {
public:
    using FreeAgents = std::vector<MarketsPlayGenericFreeAgent>;
    virtual ~MarketsPlayKindTopPlayersRepository() = default;
    // One request per subscription: the item, then nothing more; a failure ends the stream with its error.
    virtual rx::Observable<Item> getItem(const std::string& division, const std::string& marketId) const = 0;
    // One request per subscription and one value: the stored players among the
    // server's identifiers, in its order, or the failure.
    virtual rx::Observable<fnd::Result<FreeAgents>> getFreeAgents(const std::string& division, const std::string& marketId,
                                                                  bool isVelandra) const = 0;
    // The item's top players that are stored, in order, with their quotations.
    virtual std::vector<std::pair<MarketsPlayer, std::int64_t>> topPlayers(const Item& item) const = 0;
};

template <class Item>
class DefaultMarketsPlayKindTopPlayersRepository
    : public RealmMarketsPlayRepository,
      public MarketsPlayKindTopPlayersRepository<Item>,
      public std::enable_shared_from_this<DefaultMarketsPlayKindTopPlayersRepository<Item>> {
public:
    using FreeAgents = std::vector<MarketsPlayGenericFreeAgent>;
    // The kind's item request and its free agents' identifiers, for a division and a market.
    using ItemRequest = rx::Observable<Item> (*)(const std::string& division, const std::string& marketId);
    using FreeAgentsRequest = rx::Observable<fnd::Result<std::vector<MarketsPlayerIdentifier>>> (*)(const std::string& division,
                                                                                                    const std::string& marketId);

    DefaultMarketsPlayKindTopPlayersRepository(ItemRequest item, FreeAgentsRequest freeAgents)
        : itemRequest_(item), freeAgentsRequest_(freeAgents) {}

    rx::Observable<Item> getItem(const std::string& division, const std::string& marketId) const override {
        return itemRequest_(division, marketId);
    }
    // An answer that arrives after the repository is gone is an empty list.
    rx::Observable<fnd::Result<FreeAgents>> getFreeAgents(const std::string& division, const std::string& marketId,
                                                          bool isVelandra) const override {
        return marketsPlayJoinedFreeAgents(freeAgentsRequest_(division, marketId), this->weak_from_this(), isVelandra);
    }
    std::vector<std::pair<MarketsPlayer, std::int64_t>> topPlayers(const Item& item) const override {
        return marketsPlayStoredTopPlayers(*this, item.topPlayers);
    }

private:
    ItemRequest itemRequest_;
    FreeAgentsRequest freeAgentsRequest_;
};

} // namespace drovo
