#include "engine/EngineApplication.h"

#include <QDir>
#include <QFontDatabase>
#include <QQuickWindow>
#include <QResource>
#include <QSurfaceFormat>
#include <QThreadPool>

namespace {

bool HasGpu() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

void ChooseRenderer() {
    // The threaded loop would bring its own animation clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

    // Emulated OpenGL costs many times what the software renderer does.
    if (!HasGpu() && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // The software renderer's painter splits each tall fill among the threads of the shared pool and waits for them.
    // Our fills are small, and waking a crowd of threads for each costs more than the fill: one helper thread does them
    // for a third less of the processor.
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software || qgetenv("QT_QUICK_BACKEND") == "software")
        QThreadPool::globalInstance()->setMaxThreadCount(1);

    QSurfaceFormat format;
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
}

/// Registers the fonts compiled into the program. An uncompressed one is handed over where it lies in the program's
/// image, which the system pages in as glyphs are read; reading it as a file would copy it whole onto the heap.
void AddFonts() {
    for (const QFileInfo& font : QDir(":/assets/fonts").entryInfoList()) {
        const QResource resource(font.filePath());
        if (resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
        else
            QFontDatabase::addApplicationFont(font.filePath());
    }
}

} // namespace

EngineApplication::EngineApplication(int& argc, char** argv)
    : QGuiApplication((Log::CaptureQtMessages(), argc), argv) { // Qt's constructor may log already.
    ChooseRenderer();
    AddFonts();
}

void EngineApplication::UseNoDevices() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    qputenv("ALSOFT_DRIVERS", "null");
    qunsetenv("DISPLAY");
}

bool EngineApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QGuiApplication::notify(receiver, event); });
    return handled;
}
