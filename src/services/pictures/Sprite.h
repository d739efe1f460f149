#pragma once

#include <QUrl>

/// A picture that is ready to show: the `source` of a QML Picture or Image. Empty for no picture.
using Sprite = QUrl;
