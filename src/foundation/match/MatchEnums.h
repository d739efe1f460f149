#pragma once

// The numbers are stored and sent, and the names appear in preference keys. A namespace apiece lets QML write
// `EGameName.Ludo`; a Q_PROPERTY must spell its type with that namespace, as in `GameNames::EGameName`.

#include <QMetaEnum>
#include <QtQml/qqmlregistration.h>

namespace GameNames {
Q_NAMESPACE
QML_NAMED_ELEMENT(EGameName)
/// Each value is the index of the scene that plays the game.
enum class EGameName { SnakeClassic = 3, Ludo = 4, SnakeAdventure = 5 };
Q_ENUM_NS(EGameName)
} // namespace GameNames

namespace GameModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(EGameMode)
enum class EGameMode { Online = 1, Local = 2, Cpu = 3 };
Q_ENUM_NS(EGameMode)
} // namespace GameModes

namespace PlayerTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(EPlayerType)
enum class EPlayerType { Human, Bot, Empty };
Q_ENUM_NS(EPlayerType)
} // namespace PlayerTypes

namespace PlayerColors {
Q_NAMESPACE
QML_NAMED_ELEMENT(EPlayerColor)
enum class EPlayerColor { Unselected = -1, Red, Green, Yellow, Blue };
Q_ENUM_NS(EPlayerColor)
} // namespace PlayerColors

using GameModes::EGameMode;
using GameNames::EGameName;
using PlayerColors::EPlayerColor;
using PlayerTypes::EPlayerType;

/// Whether a number from outside is one of the enumerators.
template <class Enum>
bool IsDefined(Enum value) {
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)) != nullptr;
}

/// The name of an enumerator, or the number of a value that has none.
template <class Enum>
QString EnumName(Enum value) {
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}
