/*
 * Checks how configuration text becomes table rows, from the bottom up: splitting and writing CSV
 * lines, parsing single cells by type, then loading whole files into a small fruit table. The
 * loading tests share one static store, which the fixture empties before each of them. They
 * compare the names left in the table and the lines logged, because a load reports some mistakes
 * and goes on, but throws at others.
 */
#include "framework/config/ConfigLoader.h"

#include <gmock/gmock.h>

#include "framework/config/CSVReader.h"
#include "framework/config/ConfigTable.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = std::vector<std::string>;

Fields Parse(std::string_view line) {
    Fields fields;
    CSVReader::ParseLine(line, fields);
    return fields;
}

TEST(CSVReader, SplitsPlainAndQuotedFields) {
    // An empty line gives two empty fields. A quote counts only as the first character of a field,
    // so the one after a space stays text. A quoted field left open gets a line break appended,
    // and text after a closing quote throws.
    const std::pair<std::string, Fields> cases[] = {
        {"", {"", ""}},
        {"a, b ", {"a", " b "}},
        {"a,", {"a", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("say ""hi""","",)", {"say \"hi\"", "", ""}},
        {R"(5" nail, "a")", {"5\" nail", " \"a\""}},
        {R"(a,"open)", {"a", "open\r\n"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(Parse(line), fields) << line;
    EXPECT_THROW(Parse(R"("a"b)"), std::runtime_error);
}

TEST(CSVReader, WritesWhatItReadsBack) {
    const Fields fields = {"plain", "a,b", "\"quoted\"", ""};
    const std::string line = CSVReader::GetCSVFormatLine(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"\"\"quoted\"\"\",\r\n");
    // ParseLine takes a line without its ending, so the two characters of the line break are cut
    // off first.
    EXPECT_EQ(Parse(line.substr(0, line.size() - 2)), fields);
}

TEST(ConfigLoader, ParsesCells) {
    using Ints = std::vector<int>;
    // A bad or overflowing number gives 0 and an error. In a list the first bad piece ends the
    // parsing but not the length: 1|x|3 gives 1, 0, 0, with the 3 lost. A backslash and n become a
    // line break in a string, but stay as they are in a string list.
    const struct {
        std::string_view type, cell;
        ConfigLoader::ParseResult result;
    } cases[] = {
        {"int", "", {0}},
        {"int", "+7", {7}},
        {"int", "1.5", {0, "parse int error 1.5"}},
        {"int", "2147483648", {0, "parse int error 2147483648"}},
        {"float", "-0.25", {-0.25f}},
        {"float", "nan", {0.0f, "parse float error nan"}},
        {"string", "a\\nb", {std::string("a\nb")}},
        {"int[]", "", {Ints{}}},
        {"int[]", "1||3", {Ints{1, 0, 3}}},
        {"int[]", "1|x|3", {Ints{1, 0, 0}, "parse int error x"}},
        {"float[]", "0.5|2", {std::vector{0.5f, 2.0f}}},
        {"string[]", "a\\n||", {Fields{"a\\n", "", ""}}},
        {"bool", "1", {{}, "error type bool"}},
    };
    for (const auto& [type, cell, expected] : cases) {
        const auto result = ConfigLoader::ParseValue(type, cell);
        EXPECT_TRUE(result.value == expected.value) << type << " " << cell;
        EXPECT_EQ(result.error, expected.error);
    }
}

struct FruitItem {
    int id = 0;
    int weight = 0;
    std::string name;

    CONFIG_COLUMNS(id, weight, name)
};

struct Fruit : ConfigTable<Fruit, FruitItem> {
    static constexpr ConfigAttribute attribute{"Fruit", "Config/Fruit.csv"};
};

class ConfigLoading : public testing::Test {
protected:
    // The store outlives each test, so rows from an earlier one would otherwise still be there.
    ConfigLoading() { Fruit::store().Replace({}); }

    static void Load(const std::string& content) { ConfigLoader::Load(content, Fruit::store()); }
    static Fields Names() {
        Fields names;
        for (const auto& fruit : Fruit::list()) names.push_back(fruit->name);
        return names;
    }

    // Four lines come before the data: types, column names, notes, and who uses each column. The
    // first data row is therefore row 5 in the log.
    const std::string header = "int,int,string\nid,weight,name\nnotes\nclient,client,client\n";
    LogCapture log;
};

TEST_F(ConfigLoading, ReadsFlaggedColumnsByNameFromAWindowsFile) {
    // The weight column is marked for the server only, so it stays 0 although the cell holds 5.
    // The byte order mark, the spaces around names and cells, and the empty rows leave no trace in
    // the log.
    Load(
        "\xEF\xBB\xBFint,int,string\r\nid,weight, name \r\nnotes\r\nclient,server,server/client\r\n"
        "9,5,\"fig, dried\"\r\n\r\n,,\r\n2,6, plum \r\n");
    EXPECT_THAT(Names(), ElementsAre("fig, dried", "plum"));
    EXPECT_EQ(Fruit::GetItem(9)->weight, 0);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ConfigLoading, ReportsBadCellsAndIds) {
    // A bad weight keeps its row, but a repeated or bad id loses it. The blank line is not
    // counted, which puts the y in row 7. The row with the smallest int as its id ends the load,
    // so the valid row 9 after it is not read.
    Load(header + "7,x,fig\n\n7,1,twin\ny,1,nameless\n8,1,plum\n-2147483648,1,keyless\n9,1,unread\n");
    EXPECT_THAT(Names(), ElementsAre("fig", "plum"));
    EXPECT_THAT(
        log.Errors(),
        ElementsAre("Parse Fruit error in row 5 columns 2  error info : parse int error x", "Fruit repeated id 7",
                    "Parse Fruit error in row 7 columns 1  error info : parse int error y", "Fruit missing id "));
}

TEST_F(ConfigLoading, SkipsAnUnknownColumnAndLeavesTheTableAloneWithoutRows) {
    Load("int,int,string\nid,colour,name\nnotes\nclient,client,client\n1,2,fig\n");
    // The header alone holds no data row, so the load is reported and the fig from the load before
    // stays.
    Load(header);
    EXPECT_THAT(Names(), ElementsAre("fig"));
    EXPECT_THAT(log.Errors(), ElementsAre("Fruit can't find field colour", "Fruit 行数不足4"));
}

TEST_F(ConfigLoading, AnUnreadableLineEndsTheLoadAndKeepsTheRowsBeforeIt) {
    // The first line has too few cells, the second has text after a closing quote.
    for (const char* line : {"2,1", "2,1,\"a\"b"}) {
        EXPECT_ANY_THROW(Load(header + "1,1,fig\n" + line + "\n3,1,plum\n"));
        EXPECT_THAT(Names(), ElementsAre("fig"));
    }
    // Here the file's type for weight is string while the field is an int, and the load throws.
    EXPECT_ANY_THROW(Load("int,string\nid,weight\nnotes\nclient,client\n1,heavy\n"));
}

TEST_F(ConfigLoading, RowsAndListsOutliveAReloadAndMissesAreChecked) {
    Load(header + "1,1,fig\n");
    const auto row = Fruit::GetItem(1);
    const auto list = Fruit::list();
    Load(header + "2,1,plum\n");
    EXPECT_EQ(row->name, "fig");
    EXPECT_EQ(list[0], row);
    // The old list still has its single row, and an index past it throws instead of reading the
    // new table.
    EXPECT_THROW(list[1], std::out_of_range);

    // Find misses silently, while GetItem logs the miss and gives a result that throws when it is
    // used. That is why one line is expected for two lookups.
    EXPECT_FALSE(Fruit::Find(1));
    EXPECT_THROW(*Fruit::GetItem(1), std::logic_error);
    EXPECT_THAT(log.Errors(), ElementsAre("find error Fruit1"));
}

}  // namespace
