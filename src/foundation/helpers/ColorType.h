#pragma once

#include <QMetaEnum>

namespace ColorTypes {
Q_NAMESPACE
/// The colour names of rich-text tags.
enum class ColorType { Aqua, Black, Blue, Brown, Cyan, Darkblue, Fuchsia, Green, Grey, Lightblue, Lime, Magenta, Maroon, Navy, Olive, Orange, Purple, Red, Silver, Teal, White, Yellow };
Q_ENUM_NS(ColorType)
} // namespace ColorTypes

using ColorTypes::ColorType;

inline QString ColorName(ColorType color) {
    return QMetaEnum::fromType<ColorType>().valueToKey(static_cast<int>(color));
}
