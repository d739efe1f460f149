/*
 * Checks that starting a match plays one clip, "start". The source and the sound manager share one
 * item, and the spy listens before the match starts, so it cannot miss the clip.
 */
#include "board/TestMatch.h"
#include "engine/audio/AudioSource.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/sound/SoundManager.h"

#include <QSignalSpy>

namespace {

using MatchSounds = TestMatch;

TEST_F(MatchSounds, TheFirstTurnOfAMatchIsMarkedByACall) {
    Start(classic);
    QQuickItem* speaker = NewSceneObject("speaker");
    auto* effects = AddComponent<AudioSource>(speaker);
    AddComponent<SoundManager>(speaker);
    const QSignalSpy sounds(effects, &AudioSource::clipStarted);

    GameManager::StartGame();
    Advance(0.1);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0][0].toString(), "start");
}

} // namespace
