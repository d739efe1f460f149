#pragma once

#include <QVector3D>

#include <cstdint>
#include <initializer_list>

/// The one source of chance. With the same seed it repeats exactly.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// Uniform in [0, 1).
    static float Value();
    /// Uniform in [min, max); `min` when the range is empty.
    static int Range(int min, int max);
    /// Uniform between `min` and `max`.
    static float Range(float min, float max);
    /// A direction, uniform over the sphere.
    static QVector3D OnUnitSphere();

    /// Dictates the next draws, each as the fraction in [0, 1) that `Value` would give. For tests.
    static void Script(std::initializer_list<float> draws);
};
