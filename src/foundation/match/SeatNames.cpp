/*
 * Looks up default seat names in the current language, with the English key as the fallback. The
 * number is filled in after the lookup, so a translation can put %1 wherever its grammar needs it.
 */
#include "foundation/match/SeatNames.h"

#include "foundation/localisation/LocalizationManager.h"

QString SeatNames::Player(int number) {
    return LocalizationManager::GetCurrentLanguageText("Player %1").arg(number);
}

QString SeatNames::Computer(int number) {
    return LocalizationManager::GetCurrentLanguageText("Computer %1").arg(number);
}

QString SeatNames::Player() {
    return LocalizationManager::GetCurrentLanguageText("Player");
}

QString SeatNames::Computer() {
    return LocalizationManager::GetCurrentLanguageText("Computer");
}

QString SeatNames::Bot() {
    return LocalizationManager::GetCurrentLanguageText("Bot");
}
