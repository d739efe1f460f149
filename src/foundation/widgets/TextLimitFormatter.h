#pragma once

#include <QString>
#include <QTextBoundaryFinder>

/// Shortens a name to five characters and an ellipsis.
class TextLimitFormatter {
public:
    static constexpr int TextLimit = 5;
    static inline const QString endSuffix = "...";

    /// Counts characters as a reader sees them, so that an emoji, made of two or more code units, is neither cut in
    /// half, which would leave a box, nor counted twice.
    static QString FormatThisText(const QString& originalText) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, originalText);
        qsizetype end = 0;
        for (int count = 0; count < TextLimit && end >= 0; ++count)
            end = characters.toNextBoundary();
        if (end < 0 || characters.toNextBoundary() < 0)
            return originalText;
        return originalText.left(end) + endSuffix;
    }
};
