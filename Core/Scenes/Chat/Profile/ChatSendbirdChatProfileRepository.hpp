#pragma once
// The chat profile on the chat service: the picture re-encoded as JPEG to fit
// 5 MB (qualities 1.0 down by 0.1), the nickname and picture update, then the
// metadata "isProfileComplete" = "true" with 25 seconds to answer.
#include <memory>
#include <optional>

#include "Core/Scenes/Chat/Profile/ChatProfileRepository.hpp"

namespace drovo {

class CORE_EXPORT ChatSendbirdChatProfileRepository : public ChatProfileRepository,
                                                      public std::enable_shared_from_this<ChatSendbirdChatProfileRepository> {
public:
    static constexpr double profileTimeOut = 25;

    void sendUpdates(const std::optional<fnd::Data>& imageData, const std::string& nickname, Completion completion) override;
    void markProfileComplete(Completion completion);

    // The first JPEG encoding at most maxSizeInMB × 1,048,576 bytes; none when
    // the bytes are no image or no quality fits.
    static std::optional<fnd::Data> compressImage(const fnd::Data& data, double maxSizeInMB);
};

} // namespace drovo
