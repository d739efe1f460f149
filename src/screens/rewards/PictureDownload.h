#pragma once

#include "services/pictures/ImageHandler.h"

#include <QtQml/qqmlregistration.h>

/// Downloads the picture at `url`. Its `source` is empty until it has arrived, and stays so after a failure.
class PictureDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url WRITE SetUrl)
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY sourceChanged)
public:
    void SetUrl(const QString& url) {
        _url = url;
        const auto show = [this, url](const QUrl& picture) {
            if (url == _url && std::exchange(_source, picture) != picture)
                emit sourceChanged();
        };
        show({});
        if (!url.isEmpty())
            KelvoPlugins::ImageHandler::GetInstance()->DownloadImageFromURL(url, {this, show});
    }

signals:
    void sourceChanged();

private:
    QString _url;
    QUrl _source;
};
