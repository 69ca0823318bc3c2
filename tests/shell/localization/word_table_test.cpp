#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/localization/byte_reader.h"
#include "shell/localization/byte_reader_lite.h"
#include "support/locations.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Rows = std::vector<std::vector<std::string>>;

struct Case {
  const char* name;
  std::string bytes;
  Rows rows;
};

template <class Reader>
Rows ReadAll(const std::string& bytes) {
  Reader reader(std::make_shared<reflect::ByteArray>(bytes));
  Rows rows;
  while (const BetterList<std::string>* row = reader.ReadCSV()) rows.emplace_back(row->begin(), row->end());
  return rows;
}

TEST(WordTableTest, SystemTablesSplitEachLineAtItsFirstComma) {
  const Case cases[] = {
      {"text with commas", "key,one, two,three", {{"key", "one, two,three"}}},
      {"no comma", "alone", {{"alone"}}},
      {"quotes are plain text", "k,say \"\"hi\"\"", {{"k", "say \"\"hi\"\""}}},
      {"empty key", ",text", {{"", "text"}}},
      {"CR LF and empty lines", "\r\n\r\na,1\r\n\r\nb,2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"CR alone", "a,1\rb,2", {{"a", "1"}, {"b", "2"}}},
      {"control bytes lead",
       "\t\x01"
       "a,1",
       {{"a", "1"}}},
      {"byte-order mark stays", "\xEF\xBB\xBFkey,EN", {{"\xEF\xBB\xBFkey", "EN"}}},
      {"not UTF-8", "k,\xFF", {{"k", "\xEF\xBF\xBD"}}},
      {"nothing", "", {}},
  };
  for (const Case& test : cases) EXPECT_EQ(ReadAll<ByteReaderLite>(test.bytes), test.rows) << test.name;
}

TEST(WordTableTest, QuotedTablesFollowTheirQuotes) {
  const Case cases[] = {
      {"plain", "a,b,c\nd", {{"a", "b", "c"}, {"d"}}},
      {"quoted comma", "k,\"x, y\",z", {{"k", "x, y", "z"}}},
      {"doubled quote", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
      {"line break in a cell", "k,\"one\ntwo\"\nnext,row", {{"k", "one\ntwo"}, {"next", "row"}}},
      {"CR LF in a cell doubles", "k,\"one\r\ntwo\"\r\n", {{"k", "one\n\ntwo"}}},
      {"empty line in a cell", "k,\"one\n\ntwo\"", {{"k", "one\n\ntwo"}}},
      {"backslash-n", "k,a\\nb,\"c\\nd\"", {{"k", "a\nb", "c\nd"}}},
      {"last comma", "a,b,", {{"a", "b", ""}}},
      {"last quote opens", "a,\"", {{"a", ""}}},
      {"before a quote is dropped", "k,ab\"cd\"", {{"k", "cd"}}},
      {"after a quote is a cell more", "\"ab\"c,d", {{"ab", "ab\"c", "d"}}},
      {"empty lines between rows", "a,b\n\n\r\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"byte-order mark stays", "\xEF\xBB\xBFkey,EN,FR", {{"\xEF\xBB\xBFkey", "EN", "FR"}}},
      {"unclosed quote loses its row", "a,b\nk,\"open\nmore,text", {{"a", "b"}}},
  };
  for (const Case& test : cases) EXPECT_EQ(ReadAll<ByteReader>(test.bytes), test.rows) << test.name;
}

TEST(WordTableTest, LinesAndDictionariesOfTheQuotedReader) {
  ByteReader lines(std::make_shared<reflect::ByteArray>("one\r\n\r\ntwo"));
  EXPECT_EQ(lines.ReadLine(false), "one");
  EXPECT_EQ(lines.ReadLine(false), "");
  EXPECT_EQ(lines.ReadLine(false), "");
  EXPECT_TRUE(lines.canRead());
  EXPECT_EQ(lines.ReadLine(), "two");
  EXPECT_FALSE(lines.canRead());
  EXPECT_EQ(lines.ReadLine(), std::nullopt);
  EXPECT_EQ(ByteReader(nullptr).ReadCSV(), nullptr);

  support::TemporaryFolder folder;
  base::ReplaceFile(folder / "words.txt",
                    "// a = comment\n key = first \nkey=line\\nbreak\nk2==a=b\n=lost\nbare\nk3 =\n");
  std::optional<ByteReader> file = ByteReaderLite::Open(folder / "words.txt");
  ASSERT_TRUE(file);
  EXPECT_THAT(file->ReadDictionary(), ElementsAre(Pair("k2", "a=b"), Pair("key", "line\nbreak")));
  EXPECT_FALSE(ByteReader::Open(folder / "missing.txt"));
}

TEST(WordTableTest, TheRowListKeepsItsStorage) {
  BetterList<std::string> list;
  for (int item = 0; item < 8; ++item) list.Add(std::to_string(item));
  EXPECT_EQ(list.buffer.size(), 8U);
  list.Add("8");
  EXPECT_EQ(list.buffer.size(), 16U);
  list.Insert(0, "first");
  list.Insert(99, "last");
  list.RemoveAt(99);
  EXPECT_TRUE(list.Remove("3"));
  EXPECT_FALSE(list.Remove("3"));
  EXPECT_EQ(list.IndexOf("4"), 4);
  EXPECT_EQ(list.Pop(), "last");
  EXPECT_EQ(list.buffer[9], "") << "a freed slot is cleared";
  list.Clear();
  EXPECT_EQ(list.Pop(), "");
  EXPECT_EQ(list.buffer.size(), 16U);

  for (const char* item : {"c", "a", "b", "a"}) list.Add(item);
  list.Sort([](const std::string& left, const std::string& right) { return left.compare(right); });
  EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre("a", "a", "b", "c"));
  list.RemoveAt(3);
  std::vector<std::string>& array = list.ToArray();
  EXPECT_EQ(&array, &list.buffer);
  EXPECT_THAT(array, ElementsAre("a", "a", "b"));
  list.Clear();
  list.Trim();
  EXPECT_TRUE(list.buffer.empty());
}

}  // namespace
}  // namespace shell
