#pragma once
// A row of the notice board: the author badge, the title, the day and the
// menu button, which the delegate hears.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
class View;
} // namespace ui

namespace drovo {

struct Communication;
class CommunicationCell;

class CommunicationCellDelegate {
public:
    virtual ~CommunicationCellDelegate() = default;
    virtual void communicationCellDidTapMenu(CommunicationCell& cell) = 0;
};

class CORE_EXPORT CommunicationCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "CommunicationCell";
    CommunicationCell();
    ~CommunicationCell() override;
    std::string className() const override { return typeName; }

    virtual void configure(const Communication& communication);
    void menuButtonPressed();

    std::weak_ptr<ui::View> authorContainer;
    std::weak_ptr<ui::Label> authorLabel;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::Button> menuButton;
    // The list that shows the cell (it owns the table, so it outlives the row).
    CommunicationCellDelegate* delegate = nullptr;
};

} // namespace drovo
