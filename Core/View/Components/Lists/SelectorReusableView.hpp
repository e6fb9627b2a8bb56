#pragma once
// A small bar a collection layout attaches to a section (boundary item of kind "SelectorReusableView"); its look is in its layout file.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT SelectorReusableView : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
    // Its layout file, under its class name.
    static void registerLayout();
};

} // namespace drovo
