/*
 * Keeps one process-wide count of OutsideWork objects, raised on construction and lowered by the
 * first end().
 */
#include "Platform/Dispatch/OutsideWork.hpp"

namespace dispatch {

namespace outside_work_detail {
std::atomic<std::size_t> held{0};
} // namespace outside_work_detail

OutsideWork::OutsideWork() { outside_work_detail::held.fetch_add(1); }

OutsideWork::~OutsideWork() { end(); }

void OutsideWork::end() {
    // The exchange lets one caller alone lower the count.
    if (!ended_.exchange(true)) outside_work_detail::held.fetch_sub(1);
}

std::size_t OutsideWork::count() { return outside_work_detail::held.load(); }

} // namespace dispatch
