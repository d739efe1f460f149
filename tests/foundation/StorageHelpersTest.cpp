/*
 * Checks that lists, maps and address parameters come back from text as they went in, and that
 * unreadable text gives a default or nothing.
 */
#include "foundation/helpers/AppendToString.h"
#include "foundation/storage/DataWithKeySaver.h"
#include "foundation/storage/FileCRUD.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/LocalData.h"
#include "support/TestScene.h"

TEST(StorageHelpers, ListsAreBareInTheStoreAndUnreadableOnesGiveTheDefault) {
    LocalData::SaveArray("list", std::vector{1, 2});
    EXPECT_EQ(LocalData::GetString("list"), "[1,2]");
    // JsonHelper wraps a list in an object with "Items". GetArray expects the bare form, so it
    // returns the caller's default, {9}.
    LocalData::SaveString("list", JsonHelper::ToJson(std::vector{1, 2}));
    EXPECT_EQ(LocalData::GetString("list"), R"({"Items":[1,2]})");
    EXPECT_EQ(LocalData::GetArray("list", std::vector{9}), std::vector{9});
}

TEST(StorageHelpers, AMapSurvivesItsOneLineFileAndABrokenFileLoadsAsNothing) {
    // The line break and the quote have to be escaped, or they would break the one-line file.
    const DataWithKeySaver::Dictionary map{{"a", "two\nlines"}, {"नाम", "\""}};
    DataWithKeySaver::SaveDictionaryToFile(map, "map");
    EXPECT_TRUE(DataWithKeySaver::LoadDataToDictionary("map") == map);
    ASSERT_TRUE(FileCRUD::SaveToFile(R"({"Items":[)", "map"));
    EXPECT_FALSE(DataWithKeySaver::LoadDataToDictionary("map"));
}

TEST(StorageHelpers, AValueCannotAddAParameterToAnAddress) {
    // The address already has a "?", so both values are joined with "&".
    EXPECT_EQ(AppendToString::AddUrlParam("http://host/find?x=1", "name", {"a&b=c", "1+1"}),
              "http://host/find?x=1&name=a%26b%3Dc&name=1%2B1");
}
