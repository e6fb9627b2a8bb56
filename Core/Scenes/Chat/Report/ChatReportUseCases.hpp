/*
 * Passes a report on to the repository and the way back on to the router, with both steps bundled
 * in one object.
 */
#pragma once
// The report form's use cases: sending the report and going back.
#include <memory>
#include <string>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "Core/Scenes/Chat/Report/ChatReportRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Adds no check of its own: category, text and completion go on unchanged, so a rule about the
// text has to be applied by the caller.
class CORE_EXPORT ChatReportSendReportUseCases {
public:
    // The pointer is used without a null test in execute, so a repository has to be given.
    explicit ChatReportSendReportUseCases(std::shared_ptr<ChatReportRepository> repository) : repository(std::move(repository)) {}
    void execute(ChatReportCase reportCase, const std::string& description, ChatReportRepository::Completion completion) const {
        repository->sendReport(reportCase, description, std::move(completion));
    }
    std::shared_ptr<ChatReportRepository> repository;
};

class CORE_EXPORT ChatReportNavigationUseCase {
public:
    explicit ChatReportNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    // Triggers the back route whatever became of the report; when to leave is up to the caller.
    void execute() { router.trigger(ChatRoute::back()); }
    ui::StrongRouter<ChatRoute> router;
};

class CORE_EXPORT ChatReportUseCases {
public:
    ChatReportUseCases(std::shared_ptr<ChatReportSendReportUseCases> send,
                       std::shared_ptr<ChatReportNavigationUseCase> navigation)
        : sendChannelReportUseCase(std::move(send)), chatReportNavigationUseCase(std::move(navigation)) {}
    // The pair is fixed at construction, but the objects behind the pointers stay mutable, which
    // the navigation's non-const execute needs.
    const std::shared_ptr<ChatReportSendReportUseCases> sendChannelReportUseCase;
    const std::shared_ptr<ChatReportNavigationUseCase> chatReportNavigationUseCase;
};

} // namespace drovo
