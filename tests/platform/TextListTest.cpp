// SPDX-License-Identifier: MIT
#include "platform/TextList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace {

using platform::LoadStatus;
using platform::TextList;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Pins down how TextList turns bytes into lines and back, how it reports failures, and how it
// searches and sorts. The reading cases run through the parameterized ReadingRule, which sends the
// same bytes through FromText and through a file. The other tests stand alone, each with a
// TempFolder of its own where files are needed. Results are compared as whole lists or as exact
// bytes, so a stray empty line or a changed line end shows up.
struct ReadCase {
  // Becomes part of the test's name, so it must be unique within the suite and free of blanks and
  // punctuation.
  const char* label;
  std::string bytes;
  TextList expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw
// bytes, which may hold NULs and control characters.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.label;
}

class ReadingRule : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRule, CutsBytesIntoLines) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(TextList::FromText(c.bytes), c.expected);
  TempFolder folder;
  WriteBytes(folder.Path("f.txt"), c.bytes);
  TextList loaded;
  // LoadResult converts to true when the load succeeded; where the kind of failure matters, the
  // tests below look at its status.
  ASSERT_TRUE(loaded.LoadFromFile(folder.Path("f.txt")));
  EXPECT_EQ(loaded, c.expected);
}

// A CR, an LF or a CR LF ends one line, so "0\n\r1" has an empty line between its LF and its CR. A
// NUL ends the whole text, and what follows it is dropped. Those cases pass a length because a
// std::string built from a bare literal would stop at the NUL, and the literal is split because
// "\02" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadingRule,
    ::testing::Values(ReadCase{"crlf", "0\r\n1\r\n2\r\n", {"0", "1", "2"}},
                      ReadCase{"lf", "0\n1\n2\n", {"0", "1", "2"}},
                      ReadCase{"cr", "0\r1\r2\r", {"0", "1", "2"}},
                      ReadCase{"lfcr", "0\n\r1", {"0", "", "1"}},
                      ReadCase{"lastWithoutEnd", "0\r\n1", {"0", "1"}}, ReadCase{"empty", "", {}},
                      ReadCase{"singleCrLf", "\r\n", {""}},
                      ReadCase{"emptyInside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      ReadCase{"nulEnds",
                               std::string("0\r\n1\0"
                                           "2\r\n3",
                                           8),
                               {"0", "1"}},
                      ReadCase{"nulAtStart",
                               std::string("\0"
                                           "abc",
                                           4),
                               {}},
                      ReadCase{"blanksKept", " a \r\n\tb", {" a ", "\tb"}},
                      ReadCase{"crcrlf", "a\r\r\nb", {"a", "", "b"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextList, SaveWritesCrLfAfterEveryLine) {
  TempFolder folder;
  const TextList list{"0", "1", "2"};
  ASSERT_TRUE(list.SaveToFile(folder.Path("n.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("n.txt")), "0\r\n1\r\n2\r\n");
  // An empty list still creates its file, with no line end in it.
  ASSERT_TRUE(TextList{}.SaveToFile(folder.Path("e.txt")));
  EXPECT_TRUE(std::filesystem::exists(folder.Path("e.txt")));
  EXPECT_EQ(std::filesystem::file_size(folder.Path("e.txt")), 0u);
}

TEST(TextList, SaveKeepsEveryByteAndReplacesTheFile) {
  TempFolder folder;
  // The old 28 bytes are more than the 9 written below, so a save that did not shorten the file
  // would leave a tail behind.
  WriteBytes(folder.Path("x.txt"), "old content that is longer\r\n");
  // These two bytes are not valid UTF-8 and must reach the file unconverted.
  const TextList list{std::string("\xe4\xff", 2), "a-b"};
  ASSERT_TRUE(list.SaveToFile(folder.Path("x.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("x.txt")), std::string("\xe4\xff\r\na-b\r\n"));
}

TEST(TextList, FailedSaveReportsAndLeavesNothing) {
  TempFolder folder;
  std::string error;
  // The parent folder does not exist, and the save must not create it: the count at the end of
  // this test allows "dir" alone.
  EXPECT_FALSE(TextList{"a"}.SaveToFile(folder.Path("missing/x.txt"), &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::create_directory(folder.Path("dir"));
  EXPECT_FALSE(TextList{"a"}.SaveToFile(folder.Path("dir"), &error));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path("dir")));
  // Nothing half-written stays beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(TextList, FailedLoadReportsAndEmptiesTheList) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path("dir"));
  for (const std::string& path : {folder.Path("nope.txt"), folder.Path("dir")}) {
    // Starts with an entry so that the check for emptiness proves the failed load cleared it.
    TextList list{"kept?"};
    const platform::LoadResult result = list.LoadFromFile(path);
    EXPECT_EQ(result.status, LoadStatus::CannotRead) << path;
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(list.Empty());
  }
}

TEST(TextList, LoadRefusesMoreLinesThanAllowed) {
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += std::to_string(i) + "\r\n";
  WriteBytes(folder.Path("big.txt"), bytes);
  TextList list;
  // The limit is inclusive: 256 lines fail at 255 and pass at 256. A refused load leaves no lines
  // at all rather than the first 255.
  EXPECT_EQ(list.LoadFromFile(folder.Path("big.txt"), 255).status, LoadStatus::TooManyLines);
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(list.LoadFromFile(folder.Path("big.txt"), 256));
  EXPECT_EQ(list.Count(), 256u);
}

TEST(TextList, LoadRefusesALineLongerThanAllowed) {
  TempFolder folder;
  // The long line has no line end, so the length limit must hold for the last, open line too.
  WriteBytes(folder.Path("long.txt"), "ok\r\n" + std::string(1000, 'x'));
  TextList list;
  EXPECT_EQ(list.LoadFromFile(folder.Path("long.txt"), 255, 999).status, LoadStatus::LineTooLong);
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(list.LoadFromFile(folder.Path("long.txt"), 255, 1000));
  EXPECT_EQ(list, (TextList{"ok", std::string(1000, 'x')}));
}

TEST(TextList, DeleteShiftsLaterEntriesDown) {
  TextList list{"a", "b", "c"};
  list.Delete(0);
  EXPECT_EQ(list, (TextList{"b", "c"}));
  // After the first deletion "c" has moved from index 2 to 1.
  list.Delete(1);
  EXPECT_EQ(list, (TextList{"b"}));
}

TEST(TextList, LookUpFindsFirstEntryIgnoringCase) {
  // Entries 1 to 3 all match "aB", and the lowest index wins. The whole entry must match: neither
  // the beginning "a" nor "x" with a blank after it is found.
  const TextList list{"x", "Ab", "ab", "AB"};
  EXPECT_EQ(list.IndexOf("aB"), 1);
  EXPECT_EQ(list.IndexOf("a"), -1);
  EXPECT_EQ(list.IndexOf("x "), -1);
}

TEST(TextList, SortIsTextOrderIgnoringCase) {
  // Digits compare as characters, so "10" and "12" come before "4". "A" precedes "a", and "b"
  // precedes "B", because they stand in that order here.
  TextList list{"4", "12", "b", "A", "B", "a", "10"};
  list.Sort();
  EXPECT_EQ(list, (TextList{"10", "12", "4", "A", "a", "b", "B"}));
}

// Short lists are sorted by insertion, which is stable whatever the algorithm;
// 24 entries in three groups of equal texts show whether the sort keeps order.
TEST(TextList, SortKeepsTheOrderOfEqualTexts) {
  // Each word occurs in all eight of its spellings, so any swap within a group changes the result.
  TextList list{"XyZ", "mNo", "MNo", "ABC", "XYZ", "ABc", "MNO", "MnO", "XYz", "mNO", "AbC", "mno",
                "abc", "xyz", "abC", "aBC", "xYZ", "mnO", "xYz", "xyZ", "Mno", "Abc", "Xyz", "aBc"};
  list.Sort();
  EXPECT_EQ(list, (TextList{"ABC", "ABc", "AbC", "abc", "abC", "aBC", "Abc", "aBc",
                            "mNo", "MNo", "MNO", "MnO", "mNO", "mno", "mnO", "Mno",
                            "XyZ", "XYZ", "XYz", "xyz", "xYZ", "xYz", "xyZ", "Xyz"}));
}

// A file is read in pieces: a CR as the last byte of one piece and its LF as
// the first of the next still end one line.
TEST(TextList, CrLfSplitBetweenTwoReadsEndsOneLine) {
  TempFolder folder;
  // With 65535 letters the CR is byte 65535 and the LF byte 65536, on either side of a 64 KiB
  // boundary.
  const std::string first(65535, 'x');
  WriteBytes(folder.Path("one.txt"), first + "\r\n" + "y\r\n");
  TextList loaded;
  ASSERT_TRUE(loaded.LoadFromFile(folder.Path("one.txt")));
  EXPECT_EQ(loaded, (TextList{first, "y"}));

  // Lines of three bytes put a CR LF across every boundary of pieces of any power-of-two size.
  std::string bytes;
  TextList expected;
  // The LFs lie at offsets 2, 5, 8 and so on. With pieces of 65536 bytes, the boundary at 131072 =
  // 3 * 43690 + 2 falls between a CR and its LF.
  for (int i = 0; i < 100000; ++i) {
    bytes += "a\r\n";
    expected.Add("a");
  }
  WriteBytes(folder.Path("many.txt"), bytes);
  ASSERT_TRUE(loaded.LoadFromFile(folder.Path("many.txt")));
  // The list still held two entries from the first file, so the count also shows that loading
  // replaces and does not append.
  EXPECT_EQ(loaded.Count(), 100000u);
  EXPECT_EQ(loaded, expected);
}

}  // namespace
