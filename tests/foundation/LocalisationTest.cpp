/*
 * Checks the language tables and the labels that show them: which text, font and size a key gives,
 * and whether the app's translations are complete and fit. A test either writes small tables of
 * its own or starts the app's languages, then switches with ChangeLnTo and reads what is shown.
 * Others lay names out with QTextLayout, to see that direction controls and emoji in them leave
 * the rest of a line as it should be.
 */
#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "support/TestScene.h"

#include <QFont>
#include <QTextLayout>

namespace {

// The file closes when the function returns, which writes the text out before a manager reads it.
QString Table(const QString& name, const QByteArray& text) {
    QFile file(Platform::DataPath(name + ".csv"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
}

LocalizationManager* StartLanguages(QList<LanguageProperties> languages = LocalizationManager::AppLanguages()) {
    return AddComponent<LocalizationManager>(NewSceneObject("languages"), std::move(languages));
}

// Every visible text item under `item` that reads `text`.
QList<QQuickItem*> TextsReading(QQuickItem* item, const QString& text) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        // A valid truncated property tells the item that draws a text from one that merely has a
        // text property. The children of a hidden item are still searched, but Qt reports them as
        // hidden too.
        if (child->isVisible() && child->property("text").toString() == text && child->property("truncated").isValid())
            found.append(child);
        found.append(TextsReading(child, text));
    }
    return found;
}

} // namespace

TEST(Localisation, ALabelFollowsTheLanguageWithItsFontSizeAndSlots) {
    auto* manager =
        StartLanguages({{Table("First", "size,100\ngap,Filled\nblank,\n"), "Quicksand"},
                        {Table("Second", "size,100\n\nlist,old\n\"list\",a, b\nfixed,Big~40\nshare,Half~50m\n"
                                         "gap,\nblank,\nslot,{{color}}? {{other}}\n"),
                         "Noto Sans", 90}});
    QQuickItem* label = LoadTestScene(R"(import Pexaro.Foundation
        Label { key: "list"; size: 25; dynamicValues: ({ color: "Red" }) })");
    // The first table has no such key, so the label shows the key itself.
    EXPECT_EQ(label->property("text").toString(), "list");
    manager->ChangeLnTo(1);
    Advance(0.1);
    EXPECT_FALSE(LocalizationManager::IsNormalFont());

    // At 90 the label's 25 becomes 22.5, shown as 22. "~40" sets the size outright, and "~50m"
    // takes half of the label's own 25, which is 12.5, shown as 12. A later entry replaces an
    // earlier one, as "list" shows. An empty text falls back to the first language with its font
    // and full size, and to the key if that is empty too. An unknown key is shown whole, with its
    // "~9".
    const std::tuple<QString, QString, int, QString> cases[] = {
        {"list", "a, b", 22, "Noto Sans"},
        {"fixed", "Big", 40, "Noto Sans"},
        {"share", "Half", 12, "Noto Sans"},
        {"slot", "Red" + QString(100, ' ') + "? {{other}}", 22, "Noto Sans"},
        {"gap", "Filled", 25, "Quicksand"},
        {"blank", "blank", 25, "Quicksand"},
        {"unknown~9", "unknown~9", 25, "Quicksand"},
    };
    for (const auto& [key, text, size, family] : cases) {
        label->setProperty("key", key);
        const auto font = label->property("font").value<QFont>();
        EXPECT_EQ(std::tuple(label->property("text").toString(), font.pixelSize(), font.family()),
                  std::tuple(text, size, family));
    }
}

TEST(Localisation, AnUnknownLanguageStoredOrChosenBecomesTheFirst) {
    // Stored before the manager starts, so that it meets an index beyond its languages.
    Preferences::SetInt("current language", 7);
    auto* manager = StartLanguages();
    EXPECT_EQ(LocalizationManager::CurrentLanguage()->Language, "English");
    manager->ChangeLnTo(2);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguageText("Yes"), "Sí");
    EXPECT_EQ(Preferences::GetInt("current language"), 2);
    manager->ChangeLnTo(-1);
    // The default of 9 would come back if nothing were stored, so 0 shows that the corrected index
    // was saved.
    EXPECT_EQ(Preferences::GetInt("current language", 9), 0);
}

TEST(Localisation, EveryLanguageHasEveryKey) {
    const QList<LanguageScript> languages = StartLanguages()->LanguageTextList();
    // Gathered from all languages, so a key that the first one lacks is found missing as well.
    QSet<QString> keys;
    for (const LanguageScript& language : languages) {
        for (const auto& entry : language.Dict)
            keys.insert(entry.key);
    }
    for (const LanguageScript& language : languages) {
        for (const QString& key : keys)
            EXPECT_FALSE(language.GetText(key).value_or("").isEmpty()) << qPrintable(language.Language + ": " + key);
    }
}

TEST(Localisation, EveryAlertTitleFitsItsRibbonInEveryLanguage) {
    // The titles that the app's own alerts carry.
    const QString titles[] = {"Account Found",
                              "Ad-Free Purchased",
                              "Confirm Restart",
                              "Connection Lost",
                              "Dice Undo",
                              "Disconnected",
                              "Error",
                              "Exit Room ? ",
                              "Internal Error",
                              "Kick User",
                              "Kicked",
                              "Inventory Not Available",
                              "Online Game Found",
                              "Privacy Policy",
                              "Purchase Successful",
                              "Update Available",
                              "Maintenance Notice"};
    LocalizationManager* manager = StartLanguages();
    QQuickItem* screen = LoadTestScene(R"(import Pexaro.Foundation
        Item { width: 1080; height: 1920; DialogLayer {} })");
    for (int language = 0; language < manager->LanguageTextList().size(); ++language) {
        manager->ChangeLnTo(language);
        for (const QString& title : titles) {
            DialougeManager::ShowAlertDialog(title, "message", true, false);
            Advance(0.5);
            const QString shown = LocalizationManager::GetCurrentLanguageText(title);
            const QList<QQuickItem*> ribbon = TextsReading(screen, shown);
            // Without a match the loop below would check nothing and pass.
            ASSERT_FALSE(ribbon.isEmpty()) << qPrintable(shown);
            for (const QQuickItem* text : ribbon)
                EXPECT_FALSE(text->property("truncated").toBool()) << qPrintable(shown);
            // Closes the alert and gives it time to go, so that the next search does not meet this
            // one's ribbon.
            Tap("alertYes");
            Advance(1);
        }
    }
}

TEST(Localisation, ANameInASentenceKeepsItsDirectionControlsToItself) {
    const QString rlo(QChar(0x202E)), lri(QChar(0x2066)), rli(QChar(0x2067)), fsi(QChar(0x2068)), pdi(QChar(0x2069));
    // The name goes between FSI and PDI. A PDI in it that closes nothing is dropped, since it
    // would end the isolation early: in the third name the RLO after it would then act on the
    // sentence. An RLI left open gets a PDI of its own, so that the last one still closes the FSI.
    // An RLO needs none, as the closing PDI ends it.
    const std::pair<QString, QString> names[] = {
        {"Ana", fsi + QString("Ana") + pdi},
        {rlo + QString("x !sniw"), fsi + rlo + "x !sniw" + pdi},
        {QString("a") + pdi + rlo + "b", fsi + QString("a") + rlo + "b" + pdi},
        {rli + QString("abc"), fsi + rli + "abc" + pdi + pdi},
        {lri + QString("a") + pdi + pdi, fsi + lri + "a" + pdi + pdi},
    };
    for (const auto& [name, isolated] : names) {
        EXPECT_EQ(LocalizationManager::IsolateName(name), isolated) << qPrintable(name);

        // Laid out as the screen shows it, the sentence's own words still run from left to right.
        const QString sentence = LocalizationManager::IsolateName(name) + " wins!";
        QTextLayout layout(sentence, QFont("Quicksand"));
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qsizetype words = sentence.indexOf(" wins!");
        // The "w" of "wins" has to lie left of the final "!"; an RLO that reached past the name
        // would reverse them.
        EXPECT_LT(line.cursorToX(words + 1), line.cursorToX(sentence.size() - 1)) << qPrintable(name);
    }
}

TEST(Localisation, AnEmojiInANameDrawsInColourAndFitsItsLineAsOtherNamesDo) {
    StartLanguages();
    // The smiley is one that other fonts of the system draw without colour.
    const QString names[] = {QStringLiteral("\U0001F3B2\U0001F3B2\U0001F3B2 Wally"), QStringLiteral("\U0001F600 Sam")};
    LoadTestScene(QStringLiteral(R"(import Pexaro.Foundation
        Column {
            Label { objectName: "dice"; width: 300; height: 60; text: "%1" }
            Label { objectName: "smiley"; width: 300; height: 60; text: "%2" }
            Label { objectName: "plain"; width: 300; height: 60; text: "Wallace Wally" }
        })")
                      .arg(names[0], names[1])
                      .toUtf8());
    Advance(0.1);
    for (const auto& [name, label] : {std::pair(names[0], Named("dice")), std::pair(names[1], Named("smiley"))}) {
        // Uses the label's own font, so that the text falls back to other fonts as it does in the
        // label.
        QTextLayout layout(name, label->property("font").value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        // A run holds glyphs of a single font, so a third family here would mean that another font
        // had stepped in.
        for (const QGlyphRun& run : layout.glyphRuns())
            families.append(run.rawFont().familyName());
        // The order of the runs does not matter, so the families are compared sorted.
        families.sort();
        EXPECT_EQ(families, QStringList({LocalizationManager::emojiFont, LocalizationManager::defaultFont}))
            << qPrintable(name);
        // The emoji's taller glyphs neither push the line up nor cut the name short.
        EXPECT_EQ(label->property("contentHeight").toReal(), Named("plain")->property("contentHeight").toReal());
        EXPECT_FALSE(label->property("truncated").toBool());
    }
}
