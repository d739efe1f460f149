/*
 * Checks that preferences, protected values and the device id survive what happens to a data
 * folder: restarts, odd texts, a kill in the middle of a save, a missing key file. Most tests
 * write, start the platform again on a folder and read back. Starting again on the same folder
 * shows what was kept, and starting on another shows what belongs to the folder.
 */
#include "PlatformTest.h"

#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedValues.h"

#include <QProcess>
#include <QThread>

namespace {

class Storage : public PlatformTest {
protected:
    static QByteArray PreferencesFile() {
        return Files::Read(Platform::DataPath("preferences.ini")).value_or(QByteArray());
    }
};

TEST_F(Storage, AwkwardKeysAndTextsSurviveARestart) {
    // Each text serves as key and as value. They include pairs that differ only in case or
    // slashes, characters with a meaning in INI files, Qt's own @ notation, and control characters
    // down to a zero.
    const QStringList texts = {"",           "a",       "A",           "a/b",        "a\\b",     "a//b",
                               " x, y ",     "@Invalid()", "@@a",        "@ByteArray(x)", "[x]\n;k=\"v\"", "सांप",
                               "\U0001F3B2", "\t\r\n",     "a%20b~",     "\\",          "#x = ;",   QString("\x01" "5a\x7f") + QChar(0)};
    for (const QString& text : texts)
        Preferences::SetString(text, text);
    Preferences::SetInt("wins", -12);
    Preferences::Save();

    // A copy, since Qt would answer for the same file from its cache.
    const QTemporaryDir other;
    Files::Write(other.filePath("preferences.ini"), PreferencesFile());
    ASSERT_TRUE(Platform::Start({.dataFolder = other.path()}));
    for (const QString& text : texts)
        EXPECT_EQ(Preferences::GetString(text, "absent"), text);
    EXPECT_EQ(Preferences::GetInt("wins"), -12);
    // The key exists but its text is no number, so the given default is returned, just as for a
    // missing key.
    EXPECT_EQ(Preferences::GetInt("a", 4), 4);
    EXPECT_FALSE(Preferences::GetRecord<std::vector<int>>("a"));

    // Deleting "a" must not take "a/b" with it, although a slash marks a group in Qt settings.
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("a/b"));
}

TEST_F(Storage, ChangesReachTheDiskWithoutBeingAsked) {
    Preferences::SetString("language", "Nepali");
    // Nothing calls Save here; the change must reach the file by itself while events run.
    EXPECT_TRUE(Eventually([] { return PreferencesFile().contains("Nepali"); }));
}

TEST_F(Storage, AProcessKilledWhileSavingLeavesAWholeFile) {
    // The text is 200,000 copies of the round's last digit, so round 13 gives only 3s. A file
    // mixed from two saves would not match its own round number.
    const auto filler = [](int round) { return QString::number(round % 10).repeated(200'000); };
    // The test starts its own program again as the writer. With the variable set it is that second
    // process, which saves without end until it is killed.
    if (const QString target = qEnvironmentVariable("SAVE_FOREVER_IN"); !target.isEmpty()) {
        // A killed process runs no destructors, so the writer removes its unused folder
        // beforehand.
        folder.remove();
        ASSERT_TRUE(Platform::Start({.dataFolder = target}));
        for (int round = 1;; ++round) {
            Preferences::SetString("filler", filler(round));
            Preferences::SetInt("round", round);
            Preferences::Save();
        }
    }

    for (int attempt = 0; attempt < 8; ++attempt) {
        const QTemporaryDir target;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SAVE_FOREVER_IN", target.path());
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Storage.AProcessKilled*"});
        ASSERT_TRUE(Eventually([&] { return QFile::exists(target.filePath("preferences.ini")); }));
        // Delays from 0 to 21 ms make the kills land at different points of a save.
        QThread::msleep(3 * attempt);
        writer.kill();
        writer.waitForFinished();

        ASSERT_TRUE(Platform::Start({.dataFolder = target.path()}));
        // A plain comparison keeps a failure from printing two texts of 200,000 characters.
        EXPECT_TRUE(Preferences::GetString("filler") == filler(Preferences::GetInt("round")));
        // Whatever the killed writer left beside the file must not block the next save.
        Preferences::SetString("next run", "can save");
        Preferences::Save();
        EXPECT_TRUE(PreferencesFile().contains("can save"));
    }
}

TEST_F(Storage, ProtectedValuesAreNeverReadableOnDisk) {
    ProtectedValues::SetString("token", "open-sesame");
    Preferences::SetString("older token", "left-in-the-clear");
    // Reading an unprotected value through ProtectedValues returns it and also replaces it with a
    // protected one, which is why the file no longer contains "clear" below.
    EXPECT_EQ(ProtectedValues::GetString("older token"), "left-in-the-clear");
    Restart();

    EXPECT_EQ(ProtectedValues::GetString("token"), "open-sesame");
    EXPECT_EQ(ProtectedValues::GetString("older token"), "left-in-the-clear");
    EXPECT_FALSE(PreferencesFile().contains("sesame") || PreferencesFile().contains("clear"));
    EXPECT_FALSE(QFile::permissions(Platform::DataPath("secret.key")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, AProtectedValueThatCannotBeDecryptedIsAbsent) {
    ProtectedValues::SetString("token", "open-sesame");
    // Only the first 20 characters of the stored form are copied, so the value exists but cannot
    // be decrypted.
    Preferences::SetString("cut short", Preferences::GetString("token").left(20));
    EXPECT_EQ(ProtectedValues::GetString("cut short"), "");
    // Once the key is gone, values protected with it read as absent instead of failing.
    QFile::remove(Platform::DataPath("secret.key"));
    EXPECT_EQ(ProtectedValues::GetString("token"), "");
}

TEST_F(Storage, TheDeviceIdBelongsToTheDataFolderAndSurvivesAWipe) {
    const QString id = Device::UniqueId();
    ProtectedValues::SetString("token", "open-sesame");
    // The wipe removes the token but not the identity of the device.
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(ProtectedValues::GetString("token"), "");
    EXPECT_EQ(Device::UniqueId(), id);

    ASSERT_TRUE(Platform::Start({.dataFolder = folder.filePath("second phone")}));
    EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(Storage, StartingFailsWhenTheDataFolderCannotBeWritten) {
    // A plain file stands where a parent folder would have to be, so the data folder cannot be
    // created.
    Files::Write(folder.filePath("file"), "");
    EXPECT_FALSE(Platform::Start({.dataFolder = folder.filePath("file/data")}));
}

} // namespace
