/*
 * Plain holders without logic of their own: the view model reaches through them to call the
 * repository's sendUpdates and the router's trigger directly.
 */
#pragma once
// The chat profile's use cases: sending the updates through the profile
// repository, and the navigation over the chat router.
#include <memory>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChatProfileSendUpdatesUseCase {
public:
    explicit ChatProfileSendUpdatesUseCase(std::shared_ptr<ChatProfileRepository> repository)
        : repository(std::move(repository)) {}
    std::shared_ptr<ChatProfileRepository> repository;
};

class CORE_EXPORT ChatProfileNavigationUseCase {
public:
    explicit ChatProfileNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    ui::StrongRouter<ChatRoute> router;
};

// Bundles both use cases so that the view model takes a single dependency.
class CORE_EXPORT ChatProfileUseCases {
public:
    ChatProfileUseCases(std::shared_ptr<ChatProfileSendUpdatesUseCase> sendUpdates,
                        std::shared_ptr<ChatProfileNavigationUseCase> navigation)
        : sendUpdatesUseCase(std::move(sendUpdates)), navigationUseCase(std::move(navigation)) {}
    // Both pointers are fixed at construction and must not be null, because the view model
    // dereferences them without checking.
    const std::shared_ptr<ChatProfileSendUpdatesUseCase> sendUpdatesUseCase;
    const std::shared_ptr<ChatProfileNavigationUseCase> navigationUseCase;
};

} // namespace drovo
