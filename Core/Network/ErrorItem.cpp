/*
 * Builds an error value from a decoded body; a present but empty text stays empty.
 */
#include "Core/Network/ErrorItem.hpp"

namespace drovo {

fnd::Error ErrorItem::error(long statusCode) const {
    return fnd::Error(errorDomain, statusCode,
                      {{"code", fnd::Value(code.value_or("0"))}, {"message", fnd::Value(message.value_or("No message"))}});
}

} // namespace drovo
