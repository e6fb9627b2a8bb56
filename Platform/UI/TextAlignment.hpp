#pragma once
// How lines of text sit and break, for labels, fields and paragraph styles.
namespace ui {

enum class TextAlignment { natural, left, center, right, justified };
enum class LineBreakMode { byWordWrapping, byCharWrapping, byClipping, byTruncatingHead, byTruncatingTail, byTruncatingMiddle };

} // namespace ui
