/*
 * Counts the handset's vibrations through a replacement device and checks that only a human's turn
 * adds one, and only while the setting is on.
 */
#include "board/TestMatch.h"
#include "foundation/settings/GameSettingManager.h"
#include "platform/device/DesktopHandset.h"
#include "platform/device/Device.h"

namespace {

class CountingHandset : public DesktopHandset {
public:
    void Vibrate() override { ++vibrations; }

    // Static because Device takes over the handset itself; the count can be read without a pointer
    // to it.
    static inline int vibrations = 0;
};

using Vibration = TestMatch;

TEST_F(Vibration, ComesOnAHumansTurnOnlyAndObeysItsSwitch) {
    Device::SetHandset(std::make_unique<CountingHandset>());
    Start({2, 2, EGameMode::Cpu, EGameName::SnakeClassic});
    // Returns the running total, not the vibrations of this one turn, so an unchanged 1 below
    // means that nothing was added.
    const auto vibrationsAfterTurnOf = [](int seat) {
        Turns().Begin(&Seat(seat), 1);
        Seat(seat).InitializePlayerForDiceRoll(false);
        return CountingHandset::vibrations;
    };
    ASSERT_TRUE(Seat(2).IsBot());

    EXPECT_EQ(vibrationsAfterTurnOf(0), 1);
    EXPECT_EQ(vibrationsAfterTurnOf(2), 1);
    AddComponent<GameSettingManager>(NewSceneObject("settings"))->ToggleVibration();
    EXPECT_EQ(vibrationsAfterTurnOf(0), 1);
}

} // namespace
