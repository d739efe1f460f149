/*
 * Turns the app's markup into plain text or HTML in a single pass. Translate cuts the markup into
 * tags and the text between them, and its two callbacks decide what each piece becomes. Tags are
 * not checked for pairing, and a tag the pattern does not know stays part of the text.
 */
#include "engine/view/RichText.h"

#include <QColor>
#include <QRegularExpression>

namespace {

struct Tag {
    QString name;
    QString value;
    bool closes = false;
};

/// Joins what `onText` and `onTag` make of the pieces of the markup.
template <class OnText, class OnTag>
QString Translate(const QString& markup, OnText onText, OnTag onTag) {
    static const QRegularExpression tagPattern(R"re(<(/?)(color|size|font|sprite|br|link|b|i|u)(?:="?([^<>"]*)"?)?>)re",
                                               QRegularExpression::CaseInsensitiveOption);
    // Entities are decoded only after the tags are cut out, so an escaped tag stays text. The
    // ampersand comes last: "&amp;lt;" must become "&lt;", and the other order would decode it
    // twice, to "<".
    const auto textBetween = [&](qsizetype from, qsizetype to) {
        return onText(markup.mid(from, to - from).replace("&lt;", "<").replace("&amp;", "&"));
    };

    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : tagPattern.globalMatch(markup)) {
        result += textBetween(position, match.capturedStart());
        result += onTag(Tag{match.captured(2).toLower(), match.captured(3), match.capturedLength(1) > 0});
        position = match.capturedEnd();
    }
    return result + textBetween(position, markup.size());
}

// Gives an empty string for a bad colour or size; the span still opens, so its closing tag has a
// partner. A size of 80% at 50 pixels gives 40px.
QString Style(const Tag& tag, int pixelSize) {
    if (tag.name == "color") {
        const QColor color(tag.value);
        return color.isValid() ? "color:" + color.name() : QString();
    }
    if (tag.name == "font")
        return QStringLiteral("font-family:'%1'").arg(tag.value.toHtmlEscaped().remove('\''));
    const double size =
        tag.value.endsWith('%') ? tag.value.chopped(1).toDouble() * pixelSize / 100 : tag.value.toDouble();
    return size >= 1 && size < 1000 ? QStringLiteral("font-size:%1px").arg(qRound(size)) : QString();
}

QString Html(const Tag& tag, int pixelSize, const QStringList& sprites) {
    if (tag.name == "br")
        return "<br>";
    if (tag.name == "sprite") {
        // A number outside the list yields no picture, while a value that is not a number reads as
        // 0 and picks the first.
        const QString source = tag.closes ? QString() : sprites.value(tag.value.toInt());
        return source.isEmpty() ? source
                                : QStringLiteral(R"(<img src="%1" width="%2" height="%2" align="middle">)")
                                      .arg(source, QString::number(pixelSize));
    }
    if (tag.name == "link")
        return tag.closes ? "</a>" : QStringLiteral(R"(<a href="%1">)").arg(tag.value.toHtmlEscaped());
    if (tag.name.size() == 1)
        return (tag.closes ? "</" : "<") + tag.name + '>';
    return tag.closes ? "</span>" : QStringLiteral(R"(<span style="%1">)").arg(Style(tag, pixelSize));
}

} // namespace

QString RichText::Literal(QString text) {
    // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again.
    return text.replace('&', "&amp;").replace('<', "&lt;");
}

QString RichText::ToPlain(const QString& markup) {
    return Translate(
        markup, [](const QString& text) { return text; },
        [](const Tag& tag) { return QString(tag.name == "br" ? "\n" : ""); });
}

QString RichText::ToHtml(const QString& markup, int pixelSize, const QStringList& sprites) {
    return Translate(
        markup, [](const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); },
        [&](const Tag& tag) { return Html(tag, pixelSize, sprites); });
}
