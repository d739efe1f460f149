#pragma once

#include <QFont>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqml.h>

class LanguageScript;

/// Turns a label's key into its text and font in the current language, and follows language changes.
///
/// A text may end in a size marker, "~40" for a size or "~150m" for a percentage, and may hold slots, "{{name}}",
/// that are filled from `dynamicValues`; the line breaks after each.
class LocText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key NOTIFY inputChanged)
    /// The key of a label whose `key` is blank at the start.
    Q_PROPERTY(QString defaultText MEMBER DefaultText)
    Q_PROPERTY(QVariantMap dynamicValues MEMBER dynamicValues NOTIFY inputChanged)
    Q_PROPERTY(int defaultFontSize MEMBER DefaultFontSize NOTIFY inputChanged)
    Q_PROPERTY(bool bold MEMBER _bold NOTIFY inputChanged)
    Q_PROPERTY(QString currentText MEMBER currentText NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY fontChanged)
    /// The index of the language that was applied last.
    Q_PROPERTY(int language MEMBER _language NOTIFY languageChanged)
public:
    /// Applies a language; null means the current one.
    void ChangeLanguae(const LanguageScript* singleLanguage = nullptr);
    Q_INVOKABLE void SetLocalizedText(const QString& newKey);
    /// Shows a text that is no key, applying only its size marker.
    void SetLiteralText(const QString& text);
    void SetTextWithDefaultSettings(const QString& text);
    void SetTextWithCurrentLanguage(const QString& text);
    /// Goes back to the key and text that the label started with.
    void Reset();

    /// `LocalizationManager::GetCurrentLanguageText`, for QML.
    Q_INVOKABLE static QString Lookup(const QString& key);
    /// `LocalizationManager::IsolateName`, for QML.
    Q_INVOKABLE static QString Isolated(const QString& name);

signals:
    void inputChanged();
    void textChanged();
    void fontChanged();
    void languageChanged();

protected:
    void classBegin() override {}
    void componentComplete() override;

private:
    /// Notes the key that the label started with; a blank key becomes its default text.
    void SetDefaultValues();
    /// Fills the text's slots from `dynamicValues`.
    void SetTextDynamically(QString& text) const;
    /// The family that the language draws this label in.
    static QString SetFont(const LanguageScript& language);
    void FollowLanguage();
    void Show(const QString& text, const QString& family, int size);
    int TakeSizeMarker(QString& text, int unmarkedSize) const;

    QString key;
    QString currentText;
    QString DefaultText;
    QString DefaultKey;
    QVariantMap dynamicValues;
    int DefaultFontSize = 40;
    bool _bold = false;
    QFont _font;
    int _language = -1;
};
