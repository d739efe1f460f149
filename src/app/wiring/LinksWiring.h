#pragma once

#include <QObject>

/// Opens the link of the command line, if any, and those that are handed over for as long as `owner` lives.
void WireLinks(QObject& owner, const QString& launchLink);
