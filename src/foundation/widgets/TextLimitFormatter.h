#pragma once

#include <QString>

/// Shortens a name to five characters and an ellipsis.
class TextLimitFormatter {
public:
    static constexpr int TextLimit = 5;
    static inline const QString endSuffix = "...";

    static QString FormatThisText(const QString& originalText) {
        return originalText.size() <= TextLimit ? originalText : originalText.left(TextLimit) + endSuffix;
    }
};
