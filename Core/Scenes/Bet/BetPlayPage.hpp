#pragma once
// The coupon of the current matchday, the second page of the game's home
// screen: the matches of the current competition's calendar day for the
// current Serie A matchday (matches against team -1 left out, ascending id),
// one sign each, saved with the save button. A status bar tells whether the
// coupon is not played, editable or waiting for the calculation; before the
// competition starts or after it ends a message replaces the matches and
// there is nothing to save. Made only from its layout file "BetPlayPage",
// which reads what it shows from the database once.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Bet/BetAssignCell.hpp"
#include "Core/Scenes/Bet/BetCase.hpp"
#include "Core/ViewControllers/Base/BaseXIBCarouselPage.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class BetDay;
class RLM_Calendario_Incontri_Incontri;

class CORE_EXPORT BetPlayPage : public BaseXIBCarouselPage, public BetAssignCellDelegate {
public:
    static constexpr const char* typeName = "BetPlayPage";
    static constexpr const char* savedText = "Schedina salvata con successo";
    static constexpr const char* endedText = "La competizione è terminata";
    static constexpr const char* notStartedText =
        "La lumbretta sarà disponibile a partire dalla prima giornata di questa competizione";

    // What the layout builder makes: the messages, matches and empty signs from the database.
    explicit BetPlayPage(ui::FromNib nib, ui::Rect frame = {});
    ~BetPlayPage() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> statusView;
    std::weak_ptr<ui::Label> statusLabel;
    std::weak_ptr<ui::TableView> tableView;
    // The area of the save button.
    std::weak_ptr<ui::View> playView;
    std::weak_ptr<ui::Button> saveButton;

    // Messages that replace the matches; empty when the coupon can be played.
    std::vector<std::string> alerts;
    std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> dataModel;
    // One sign per match of `dataModel`.
    std::vector<BetCase> currentColumn;

    // The user's coupon of the current league matchday, or none: the status,
    // and the saved signs (a missing sign reads as none, extra ones are left out).
    void configure(const std::shared_ptr<BetDay>& day);
    void setEditableStatus();
    void saveButtonPressed();
    // Sends the complete column; nothing while a save runs, with an unfilled
    // sign, without matches, calendar day or competition.
    void saveBet();
    bool isSaving() const { return saving_; }

    void awakeFromNib() override;

    void betAssignCell(BetAssignCell& cell, BetCase sign) override;

    static void registerLayout();

private:
    void setWaitingStatus(const std::string& key);
    // The alerts, or the matches with their signs, into the table's rows; a
    // reload when asked (a tapped sign is on its cell already).
    void showRows(bool reload);
    bool saving_ = false;
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
