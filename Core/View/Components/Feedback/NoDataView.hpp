#pragma once
// A fixed "no data" notice: its layout file, shown as it is.
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT NoDataView : public ui::View {
public:
    explicit NoDataView(ui::Rect frame = {});
    explicit NoDataView(ui::FromNib nib, ui::Rect frame = {});

    // Its layout file, under "NoDataView".
    static void registerLayout();
};

} // namespace drovo
