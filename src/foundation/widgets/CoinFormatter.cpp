/*
 * Scales an amount by its size, writes it as plain decimal text and cuts that text after a few
 * decimals.
 */
#include "foundation/widgets/CoinFormatter.h"

#include <charconv>

namespace {
QString ShortestText(float number) {
    // Room for any finite float in fixed notation, so the conversion's error code is not checked.
    char text[64];
    const char* end = std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}
} // namespace

QString CoinFormatter::FormatNumberToMillion(float num) {
    // Billions start at 1e11, so 5e9 still reads "5000M".
    if (num >= 1e11f)
        return FormatNumberHelper(ShortestText(num / 1e9f), "B", 2);
    if (num >= 1e6f)
        return FormatNumberHelper(ShortestText(num / 1e6f), "M", 2);
    if (num >= 1e4f)
        return FormatNumberHelper(ShortestText(num / 1000), "k", num >= 1e5f ? 3 : 2);
    return ShortestText(num);
}

QString CoinFormatter::FormatNumberHelper(const QString& numToString, const QString& mile, int floatPoints) {
    const qsizetype point = numToString.indexOf('.');
    // 12345 arrives as "12.345": the point is at index 2, so 5 characters stay, giving "12.34k".
    // Short fractions are not padded.
    return (point < 0 ? numToString : numToString.left(point + 1 + floatPoints)) + mile;
}
