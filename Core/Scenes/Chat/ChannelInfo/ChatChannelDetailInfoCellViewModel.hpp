/*
 * Holds the plain values one table row shows, built from either a channel member or a shared
 * league channel, so a single cell type can draw both lists.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT ChatChannelDetailInfoCellViewModel {
    std::string title;
    std::optional<std::string> iconURL;
    bool isSuperAdmin = false;
    bool isAdmin = false;
    // The controller passes only this to didSelectItem on a tap, so it has to be enough to find
    // the row's source.
    std::string id;
    bool isImageHidden = true;
    std::string firstLetterOfTheTitle;
    ui::Color iconBackgroundColor = ui::Color::clear();

    ChatChannelDetailInfoCellViewModel() = default;
    explicit ChatChannelDetailInfoCellViewModel(const ChatChannelDetailInfoChannelMember& member);
    explicit ChatChannelDetailInfoCellViewModel(const ChatChannelDetailInfoSharedChannel& channel);
    bool operator==(const ChatChannelDetailInfoCellViewModel&) const = default;
};

} // namespace drovo
