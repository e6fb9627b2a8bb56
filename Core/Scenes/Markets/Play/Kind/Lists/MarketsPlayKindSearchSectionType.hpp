/*
 * Tells a section of movements from a section of found teams.
 */
#pragma once

namespace drovo {

enum class MarketsPlayKindSearchSectionType { movements, teams };

} // namespace drovo
