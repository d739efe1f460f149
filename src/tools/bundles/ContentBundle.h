#pragma once

// A bundle is plain data, drawn by the app's own items. Nothing in it is ever run.

#include "platform/json/Json.h"

#include <vector>

namespace Downloader::BundleDownloader::Scripts {

/// A "picture" or a "text", in a box measured from the template's top left.
struct BundleElement {
    QString type;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// The picture's file, in base64.
    QString data;
    QString text;
    int size = 40;
    QString color;
    JSON_RECORD(type, x, y, width, height, data, text, size, color)
};

/// A named card of pictures and texts.
struct BundleTemplate {
    QString name;
    float width = 0;
    float height = 0;
    QString background;
    std::vector<BundleElement> elements;
    JSON_RECORD(name, width, height, background, elements)
};

using TemplatePtr = std::shared_ptr<const BundleTemplate>;

/// A bundle whose templates have not been read yet.
struct ContentBundle {
    std::vector<Json::Raw> templates;
    std::vector<QString> scenes;
    JSON_RECORD(templates, scenes)
};

} // namespace Downloader::BundleDownloader::Scripts
