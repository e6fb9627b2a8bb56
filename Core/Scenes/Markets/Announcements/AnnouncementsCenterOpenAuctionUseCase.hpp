/*
 * Chains two steps into one observable: the first use case loads the closed auction, the second
 * makes its view model, which is then wrapped in a screen. The object must be held by a shared_ptr
 * and still be alive when the auction arrives, or the result is an error.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetAuctionDetailControllerUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetAuctionUseCase.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterOpenAuctionUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenAuctionUseCase> {
public:
    AnnouncementsCenterOpenAuctionUseCase(
        std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase,
        std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase);
    // The closed-auction detail screen to present.
    rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> execute(const Announcement& announcement) const;

    // Needed from the start, whereas a null getControllerUseCase matters only after the auction
    // has loaded.
    std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase;
    std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase;
};

} // namespace drovo
