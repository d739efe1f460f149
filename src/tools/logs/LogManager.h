#pragma once

#include "foundation/objects/Singleton.h"
#include "tools/logs/InfiniteScrollViewController.h"

namespace Logger::Scripts {

/// The state of the log console: what is open, the detail panel and the two switches.
class LogManager : public Singleton<LogManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Logger::Scripts::LogFinder* finder MEMBER _finder)
    Q_PROPERTY(Logger::Scripts::InfiniteScrollViewController* records READ Records CONSTANT)
    Q_PROPERTY(bool menuShown MEMBER _menuShown NOTIFY changed)
    Q_PROPERTY(bool detailShown MEMBER _detailShown NOTIFY changed)
    Q_PROPERTY(bool isDetailLogMax MEMBER _isDetailLogMax NOTIFY changed)
    Q_PROPERTY(bool readsLog READ ReadsLog NOTIFY changed)
    Q_PROPERTY(bool detectsMultiLevelUi MEMBER _detectsMultiLevelUi NOTIFY changed)
    /// The name of the highlighted type button.
    Q_PROPERTY(QString clickedButton MEMBER _previousClickedButton NOTIFY changed)
public:
    /// Hands over the records that have not been uploaded yet.
    static LogList GetAllLogs();

    InfiniteScrollViewController* Records() { return &_records; }
    bool ReadsLog() const;

    Q_INVOKABLE void ShowHideLogMenu();
    Q_INVOKABLE void ShowLogSearchMenu();
    Q_INVOKABLE void ChangeToggleLogReadUnread(bool on);
    Q_INVOKABLE void ChangeToggleDetectMultiLevelUi(bool on);
    void ChangeCLickedButtonProperties(const QString& button);

    /// A tap on a row: opens its detail, or closes the one that is open.
    Q_INVOKABLE void ShowDetailLog(int row);
    /// Toggles the detail panel and tells whether it is shown now.
    bool EnableDisableDetailLog();
    Q_INVOKABLE void DisableDetailLog();
    Q_INVOKABLE void ChangeDetailViewArea();
    void FullScreenDetailog();
    void QuarterScreenDetailLog();
    Q_INVOKABLE void CopyToClipBoard();

signals:
    void changed();

protected:
    void OnStart() override;

private:
    void Set(bool& state, bool value);

    QPointer<LogFinder> _finder;
    InfiniteScrollViewController _records;
    QString _previousClickedButton;
    bool _menuShown = false;
    bool _detailShown = false;
    bool _isDetailLogMax = false;
    bool _detectsMultiLevelUi = false;
};

} // namespace Logger::Scripts
