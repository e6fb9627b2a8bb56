#pragma once
// Reporting the other person of a one-to-one channel to the chat service.
#include <functional>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Core/Scenes/Chat/Report/ChatReportCase.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

class CORE_EXPORT ChatReportRepository {
public:
    using Completion = std::function<void(const std::optional<fnd::Error>& error)>;
    virtual ~ChatReportRepository();
    // None on success; once, on the chat client's queue.
    virtual void sendReport(ChatReportCase reportCase, const std::string& description, Completion completion) = 0;
};

// The channel must be a group channel of exactly two members, one of them
// the current user: the other is reported with the case's number and the
// text as typed.
class CORE_EXPORT ChatSendbirdChatReportRepository : public ChatReportRepository {
public:
    explicit ChatSendbirdChatReportRepository(ChatChannelInterfacePtr channel) : channel(std::move(channel)) {}
    void sendReport(ChatReportCase reportCase, const std::string& description, Completion completion) override;
    services::ChatGroupChannelPtr groupChannel();

    const ChatChannelInterfacePtr channel;

private:
    std::optional<services::ChatGroupChannelPtr> groupChannel_;
};

} // namespace drovo
