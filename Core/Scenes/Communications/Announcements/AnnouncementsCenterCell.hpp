#pragma once
// A row of the inbox: the kind's icon, the message, its time and the unread
// marker; an unread row has a light blue background.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

namespace drovo {

struct Announcement;

class CORE_EXPORT AnnouncementsCenterCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "AnnouncementsCenterCell";
    AnnouncementsCenterCell();
    ~AnnouncementsCenterCell() override;
    std::string className() const override { return typeName; }

    void configure(const Announcement& announcement);

    std::weak_ptr<ui::ImageView> announcementImage;
    std::weak_ptr<ui::Label> announcementLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::View> isReadView;
};

} // namespace drovo
