/*
 * Loads the hidden-releases market of a message, then builds the coordinator that will show it on
 * the given stack. The stack belongs to the call, not to the object, and is watched weakly while
 * the request runs. If the stack, this object or the coordinator use case is missing when the
 * market arrives, the result is the generic error. The coordinator comes back untriggered, so the
 * caller has to start its route.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterHiddenReleasesRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesCoordinator;

class CORE_EXPORT AnnouncementsCenterOpenHiddenReleasesUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenHiddenReleasesUseCase> {
public:
    AnnouncementsCenterOpenHiddenReleasesUseCase(
        std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase,
        std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository);
    rx::Observable<fnd::Result<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>> execute(
        const Announcement& announcement, std::shared_ptr<ui::NavigationController> navigationController) const;

    std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase;
    std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository;
};

} // namespace drovo
