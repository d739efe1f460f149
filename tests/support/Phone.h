#pragma once

#include "support/Printers.h"

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

/// How a phone is started.
struct PhoneOptions {
    QString server;
    int seed = 1;
    /// 0 for the virtual clock. Phones that play against a server's timers or each other need a true one.
    double speed = 0;
    QStringList arguments;
};

/// One look at a phone's screen.
struct ScreenContents {
    struct Item {
        QString name;
        QString text;
        QRect bounds;
        bool enabled = false;
        bool checked = false;
        /// Something in front, such as an alert, would take a press on its middle.
        bool covered = false;
    };

    int scene = -1;
    QList<Item> items; ///< Back to front.

    /// The frontmost item of that name, or null.
    const Item* Find(const QString& name) const;
    bool Has(const QString& name) const { return Find(name) != nullptr; }
    bool IsEnabled(const QString& name) const { return Has(name) && Find(name)->enabled; }
    /// Whether a person could tap the item now: it is shown, enabled and uncovered.
    bool CanTap(const QString& name) const { return IsEnabled(name) && !Find(name)->covered; }
    QString Text(const QString& name) const { return Has(name) ? Find(name)->text : QString(); }
};

/// The real app in a process of its own, with its own data folder, played through pexaro-drive.
/// A step that cannot be done throws, which ends the test; a QML warning or an unclean exit fails it.
/// Time limits are seconds of the virtual clock, or else true seconds.
class Phone {
public:
    static constexpr double patience = 30;

    explicit Phone(PhoneOptions options = {});
    ~Phone();

    /// Starts the app again on the same data folder, after `Quit` or `Kill`.
    void Start();
    void Quit();
    void Kill();
    void Restart();

    PhoneOptions& Options() { return _options; }
    QString DataFolder() const { return _dataFolder.path(); }

    ScreenContents Look();
    bool Has(const QString& name) { return Look().Has(name); }
    /// The text of an item, once it is there.
    QString Text(const QString& name);

    /// Taps a control once a person could: when it is shown, enabled, uncovered and at rest.
    void Tap(const QString& name, double seconds = patience);
    /// Taps where the item is now, whatever its state.
    void TapNow(const QString& name);
    /// For a control that may have gone since the last look, as on the real clock.
    bool TapIfThere(const QString& name);
    void Drag(QPoint from, QPoint to);
    /// Taps a text field and replaces what it holds.
    void Fill(const QString& field, const QString& text);
    void SetNetwork(bool on);
    void Shot(const QString& file);

    void Wait(double seconds);
    void Until(const QString& name, double seconds = patience);
    void UntilGone(const QString& name, double seconds = patience);
    /// Until the item could be tapped: shown, enabled, uncovered and at rest, as after a page has slid in.
    void UntilReady(const QString& name, double seconds = patience);
    void UntilText(const QString& name, const QString& text, double seconds = patience);
    void UntilScene(int index, double seconds = patience);
    void UntilTrue(const QString& what, const std::function<bool(const ScreenContents&)>& condition,
                   double seconds = patience);

    /// Any command of pexaro-drive.
    nlohmann::json Command(const QString& line);
    /// Any command, whose reply is returned also when it says that the command failed.
    nlohmann::json Try(const QString& line) { return Exchange(line); }
    /// Gives the app a command and kills it that many true milliseconds later, or once it answers.
    void KillDuring(const QString& line, int milliseconds);
    /// The exit code once the app has ended by itself, else nothing.
    std::optional<int> ExitCode();

private:
    nlohmann::json Exchange(const QString& line);
    double Limit(double seconds) const;
    [[noreturn]] void Fail(const QString& problem);

    PhoneOptions _options;
    QTemporaryDir _dataFolder;
    QProcess _process;
};
