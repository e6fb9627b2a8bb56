/*
 * Turns the changes of a loading flag into show and hide calls on the shared overlay.
 */
#include "Core/View/Components/Feedback/BindLoading.hpp"

#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/Driver.hpp"

namespace drovo {

rx::Disposable bindLoading(const rx::Driver<bool>& loading) {
    // Repeats would upset the overlay's counting: true, true, false would leave the counter at 1
    // and the overlay on screen.
    return loading.distinctUntilChanged().drive([](const bool& on) {
        if (on) ActivityIndicatorView::shared()->show(false);
        else ActivityIndicatorView::shared()->hide();
    });
}

} // namespace drovo
