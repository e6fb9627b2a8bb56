#pragma once
// One row of the channel list: name, image or initial on the placeholder
// colour, the last message's date label and preview (sender for others'
// messages in league channels, an icon for images, audio and polls), unread
// count, muted mark, verified star and the delivery status of the user's
// own last message. Equal when every field is.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT ChatChannelsListCellViewModel {
    std::string title;
    std::optional<std::string> dateOfLastMessage;
    std::optional<fnd::URL> iconURL;
    std::int64_t numberOfUnreadMessages = 0;
    bool isMuteIconHidden = true;
    bool isStarIconHidden = true;
    ui::AttributedString lastMessage;
    std::string channelId;
    ui::Color iconBackgroundColor = ui::Color::clear();
    bool isImageHidden = true;
    std::string firstLetterOfTheTitle;
    bool isLastMessageFromUser = false;
    std::optional<ChatMessageStatus> lastMessageStatus;

    ChatChannelsListCellViewModel() = default;
    explicit ChatChannelsListCellViewModel(const ChatChannel& channel);
    bool operator==(const ChatChannelsListCellViewModel& other) const;

    // "HH:mm" today; in this week (Monday first) "ieri" for yesterday and the
    // weekday ("Mon") before; "dd/MM/yy" otherwise. In the device's zone.
    static std::string dateLabel(fnd::Date date, fnd::Date now);
};

} // namespace drovo
