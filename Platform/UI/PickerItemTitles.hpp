#pragma once
// Binds a stream of titles to a picker of one component: each emission
// becomes its rows (the selection kept where it fits) and the titles it
// shows. The binding is the picker's data source and delegate while the
// subscription lives; the picker is held weakly.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "UIExport.hpp"

namespace ui {
class PickerView;
}

namespace ui::reactive {

UI_EXPORT rx::Disposable itemTitles(const rx::Observable<std::vector<std::string>>& titles,
                                    const std::shared_ptr<PickerView>& picker);

} // namespace ui::reactive
