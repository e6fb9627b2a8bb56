/*
 * Turns a chat channel into the ready-to-show values of one list row, so the cell need not decide
 * about dates or message kinds. The constructor takes preview, date and status from the last entry
 * of the unread messages, and the rest from the channel itself. Dates are compared as whole local
 * day numbers, which makes today, yesterday and same week plain integer tests.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListCellViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// Days since 1970-01-01 of a "yyyy-MM-dd" local day.
long chatCellDayNumber(fnd::Date date, const fnd::TimeZone& zone) {
    // The fixed pattern puts year, month and day at offsets 0, 5 and 8. Formatting in the zone
    // makes the day change at local midnight.
    const auto key = dateString(date, "yyyy-MM-dd", zone);
    int y = std::stoi(key.substr(0, 4));
    const unsigned m = static_cast<unsigned>(std::stoi(key.substr(5, 2))), d = static_cast<unsigned>(std::stoi(key.substr(8, 2)));
    // The year is made to start in March, so a leap day falls at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, era 4, yoe 369 and doy 306, so doe is 135080; 584388 +
    // 135080 - 719468 gives 0.
    return static_cast<long>(era) * 146097 + static_cast<long>(doe) - 719468;
}

// The Monday of a day's week (1970-01-01 was a Thursday).
long chatCellWeekStart(long day) { return day - ((day % 7 + 7 + 3) % 7); }

ui::Font chatCellRegular(double size) {
    return ui::Font::named("Lato-Regular", size).value_or(ui::Font::system(size, ui::FontWeight::black));
}

ui::TextAttributes chatCellGrey() {
    ui::TextAttributes a;
    a.font = chatCellRegular(14);
    a.foregroundColor = ui::Color::grey(1.0 / 3.0);
    return a;
}

ui::AttributedString chatCellIcon(const char* name) {
    ui::TextAttachment attachment;
    attachment.image = ui::Image::named(name);
    if (attachment.image) attachment.bounds = ui::Rect{0, 0, attachment.image->size().width, attachment.image->size().height};
    return ui::AttributedString::withAttachment(std::move(attachment));
}

ui::AttributedString chatCellPreview(const ChatMessage& message, ChatChannelType channelType) {
    ui::AttributedString out;
    // In a league the author's name goes before another person's message; the user's own messages
    // and other channel types go without.
    if (!message.isFromUser && channelType == ChatChannelType::league)
        out.append(ui::AttributedString(message.authorName + ": ", chatCellGrey()));
    if (const auto* text = std::get_if<ChatTextMessage>(&message.model)) {
        out.append(makeChatAttributedText(text->text));
    } else if (std::holds_alternative<ChatImageMessage>(message.model)) {
        out.append(chatCellIcon("ic-image_message"));
        out.append(ui::AttributedString(" " + localizedString("chat_channels_list.lastMessageIsImage.title"), chatCellGrey()));
    } else if (std::holds_alternative<ChatAudioMessage>(message.model)) {
        out.append(chatCellIcon("ic-audio_message"));
        out.append(ui::AttributedString(" " + localizedString("chat_channels_list.lastMessageIsAudio.title"), chatCellGrey()));
    } else if (std::holds_alternative<ChatPollMessage>(message.model)) {
        out.append(chatCellIcon("ic-poll_message"));
        out.append(ui::AttributedString(" " + localizedString("chat_channels_list.lastMessageIsPoll.title"), chatCellGrey()));
    } else {
        out.append(ui::AttributedString("Messaggio non riconosciuto"));
    }
    return out;
}

} // namespace

// On a Wednesday, a message of the same day shows its time, Tuesday's shows "ieri", Monday's the
// short weekday, and that of the Sunday before a full date, as it lies in another week.
std::string ChatChannelsListCellViewModel::dateLabel(fnd::Date date, fnd::Date now) {
    const auto zone = fnd::TimeZone::current();
    const long day = chatCellDayNumber(date, zone), today = chatCellDayNumber(now, zone);
    if (day == today) return dateString(date, "HH:mm", zone);
    if (chatCellWeekStart(day) == chatCellWeekStart(today)) return day == today - 1 ? "ieri" : dateString(date, "EEE", zone);
    return dateString(date, "dd/MM/yy", zone);
}

ChatChannelsListCellViewModel::ChatChannelsListCellViewModel(const ChatChannel& channel) : title(channel.name) {
    // back() needs a non-empty list; without messages, preview, date and status keep their
    // defaults.
    if (!channel.unreadMessages.empty()) {
        const auto& last = channel.unreadMessages.back();
        // A message whose time the chat service did not tell has no date to show, as no message has.
        if (last.date.timeIntervalSince1970() > 0) dateOfLastMessage = dateLabel(last.date, fnd::Date::now());
        lastMessage = chatCellPreview(last, channel.channelType);
        isLastMessageFromUser = last.isFromUser;
        lastMessageStatus = last.messageStatus;
    }
    iconURL = channel.imageUrl;
    numberOfUnreadMessages = channel.unreadCount;
    isMuteIconHidden = !channel.isMuted;
    isStarIconHidden = channel.channelType != ChatChannelType::verified;
    channelId = channel.id;
    iconBackgroundColor =
        channel.channelType == ChatChannelType::verified ? ui::Color::clear() : chatPlaceholderColor(channel.id);
    // An empty URL string counts as no picture, just as a missing URL does.
    isImageHidden = !iconURL || iconURL->absoluteString().empty();
    firstLetterOfTheTitle = fnd::uppercased(fnd::firstCharacter(channel.name));
}

// Compares each value the constructor sets. A field added to the row belongs here too, or rows
// that differ only in it count as equal.
bool ChatChannelsListCellViewModel::operator==(const ChatChannelsListCellViewModel& o) const {
    // Presence is compared first, so both URLs are set whenever the strings are read.
    auto sameURL = [](const std::optional<fnd::URL>& a, const std::optional<fnd::URL>& b) {
        return a.has_value() == b.has_value() && (!a || a->absoluteString() == b->absoluteString());
    };
    return title == o.title && dateOfLastMessage == o.dateOfLastMessage && sameURL(iconURL, o.iconURL) &&
           numberOfUnreadMessages == o.numberOfUnreadMessages && isMuteIconHidden == o.isMuteIconHidden &&
           isStarIconHidden == o.isStarIconHidden && lastMessage == o.lastMessage && channelId == o.channelId &&
           iconBackgroundColor == o.iconBackgroundColor && isImageHidden == o.isImageHidden &&
           firstLetterOfTheTitle == o.firstLetterOfTheTitle && isLastMessageFromUser == o.isLastMessageFromUser &&
           lastMessageStatus == o.lastMessageStatus;
}

} // namespace drovo
