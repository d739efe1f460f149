/*
 * Every number comes from Value, which uses up scripted draws first and then turns to the
 * generator, so seeding or scripting governs integers, floats and directions alike.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <random>

namespace {

std::mt19937 generator{std::random_device{}()};
std::deque<float> scripted;

} // namespace

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
    scripted.clear();
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result stays just below 1.
    if (scripted.empty())
        return static_cast<float>(generator() >> 8) * 0x1p-24f; // The standard distributions differ between libraries.
    const float draw = scripted.front();
    scripted.pop_front();
    return draw;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const double span = static_cast<double>(max) - min;
    return std::min(static_cast<int>(min + std::floor(Value() * span)), max - 1);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

QVector3D Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z favours no latitude.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

void Random::Script(std::initializer_list<float> draws) {
    scripted.assign(draws);
}
