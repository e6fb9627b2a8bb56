#pragma once
// Sends the chat profile: the nickname, the picture bytes when there are
// any, then marks the profile complete in the user's metadata. The
// completion runs once, on the main queue.
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

class CORE_EXPORT ChatProfileRepository {
public:
    using Completion = std::function<void(const std::optional<fnd::Error>& error)>;
    virtual ~ChatProfileRepository();
    virtual void sendUpdates(const std::optional<fnd::Data>& imageData, const std::string& nickname, Completion completion) = 0;
};

} // namespace drovo
