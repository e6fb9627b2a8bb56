#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

struct MarketsListItem;

struct CORE_EXPORT MarketsListCellViewModel {
    std::string title;
    // The kind's description: first character upper case, the rest lower case.
    std::string type;
    std::string startDate;
    std::string endDate;
    ui::Color color;
    std::vector<ui::MenuAction> actions;
    bool showPauseBorder = false;
    std::string pauseTitle;
    std::string typeImage;
    bool moreButtonIsHidden = true;
    MarketsType marketType = MarketsType::standard;
    std::string id;
    std::string division;

    // Dates "dd/MM - HH:mm" on a tablet, "dd/MM/yyyy - HH:mm" otherwise, in
    // the device's zone; the administrator rights read now.
    MarketsListCellViewModel(const MarketsListItem& item, bool isCurrentList, std::vector<ui::MenuAction> actions,
                             ui::UserInterfaceIdiom idiom = currentIdiom());
    // The key window's idiom (a phone without one).
    static ui::UserInterfaceIdiom currentIdiom();
    // "ASTA smart" → "Asta smart" (by character, UTF-8 aware).
    static std::string capitalizedFirst(const std::string& text);
};

} // namespace drovo
