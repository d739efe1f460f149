/*
 * Plays sounds and music under the player's settings and checks how those settings are stored.
 * GameSettingManager reads its text from Preferences when the scene loads and writes each change
 * back, and the sound components follow its switches. Stored text therefore has to be in place
 * before LoadSounds.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/settings/GameSettingManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/storage/Preferences.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

// Each AudioSource shares an Item with the component that plays through it; the dice source stands
// alone because its test passes it directly.
void LoadSounds() {
    LoadTestScene(R"(import Pexaro.Foundation
        Item {
            GameSettingManager {}
            Item { AudioSource { objectName: "effects" } SoundManager {} }
            Item { AudioSource { objectName: "tune"; clip: "music" } MusicPlayer {} }
            AudioSource { objectName: "dice" }
            Button { objectName: "button" }
        })");
    Advance(0.1);
}

} // namespace

TEST(Sound, ButtonsAndMusicEachObeyTheirOwnSwitch) {
    LoadSounds();
    const QSignalSpy effects(Named<AudioSource>("effects"), &AudioSource::clipStarted);
    const auto* tune = Named<AudioSource>("tune");

    GameSettingManager::Instance()->ToggleSound();
    Tap("button");
    EXPECT_EQ(effects.size(), 0);
    EXPECT_TRUE(tune->IsPlaying());

    GameSettingManager::Instance()->ToggleSound();
    GameSettingManager::Instance()->TogggeMusic();
    Tap("button");
    EXPECT_EQ(effects.size(), 1);
    EXPECT_FALSE(tune->IsPlaying());

    GameSettingManager::Instance()->TogggeMusic();
    EXPECT_TRUE(tune->IsPlaying());
}

TEST(Sound, QuickRollsDoNotMakeTheDiceQuieter) {
    LoadSounds();
    auto* dice = Named<AudioSource>("dice");
    for (int roll = 0; roll < 3; ++roll) {
        SoundManager::PlayFadeSound(dice, "dice", 0.3);
        Advance(0.5);
        // The fade is still running when the next roll starts. If a roll took this lowered volume
        // for the full one, the dice would end up below 1.
        EXPECT_LT(dice->Volume(), 1);
    }
    Advance(1);
    EXPECT_EQ(dice->Volume(), 1);
}

TEST(Settings, UnreadableOnesBecomeTheDefaultsAndChangesAreKept) {
    Preferences::SetString("GameSettingDetails", "{broken");
    LoadSounds();
    GameSettingManager::Instance()->ToggleVibration();
    GameSettingManager::Instance()->SetGameSpeed(0.5f);
    // The broken text gave the defaults, and only the two values changed above differ from them.
    EXPECT_EQ(Preferences::GetString("GameSettingDetails"),
              R"({"SoundEnabled":true,"MusicEnabled":true,"NotificationEnabled":true,)"
              R"("GameSpeed":0.5,"GameSpeedAdv":0.725,"VibrationEnabled":false})");

    // Keys may be missing from stored text; the one that is there must still take effect.
    Preferences::SetString("GameSettingDetails", R"({"MusicEnabled":false})");
    LoadSounds();
    EXPECT_FALSE(Named<AudioSource>("tune")->IsPlaying());
}
