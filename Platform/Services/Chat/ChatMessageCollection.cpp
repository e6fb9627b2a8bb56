/*
 * Gives the abstract message collection interfaces their virtual destructors out of line.
 */
#include "Platform/Services/Chat/ChatMessageCollection.hpp"

namespace services {

ChatMessageCollectionDelegate::~ChatMessageCollectionDelegate() = default;
ChatMessageCollection::~ChatMessageCollection() = default;

} // namespace services
