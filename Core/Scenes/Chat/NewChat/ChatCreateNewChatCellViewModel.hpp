#pragma once
// One row of the new chat: the person's name, the shared league channels
// joined with ", ", the picture or the upper-cased initial on the person's
// placeholder colour.
#include <optional>
#include <string>

#include "Core/Scenes/Chat/NewChat/ChatPossibleChatRecipient.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT ChatCreateNewChatCellViewModel {
    std::string title;
    std::string description;
    std::optional<fnd::URL> imageURL;
    std::string userId;
    std::string firstLetterOfTheTitle;
    ui::Color backgroundIconColor = ui::Color::clear();

    ChatCreateNewChatCellViewModel() = default;
    explicit ChatCreateNewChatCellViewModel(const ChatPossibleChatRecipient& recipient);
    bool operator==(const ChatCreateNewChatCellViewModel& other) const;
};

} // namespace drovo
