/*
 * Fetches a message's trade proposal and resolves it against stored data. The trades repository
 * supplies the record; when it arrives, a use case built on the spot from the other three
 * repositories turns it into the proposal. The chain holds this object weakly, so the caller must
 * keep it in a shared_ptr until the reply. If it is gone by then, a loaded record becomes the
 * generic error, while a failed request keeps its own.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTradesRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposal;

class CORE_EXPORT AnnouncementsCenterGetTradesProposalUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterGetTradesProposalUseCase> {
public:
    AnnouncementsCenterGetTradesProposalUseCase(std::shared_ptr<const AnnouncementsCenterTradesRepository> repository,
                                                std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                std::shared_ptr<MarketsUserRepository> userRepository);
    // The proposal over the stored teams and players; "Errore Generico" 1001
    // when its teams are not stored here.
    rx::Observable<fnd::Result<MarketsPlayTradesProposal>> execute(const Announcement& announcement) const;

    const std::shared_ptr<const AnnouncementsCenterTradesRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
