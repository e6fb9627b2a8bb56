#pragma once
// Opening a one-to-one channel with another person on the chat service, and
// the connected chat user's identifier.
#include <functional>
#include <string>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

class CORE_EXPORT ChatCreateNewChatRepository {
public:
    using CreateCompletion = std::function<void(const fnd::Result<ChatChannelInterfacePtr>& result)>;
    using UserIdCompletion = std::function<void(const fnd::Result<std::string>& result)>;

    virtual ~ChatCreateNewChatRepository();
    // The completion runs once, on the chat client's queue.
    virtual void createGroup(const std::string& with, CreateCompletion completion) = 0;
    // Answers before returning.
    virtual void retrieveCurrentUserId(const UserIdCompletion& completion) = 0;
};

// On the chat client: a distinct, non-super "OneToOneGroup" channel named
// "GC_1TO1_<creator>_<other>" whose data is {"userIds":[creator, other]}.
// An error of the service wins over a channel that comes with it.
class CORE_EXPORT ChatSendbirdCreateNewChatRepository : public ChatCreateNewChatRepository {
public:
    void createGroup(const std::string& with, CreateCompletion completion) override;
    void retrieveCurrentUserId(const UserIdCompletion& completion) override;
};

} // namespace drovo
