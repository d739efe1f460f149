/*
 * Parses the bundled JSON once, on first use, then looks up games by enum name; a missing file or
 * entry yields an empty map.
 */
#include "board/boards/BoardTable.h"

#include "platform/storage/Files.h"

#include <QJsonDocument>

QVariantMap BoardTable::Of(EGameName game) {
    static const QVariantMap table =
        QJsonDocument::fromJson(Files::Read(":/assets/boards.json").value_or(QByteArray())).toVariant().toMap();
    return table.value(EnumName(game)).toMap();
}
