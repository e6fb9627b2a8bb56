/*
 * Pairs a toast's text with its type, success unless set otherwise.
 */
#pragma once
#include <string>

#include "Core/View/Components/ToastView.hpp"

namespace drovo {

struct MarketsPlayQuotationCartToast {
    ToastView::ToastType type = ToastView::ToastType::marketsSuccess;
    std::string text;
};

} // namespace drovo
