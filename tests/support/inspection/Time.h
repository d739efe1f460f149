#pragma once

#include <functional>

/// Lets `seconds` pass on the engine's clock, and at least one frame, while events are delivered.
void Advance(double seconds);

/// Lets time pass until the condition holds, which is tested at once and after each frame. False after `seconds`.
/// A virtual clock keeps to true time while a request is in flight.
[[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 30);

/// The same, but never faster than true time: for what another process sends of its own accord.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
