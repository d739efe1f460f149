/*
 * Checks that markup becomes HTML with only the known tags translated, and that text passed
 * through Literal is shown unchanged.
 */
#include "engine/view/RichText.h"
#include "support/TestScene.h"

TEST(RichText, TranslatesItsOwnTagsInAnyCaseAndShowsAllElseLiterally) {
    // Sizes are relative to the base of 40, so 50% gives 20px. Sprite 7 has no entry in the list
    // of one and leaves nothing behind.
    const std::pair<QString, QString> cases[] = {
        {"<Color=Red>a</COLOR>", R"(<span style="color:#ff0000">a</span>)"},
        {"<size=50%>a<br>", R"(<span style="font-size:20px">a<br>)"},
        {"5<Sprite=0><sprite=7>", R"(5<img src="coin" width="40" height="40" align="middle">)"},
        {R"(<link="terms">a</link>)", R"(<a href="terms">a</a>)"},
        {"<img src=x> & 1<2", "&lt;img src=x&gt; &amp; 1&lt;2"},
    };
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(RichText::ToHtml(markup, 40, {"coin"}), html);
}

TEST(RichText, OutsideTextIsShownLetterForLetter) {
    const QString name = "<size=900>&lt;Bob&amp;";
    LoadTestScene(R"(Item { RichLabel { objectName: "label" } })");
    Named("label")->setProperty("markup", "<b>" + RichText::Literal(name) + "</b>");
    EXPECT_EQ(Screen::TextOf(Named("label")), name);
}
