#pragma once
// One played matchday: its winners with their winnings, then the user's
// coupon match by match, with a notice while the matchday waits for its
// calculation. A page of the home screen and of the archive screen; made from
// its layout file "BetArchivePage" or in code (then it loads that layout).
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBCarouselPage.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class BetDay;
class RLM_Calendario_Incontri_Incontri;

class CORE_EXPORT BetArchivePage : public BaseXIBCarouselPage {
public:
    static constexpr const char* typeName = "BetArchivePage";
    explicit BetArchivePage(ui::Rect frame = {});
    explicit BetArchivePage(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> statusView;
    std::weak_ptr<ui::Label> statusLabel;

    // None before the first configuration.
    std::shared_ptr<BetDay> model;
    // The coupon's matches: the day's calendar matches without team -1, ascending id.
    std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> matchs;

    // The day, the notice shown when asked, and the table scrolled to the
    // offset with that much room below.
    void configure(const std::shared_ptr<BetDay>& day, bool showsPendingStatus, double bottomOffset);

    void awakeFromNib() override;

    static void registerLayout();

private:
    void prepareParts();
    void connectTable();
    // The table's rows and headers.
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
