#pragma once

#include <QString>

#include <array>

/// Writes identifiers in groups of 8-4-4-4-12.
class SimpleUUIDProvider {
public:
    static constexpr int digitCount = 32;
    /// A dash follows the character at each of these.
    static constexpr std::array DashPositions{7, 11, 15, 19};

    static QString GetDashedUUID(QString originalUUID) {
        for (auto position = DashPositions.rbegin(); position != DashPositions.rend(); ++position) {
            if (*position < originalUUID.size())
                originalUUID.insert(*position + 1, '-');
        }
        return originalUUID;
    }
};
