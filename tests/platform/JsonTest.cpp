/*
 * Pins down the JSON layer through two records that between them use every kind of member the
 * tests need. Writing is compared with exact text, and reading is mostly checked by writing the
 * result again. The remaining tests draw the line between loose input that is accepted, such as a
 * number in quotes, and input that makes the whole read fail.
 */
#include "platform/json/Json.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Counting starts at -1, so Red is 0 and Green is 1. Enums travel as these numbers, as map keys
// too.
enum class Colour { Unselected = -1, Red, Green };

struct Item {
    QString id;
    // The default is not zero, so a member that was skipped can be told from one that was reset.
    int amount = 7;
    bool operator==(const Item&) const = default;
    JSON_RECORD(id, amount)
};

struct Bag : Item {
    float speed = 0.725f;
    bool isDefault = false;
    Colour colour = Colour::Unselected;
    QStringList tags;
    std::optional<Item> spare;
    std::vector<std::shared_ptr<Item>> items;
    std::map<Colour, std::array<qint64, 2>> scores;
    Json::Raw extra;
    JSON_DERIVED_RECORD(Item, speed, Json::Named("default", isDefault), colour, tags, spare, items, scores, extra)
};

TEST(Json, WritesMembersInDeclaredOrderWithTheBaseFirst) {
    EXPECT_EQ(Json::Write(Bag{}), R"({"id":"","amount":7,"speed":0.725,"default":false,"colour":-1,"tags":[],)"
                                  R"("spare":null,"items":[],"scores":{},"extra":null})");
}

TEST(Json, ReadsBackEveryKindOfMember) {
    const QString text = R"({"id":"सा\"\n","amount":-3,"speed":1.5,"default":true,"colour":1,"tags":["a","b"],)"
                         R"("spare":{"id":"s","amount":1},"items":[{"id":"i","amount":2}],)"
                         R"("scores":{"1":[9007199254740993,0]},"extra":{"z":[1,null],"a":"x"}})";
    const auto bag = Json::Read<Bag>(text.toUtf8());
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->id, "सा\"\n");
    // This number is 2^53 + 1, which a double cannot hold, so it survives only if integers are
    // never read through floating point.
    EXPECT_EQ(bag->scores.at(Colour::Green)[0], 9007199254740993);
    EXPECT_EQ(Json::Write(*bag), text);
    EXPECT_EQ(Json::Write(*Json::ReadShared<Bag>(Json::Write(*bag, Json::Layout::Indented))), text);
}

TEST(Json, AbsentAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto bag = Json::Read<Bag>(R"({"amount":null,"spare":null,"items":[null],"unknown":{"id":[]}})");
    ASSERT_TRUE(bag);
    // The null inside "items" leaves no element behind, since the list is written as empty again.
    EXPECT_EQ(Json::Write(*bag), Json::Write(Bag{}));
}

TEST(Json, AcceptsLooselyTypedScalars) {
    EXPECT_EQ(Json::Read<Item>(R"({"id":42,"amount":"5"})"), (Item{"42", 5}));
    // 3.0 passes for an integer because it has no fraction; 1.5 is refused in the next test.
    EXPECT_EQ(Json::Read<std::vector<int>>("[3.0,true]"), (std::vector{3, 1}));
    EXPECT_EQ(Json::Read<std::vector<bool>>("[1,0]"), (std::vector{true, false}));
}

TEST(Json, RefusesTextOfTheWrongShape) {
    // One bad member spoils the whole record. The numbers include 2147483648, one more than an int
    // holds, and 1e60, too large for a float; the last text gives one score where the array needs
    // two.
    for (const char* text :
         {"", "null", "{", "<html>", "{} x", "[]", "5", R"({"id":{}})", R"({"amount":"many"})", R"({"amount":1.5})",
          R"({"amount":2147483648})", R"({"amount":18446744073709551615})", R"({"speed":1e60})", R"({"default":2})",
          R"({"tags":{}})", R"({"items":[3]})", R"({"scores":{"red":[1,2]}})", R"({"scores":{"1":[1]}})"})
        EXPECT_FALSE(Json::Read<Bag>(text)) << text;
}

TEST(Json, RefusesEndlessNestingButNotBracketsInsideTexts) {
    const QString brackets = QString(200'000, '[') + QString(200'000, ']');
    EXPECT_FALSE(Json::Read<Bag>(R"({"extra":)" + brackets + "}"));
    // The text begins with an escaped quote. A nesting check that took it for the end of the
    // string would count the brackets after it and refuse a valid record.
    EXPECT_TRUE(Json::Read<Bag>(R"({"id":"\")" + brackets + "\"}"));
}

} // namespace
