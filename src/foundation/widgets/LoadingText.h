#pragma once

#include "foundation/widgets/TextWidget.h"

/// "Loading", or another text, with cycling dots. It runs in real time.
class LoadingText : public TextWidget {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for "Loading" in the current language.
    Q_PROPERTY(QString loadingString MEMBER _loadingString)
    Q_PROPERTY(int dotCount MEMBER _loadingDotCount)
public:
    Q_INVOKABLE void SetLoadingText(const QString& loadingText, int dotCount, bool mustShowLoadingText);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadTextIfNotStarted();
    Routine CycleDots();
    void ShowDots(int count);

    QString _loadingString;
    int _loadingDotCount = 0;
    RoutineHandle _dots;
    bool _textSetFromCode = false;
};
