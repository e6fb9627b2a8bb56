#pragma once
// A separator a collection layout uses as a decoration view; its look is in its layout file.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT ReusableSeparatorView : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
    // Its layout file, under its class name.
    static void registerLayout();
};

} // namespace drovo
