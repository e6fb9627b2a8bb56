#pragma once
// The base of collection cells whose content is the layout file named after
// their class, registered and dequeued under the class name. Made from that
// layout it loads nothing; made in code, a subclass loads it in its own
// constructor (loadXIBContent(*this)), as for BaseXIBTableCell.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT BaseXIBCollectionCell : public ui::CollectionViewCell {
public:
    explicit BaseXIBCollectionCell(ui::Rect frame = {}) : ui::CollectionViewCell(frame) {}
    explicit BaseXIBCollectionCell(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
};

} // namespace drovo
