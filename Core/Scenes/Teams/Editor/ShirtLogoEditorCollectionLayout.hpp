#pragma once
// The editors' collection layout: square thumbnails filling the width with
// even gaps, seven colour swatches a row, or two wide sponsor tiles a row,
// after the kind of element the first section shows.
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoElementType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT ShirtLogoEditorCollectionLayout : public ui::CollectionViewFlowLayout {
public:
    enum class Section { defaultSection, colors, sponsor };

    // Invalidates the layout when the section changes.
    void setSection(ShirtLogoElementType type);
    Section section() const { return section_; }

    void prepare() override;
    // The sizes and spacings for a collection `width` points wide.
    void applyMetrics(double width);

private:
    Section section_ = Section::defaultSection;
};

} // namespace drovo
