#pragma once
// The chat screens' access to the user's channels: the current list, the
// start of its loading, a channel by identifier and the current chat user's
// picture and nickname.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT ChatChannelsRepository {
public:
    // The profile picture URL (none without one) and the nickname.
    using UserInformation = std::pair<std::optional<std::string>, std::string>;
    using UserInformationCompletion = std::function<void(const fnd::Result<UserInformation>& result)>;

    virtual ~ChatChannelsRepository();
    // Filtered and sorted; starts empty.
    virtual rx::BehaviorRelay<std::vector<ChatChannel>> channels() const = 0;
    // Starts a loading run and returns at once; its failure is dropped.
    virtual void loadChannels() = 0;
    // The first channel of that identifier, none when there is none; the
    // completion may run on any thread.
    virtual void retrieveChannel(const std::string& byId, std::function<void(ChatChannelInterfacePtr channel)> completion) = 0;
    // Answers before returning, on the caller's thread.
    virtual void retrieveCurrentUserInformation(const UserInformationCompletion& completion) = 0;
};

} // namespace drovo
