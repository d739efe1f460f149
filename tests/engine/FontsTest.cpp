#include <QDir>
#include <QFontDatabase>
#include <QSet>

#include <gtest/gtest.h>

// The fonts compiled into the program are registered from where they lie in it, before anything is drawn.
TEST(Fonts, EveryBuiltInFontIsRegistered) {
    const qsizetype count = QDir(":/assets/fonts").entryList().size();
    ASSERT_GT(count, 0);
    QSet<QString> families;
    for (int id = 0; id < count; ++id) {
        const QStringList found = QFontDatabase::applicationFontFamilies(id);
        EXPECT_FALSE(found.isEmpty()) << "font " << id;
        families.unite(QSet<QString>(found.begin(), found.end()));
    }
    EXPECT_EQ(families, QSet<QString>({"Quicksand", "Quicksand Medium", "Noto Sans", "Noto Sans Devanagari"}));
}
