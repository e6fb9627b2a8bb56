/*
 * Derives a row's display values from a recipient once, at construction, so that the cell only has
 * to copy them. Equality compares all the fields, with the picture's URL taken by its text.
 */
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCellViewModel.hpp"

#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

ChatCreateNewChatCellViewModel::ChatCreateNewChatCellViewModel(const ChatPossibleChatRecipient& recipient)
    : title(recipient.name), imageURL(recipient.imageURL), userId(recipient.userId) {
    // The separator precedes every name but the first: "A" and "B" give "A, B", and no shared
    // channels leave the description empty.
    for (std::size_t i = 0; i < recipient.sharedChannel.size(); ++i) description += (i ? ", " : "") + recipient.sharedChannel[i];
    firstLetterOfTheTitle = fnd::uppercased(fnd::firstCharacter(recipient.name));
    backgroundIconColor = chatPlaceholderColor(recipient.userId);
}

bool ChatCreateNewChatCellViewModel::operator==(const ChatCreateNewChatCellViewModel& o) const {
    // Presence is compared first, so the URLs are dereferenced only when both exist.
    const bool sameURL = imageURL.has_value() == o.imageURL.has_value() &&
                         (!imageURL || imageURL->absoluteString() == o.imageURL->absoluteString());
    return title == o.title && description == o.description && sameURL && userId == o.userId &&
           firstLetterOfTheTitle == o.firstLetterOfTheTitle && backgroundIconColor == o.backgroundIconColor;
}

} // namespace drovo
