/*
 * Feeds tab-separated requests to RunBatch through an in-memory console and checks the answers,
 * the messages on standard error, the exit status and how reads and writes are cut. Most cases are
 * rows of one table type, run by a single parameterized test at several read sizes; separate tests
 * cover the rules that apply to a whole run, strict reading, buffering and failures. The rule
 * behind nearly all of them is one output line for each input line, left empty when there is
 * nothing to compute or the line is refused, so that answers stay aligned with requests. A refused
 * line is also named by its number, counted from 1, and makes the exit status kExitUnread without
 * stopping the run.
 */
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fields.h"
#include "cli/string_console.h"
#include "cli/exit_status.h"
#include "platform/codepage/codepage.h"

namespace {

// One input with everything a run must produce from it. The expectations hold for every read size,
// so a row must not depend on how the input is cut.
struct BatchCase {
  // Becomes part of the test's name, so it must be unique within its suite and made of letters,
  // digits or underscores.
  const char* name;
  std::string input;
  std::string out;                    // stdout, exactly
  std::vector<std::string> errLines;  // stderr, line by line
  // One refused line is enough for kExitUnread, even when the other lines were answered.
  int exitStatus;
};

// googletest finds this by argument-dependent lookup. PrintToStringParamName builds the Planner
// suite's test names from it, so it must print the bare name and nothing else.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

// Splits at line feeds and drops them. Empty lines in between are kept: "a\n\nb" gives "a", "" and
// "b". An empty text gives no lines at all, which is what a row with {} for errLines expects.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The body moves start past the line feed before the loop's step searches again, so each search
  // begins at the next line.
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Text that ends in a line feed leaves start equal to the size, so no extra empty line is added;
  // an unterminated last line is kept.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Holds no state of its own. The four suites instantiated from it differ in their rows alone and
// share the one test body.
class BatchTest : public ::testing::TestWithParam<BatchCase> {};

// Pipes hand the input over in pieces of any size: the answers must not depend on where a
// piece ends (inside CR LF, inside a UTF-8 sequence, on a tab).
TEST_P(BatchTest, AnswersEveryLine) {
  const BatchCase& c = GetParam();
  // Size 1 cuts inside every multi-byte sequence and every CR LF; 2 and 7 shift the cuts to other
  // places. 65536 takes a short input in one read, yet the megabyte field still spans many.
  for (const std::size_t readSize :
       {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{65536}}) {
    SCOPED_TRACE(readSize);
    // A fresh console for each size, so that out() and err() hold the text of one run.
    StringConsole console(c.input, readSize);
    EXPECT_EQ(RunBatch(console, false), c.exitStatus);
    EXPECT_EQ(console.out(), c.out);
    EXPECT_EQ(Lines(console.err()), c.errLines);
  }
}

// 1048576 nines, longer than the largest read size used here, so the field is gathered over
// several reads in every run.
const std::string kOverlong = std::string(1 << 20, '9');
// 確率99%まで in UTF-8.
const std::string kUnreachable =
    "\xE7\xA2\xBA\xE7\x8E\x87"
    "99%\xE3\x81\xBE\xE3\x81\xA7";

// Requests that are all readable, so each exits with kExitOk. Fields missing at the end of a line
// count as empty: "1\t319" has neither draws nor percentage and gets an empty line. FieldRules
// reads "1/319" as 1 and "1d2" as 100, so 2.5 draws give 1 - 0.99^2.5, or 2.48 %. OverlongFieldCut
// sends 99 bytes; the last 9 falls away and 31 draws remain, hence the same 9.27 as in
// CrInsideField.
INSTANTIATE_TEST_SUITE_P(
    Requests, BatchTest,
    ::testing::Values(
        BatchCase{"Forward", "1\t319\t319\n", "percent\t63.27\n", {}, kExitOk},
        BatchCase{"Inverse", "1\t319\t\t50\n", "draws\t220.77\n", {}, kExitOk},
        BatchCase{"Unreachable", "1\t319\t\t100\n", "draws\t" + kUnreachable + "\n", {}, kExitOk},
        BatchCase{"BothFilledDrawsWin", "1\t319\t319\t50\n", "percent\t63.27\n", {}, kExitOk},
        BatchCase{"NothingToCompute", "1\t319\n1\t319\t\t\n", "\n\n", {}, kExitOk},
        BatchCase{"EmptyNumerator", "\t319\t319\n", "\n", {}, kExitOk},
        BatchCase{"EmptyLine", "\n", "\n", {}, kExitOk},
        BatchCase{"EmptyInput", "", "", {}, kExitOk},
        BatchCase{"NoLineFeedAtEnd", "1\t2\t2", "percent\t75.00\n", {}, kExitOk},
        BatchCase{
            "CrLf", "1\t2\t2\r\n1\t2\t\t75\r\n", "percent\t75.00\ndraws\t2.00\n", {}, kExitOk},
        // The CR of CR LF is no text of the last field: the draws stay empty.
        BatchCase{"CrLfAfterEmptyField", "1\t319\t\r\n1\t319\t\t\r\n", "\n\n", {}, kExitOk},
        BatchCase{"CrAtEndOfInput", "1\t2\t2\r", "percent\t75.00\n", {}, kExitOk},
        // A carriage return inside a field is one of its bytes: "31\r9" reads as 31.
        BatchCase{"CrInsideField", "1\t319\t31\r9\n", "percent\t9.27\n", {}, kExitOk},
        BatchCase{"BlankFieldIsFilled", "1\t319\t \t50\n", "percent\t0.00\n", {}, kExitOk},
        BatchCase{"FieldRules", "1/319\t1d2\t2.5\n", "percent\t2.48\n", {}, kExitOk},
        BatchCase{"InfAndNanReadAsZero",
                  "1\t319\tinf\nnan\t319\t\t50\n",
                  "percent\t0.00\ndraws\t-inf\n",
                  {},
                  kExitOk},
        BatchCase{"FullWidthDigitIsNotADigit",
                  "\xEF\xBC\x91\t319\t319\n",
                  "percent\t0.00\n",
                  {},
                  kExitOk},
        BatchCase{"ZeroDenominator", "1\t0\t3\n", "percent\tinf\n", {}, kExitOk},
        // Only the first 98 bytes of a field count: 96 blanks and "31".
        BatchCase{"OverlongFieldCut",
                  "1\t319\t" + std::string(96, ' ') + "319\n",
                  "percent\t9.27\n",
                  {},
                  kExitOk},
        BatchCase{"MegabyteField",
                  "1\t319\t" + kOverlong + "\n1\t319\t" + std::string(98, '9') + "\n",
                  "percent\t100.00\npercent\t100.00\n",
                  {},
                  kExitOk}),
    [](const ::testing::TestParamInfo<BatchCase>& row) { return std::string(row.param.name); });

// The plan's fields after the four: wins, pity and cost.
INSTANTIATE_TEST_SUITE_P(
    Planner, BatchTest,
    ::testing::Values(
        BatchCase{"TwoWins", "1\t319\t1000\t\t2\n1\t319\t\t50\t2\n",
                  "percent\t82.06\ndraws\t535.05\n", {}, kExitOk},
        BatchCase{"EmptyPlanFieldsAnswerAsTheCalculator", "1\t319\t\t50\t\t\t\r\n1\t319\t\t100\t1\n",
                  "draws\t220.77\ndraws\t" + std::string("\xE7\xA2\xBA\xE7\x8E\x87") +
                      "99%\xE3\x81\xBE\xE3\x81\xA7\n",
                  {}, kExitOk},
        BatchCase{"CostColumns", "1\t319\t319\t\t\t\t300\n1\t319\t\t90\t\t\t300\n",
                  "percent\t63.27\t95700.00\ndraws\t733.37\t734.00\t220011.82\t220200.00\n", {},
                  kExitOk},
        BatchCase{"PityAndCost", "1\t319\t\t100\t\t300\t300\n1\t319\t\t120\t\t300\t300\n",
                  "draws\t300.00\t300.00\t90000.00\t90000.00\ndraws\t" +
                      std::string("\xE7\xA2\xBA\xE7\x8E\x87") +
                      "99%\xE3\x81\xBE\xE3\x81\xA7\t\t\t\n",
                  {}, kExitOk},
        BatchCase{"NothingToComputeWithAPlan", "1\t319\t\t\t2\n", "\n", {}, kExitOk},
        BatchCase{"BadPlanFieldsAreNotRead",
                  "1\t319\t5\t\tmany\n1\t319\t5\t\t2\t9007199254740993\n1\t319\t5\t\t\t\t-3\n"
                  "1\t2\t2\n",
                  "\n\n\npercent\t75.00\n",
                  {"varnodel-calc: line 1: the wins field is not a whole number from 1 to 100000: "
                   "'many'",
                   "varnodel-calc: line 2: the pity field is above 9007199254740992 (2^53), the "
                   "most draws counted exactly: '9007199254740993'",
                   "varnodel-calc: line 3: the cost field is not a price of 0 or more: '-3'"},
                  kExitUnread}),
    testing::PrintToStringParamName());

// The games' options of the command line apply to every line, beside each line's own wins,
// pity and cost.
TEST(BatchRules, ApplyToEveryLine) {
  DrawPlan rules;
  rules.current = 70;
  rules.featured = 50;
  StringConsole console(
      "3\t500\t90\n3\t500\t\t50\t2\t90\t160\n3\t2\t5\n3\t500\t5\t\t\t60\n\t500\t5\n");
  // The arguments after the console are line buffering, strict reading and the rules shared by all
  // lines.
  EXPECT_EQ(RunBatch(console, false, false, rules), kExitUnread);
  EXPECT_EQ(console.out(), "percent\t26.02\ndraws\t157.00\t157.00\t25120.00\t25120.00\n\n\n\n");
  EXPECT_EQ(Lines(console.err()),
            (std::vector<std::string>{
                "varnodel-calc: line 3: NUMERATOR/DENOMINATOR is not a chance from 0 to 1 (a "
                "numerator from 0 up to the denominator), as --wins above 1, --pity and the "
                "games' options need: '3/2'",
                "varnodel-calc: line 4: --current is at or past the hard pity: give fewer draws "
                "than the pity field (60)"}));
}

// Each refused line keeps its place as an empty answer, and the lines around it are still
// answered. SequenceCutByTab holds bytes that would form one character if joined; the tab between
// them makes both fields invalid. InvalidPastTheKeptBytes shows that validity covers the whole
// line, not just the bytes a field keeps. EightFields has seven tabs: fields count even when they
// are empty.
INSTANTIATE_TEST_SUITE_P(
    Unread, BatchTest,
    ::testing::Values(BatchCase{"InvalidUtf8MidStream",
                                "1\t319\t319\n1\t\xFF\t3\n1\t319\t\t50\n",
                                "percent\t63.27\n\ndraws\t220.77\n",
                                {"varnodel-calc: line 2: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"Cp932Bytes",
                                "1\t319\t\x8a\x6d\n",
                                "\n",
                                {"varnodel-calc: line 1: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"SequenceCutByTab",
                                "1\t3\xE7\t\xA2\xBA\n",
                                "\n",
                                {"varnodel-calc: line 1: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"SequenceCutByLineEnd",
                                "1\t319\t\xE7\xA2\n1\t2\t2\n",
                                "\npercent\t75.00\n",
                                {"varnodel-calc: line 1: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"SequenceCutByCrLf",
                                "1\t319\t\xE7\xA2\r\n",
                                "\n",
                                {"varnodel-calc: line 1: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"InvalidPastTheKeptBytes",
                                "1\t319\t" + kOverlong + "\xFF\n",
                                "\n",
                                {"varnodel-calc: line 1: not valid UTF-8"},
                                kExitUnread},
                      BatchCase{"EightFields",
                                "1\t2\t2\t\t\t\t\t\n1\t2\t2\n",
                                "\npercent\t75.00\n",
                                {"varnodel-calc: line 1: more than seven tab-separated fields"},
                                kExitUnread},
                      BatchCase{"SeveralLinesNamed",
                                "\xFF\n\n\xC0\xAF\n",
                                "\n\n\n",
                                {"varnodel-calc: line 1: not valid UTF-8",
                                 "varnodel-calc: line 3: not valid UTF-8"},
                                kExitUnread}),
    [](const ::testing::TestParamInfo<BatchCase>& row) { return std::string(row.param.name); });

// The same text as UTF-16 in `littleEndian` order or the other, with its byte-order mark.
std::string Utf16Bytes(std::u16string_view text, bool littleEndian) {
  std::string bytes;
  // The mark goes through the same loop as the text, so it comes out as FF FE or FE FF to match
  // the chosen order. Units are not checked, which lets a row pass a lone surrogate through
  // unchanged.
  for (const char16_t unit : std::u16string(u"\uFEFF") + std::u16string(text)) {
    // Mask and shift work on the unit's value, so the bytes do not depend on the byte order of the
    // machine running the test.
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    // The braces matter: they make a string of these two characters, where parentheses would mean
    // a count and a fill character.
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// What Windows tools write: UTF-8 after a byte-order mark (Notepad, PowerShell 7's
// Out-File -Encoding utf8BOM) and UTF-16 with its mark (PowerShell 5's >). Input that is neither
// is refused as a whole, with one message and no answers.
INSTANTIATE_TEST_SUITE_P(
    Encodings, BatchTest,
    ::testing::Values(
        BatchCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" "1\t319\t319\n1\t319\t\t50\n",
                  "percent\t63.27\ndraws\t220.77\n", {}, kExitOk},
        BatchCase{"Utf8ByteOrderMarkAlone", "\xEF\xBB\xBF", "", {}, kExitOk},
        BatchCase{"Utf16Le", Utf16Bytes(u"1\t319\t319\r\n1\t319\t\t50\r\n", true),
                  "percent\t63.27\ndraws\t220.77\n", {}, kExitOk},
        BatchCase{"Utf16Be", Utf16Bytes(u"1\t319\t319\n1\t319\t\t100", false),
                  "percent\t63.27\ndraws\t" + kUnreachable + "\n", {}, kExitOk},
        BatchCase{"Utf16LoneSurrogate", Utf16Bytes(u"1\t2\t2\n1\t\xD800\t3\n1\t2\t1\n", true),
                  "percent\t75.00\n\npercent\t50.00\n",
                  {"varnodel-calc: line 2: not valid UTF-16"}, kExitUnread},
        BatchCase{"Utf16OddByteAtTheEnd", Utf16Bytes(u"1\t2\t2\n", true) + "1",
                  "percent\t75.00\n\n", {"varnodel-calc: line 2: not valid UTF-16"},
                  kExitUnread},
        BatchCase{"Utf16WithoutItsMark", std::string("1\0\t\0" "3\0\n\0", 8), "",
                  {"varnodel-calc: standard input is not text: neither UTF-8 nor UTF-16 with "
                   "its byte-order mark"},
                  kExitUnread},
        BatchCase{"Utf32", std::string("\xFF\xFE\0\0" "1\0\0\0\n\0\0\0", 12), "",
                  {"varnodel-calc: standard input is not text: neither UTF-8 nor UTF-16 with "
                   "its byte-order mark"},
                  kExitUnread},
        BatchCase{"NulInTheFirstLine", std::string("1\t319\t3\0" "19\n1\t2\t2\n", 14), "",
                  {"varnodel-calc: standard input is not text: neither UTF-8 nor UTF-16 with "
                   "its byte-order mark"},
                  kExitUnread}),
    [](const ::testing::TestParamInfo<BatchCase>& row) { return std::string(row.param.name); });

// --strict names the fields of UTF-8 with a mark and of UTF-16 by their own text.
TEST(BatchStrictTest, ReadsTheFieldsOfMarkedInput) {
  // One request in three encodings, which must all give the same message in UTF-8.
  for (const std::string& input :
       {std::string("\xEF\xBB\xBF" "1\t319\tabc\n"), Utf16Bytes(u"1\t319\tabc\n", true),
        Utf16Bytes(u"1\t319\tabc\n", false)}) {
    // An odd read size cuts UTF-16 units in half, and for the UTF-8 input the first read holds
    // nothing but the mark.
    StringConsole console(input, 3);
    EXPECT_EQ(RunBatch(console, false, true), kExitUnread);
    EXPECT_EQ(console.out(), "\n");
    EXPECT_EQ(console.err(), "varnodel-calc: line 1: the draws field is not one number: 'abc'\n");
  }
  // Characters beyond ASCII and a surrogate pair (no CP932 form: "?"), cut across reads.
  const std::string wide = Utf16Bytes(u"1\t319\t\uFF41\U0001F600\n", true);
  // At sizes 1 and 3 the cuts fall inside units and between the halves of the surrogate pair,
  // which must still come out as a single "?".
  for (const std::size_t readSize : {std::size_t{1}, std::size_t{3}, std::size_t{65536}}) {
    StringConsole console(wide, readSize);
    EXPECT_EQ(RunBatch(console, false, true), kExitUnread);
    EXPECT_EQ(console.err(),
              "varnodel-calc: line 1: the draws field is not one number: '\uFF41?'\n");
  }
  // The mark must be taken off before the numerator is judged; left in front of the "1", it would
  // make the field something other than one number and strict reading would refuse the line.
  StringConsole marked("\xEF\xBB\xBF" "1\t319\t319\n");
  EXPECT_EQ(RunBatch(marked, false, true), kExitOk);
  EXPECT_EQ(marked.out(), "percent\t63.27\n");
}

// With --strict a line with a field that is not wholly one number is answered with an empty
// line and named on standard error; the other lines are answered as without it.
TEST(BatchStrictTest, RefusesLinesWithAFieldThatIsNotOneNumber) {
  const std::string input =
      "1\t319\t1,5\n"
      "1\t319\t 319 \n"
      "abc\t319\t\t50\n"
      "1\t319\t\t50 %\n"
      "1\t319\t" + kUnreachable + "\t100\n"
      "1\t\xEF\xBC\x93\t2\n"
      "1\t319\t\t\n";
  for (const std::size_t readSize : {std::size_t{1}, std::size_t{65536}}) {
    SCOPED_TRACE(readSize);
    StringConsole console(input, readSize);
    EXPECT_EQ(RunBatch(console, false, true), kExitUnread);
    EXPECT_EQ(console.out(), "\npercent\t63.27\n\n\ndraws\t" + kUnreachable + "\n\n\n");
    EXPECT_EQ(Lines(console.err()),
              (std::vector<std::string>{
                  "varnodel-calc: line 1: the draws field is not one number: '1,5'",
                  "varnodel-calc: line 3: the numerator field is not one number: 'abc'",
                  "varnodel-calc: line 4: the percent field is not one number: '50 %'",
                  "varnodel-calc: line 6: the denominator field is not one number: '\uFF13'"}));
  }
  // The same input without strict reading: no line is refused, so the status is kExitOk and
  // nothing is written to standard error.
  StringConsole lenient(input);
  EXPECT_EQ(RunBatch(lenient, false), kExitOk);
  EXPECT_EQ(lenient.err(), "");
}

// Inputs made of the awkward pieces in any order: a line answered where it lies in one read
// and a line gathered over many reads must give the same answers and messages.
TEST(BatchReadSizeTest, AnswersDoNotDependOnWhereReadsEnd) {
  // Sixteen pieces, with the tab listed twice to make lines of several fields likelier. The long
  // ones run past what a field keeps, one with valid bytes and one with broken sequences, and the
  // partial sequences may or may not be completed by what follows.
  const std::vector<std::string> pieces = {"1",
                                           "319",
                                           "\t",
                                           "\t",
                                           "\n",
                                           "\r",
                                           "\r\n",
                                           "50",
                                           "100",
                                           " ",
                                           "\xE7\xA2\xBA",
                                           "\xE7\xA2",
                                           "\xFF",
                                           kUnreachable,
                                           std::string(300, '9'),
                                           std::string(150, '\xE7') + "\xA2\xBA"};
  // A fixed seed makes every run build the same inputs, so a failing round can be repeated by its
  // number.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    // Unsigned arithmetic wraps modulo 2^32. The upper half is returned because the low bits of
    // such a generator repeat quickly: the lowest four have a period of 16, and with sixteen
    // pieces the remainder would use exactly those.
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    std::string input;
    for (int i = 0; i < 60; ++i) input += pieces[next() % pieces.size()];
    StringConsole whole(input);
    // This run is the yardstick for the others. No answers are written down for these inputs; what
    // is checked is that every read size agrees with it in status, output and messages.
    const int wholeStatus = RunBatch(whole, false);
    for (const std::size_t readSize : {std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
      StringConsole pieced(input, readSize);
      EXPECT_EQ(RunBatch(pieced, false), wholeStatus) << readSize;
      EXPECT_EQ(pieced.out(), whole.out()) << readSize;
      EXPECT_EQ(pieced.err(), whole.err()) << readSize;
    }
  }
}


// 13 bytes with a line feed as the sixth, so at 5 bytes a read the first line is complete in the
// second read. The empty third line must still be written as an answer.
const std::string kThreeRequests = "1\t2\t1\n1\t2\t2\n\n";

// Compares the separate writes, not the joined text: a reader waiting on a terminal or a
// line-buffered pipe needs each answer as soon as it is ready, while other output is gathered.
TEST(BatchBufferingTest, WritesEachLineWhenLineBufferedOrOnATerminal) {
  struct Case {
    const char* name;
    bool lineBuffered;
    bool terminal;
    std::vector<std::string> writes;
  };
  const std::vector<std::string> perLine = {"percent\t50.00\n", "percent\t75.00\n", "\n"};
  // Either flag alone is enough for a write per line. With neither, the 29 bytes of answers go out
  // in one write at the end.
  for (const Case& c :
       {Case{"LineBuffered", true, false, perLine}, Case{"Terminal", false, true, perLine},
        Case{"Blocks", false, false, {"percent\t50.00\npercent\t75.00\n\n"}}}) {
    SCOPED_TRACE(c.name);
    StringConsole console(kThreeRequests, 5);
    console.SetOutIsTerminal(c.terminal);
    EXPECT_EQ(RunBatch(console, c.lineBuffered), kExitOk);
    EXPECT_EQ(console.writes(), c.writes);
  }
}

// 20000 answers of 14 bytes make 280000 bytes, enough to need more than one block.
TEST(BatchBufferingTest, WritesInBlocksOfBoundedSize) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "1\t319\t319\n";
  StringConsole console(input, 5);
  EXPECT_EQ(RunBatch(console, false), kExitOk);
  std::string joined;
  for (const std::string& write : console.writes()) {
    // A block may pass the limit by the answer that fills it; the 128 bytes leave room for that
    // last line.
    EXPECT_LE(write.size(), BatchAnswerer::kOutputBlockBytes + 128);
    // Blocks end between answers, so no line is split over two writes.
    EXPECT_EQ(write.back(), '\n');
    joined += write;
  }
  EXPECT_GT(console.writes().size(), 1u);
  // The total shows that no answer is lost or written twice where one block ends and the next
  // begins.
  EXPECT_EQ(joined.size(), 20000u * std::string("percent\t63.27\n").size());
}

TEST(BatchFailureTest, FailedWriteStopsTheRun) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += kThreeRequests;
  StringConsole console(input, 5);
  console.FailOut("Broken");
  // Line buffering makes the first answer a write of its own, so the failure shows at once. In
  // blocks it would surface at a later write, and the count of reads below would not hold.
  EXPECT_EQ(RunBatch(console, true), kExitWriteFailed);
  EXPECT_EQ(console.err(), "varnodel-calc: cannot write the output: Broken\n");
  // The first answer fails (in the second read); the rest of the input is not read.
  EXPECT_EQ(console.reads(), 2);
}

TEST(BatchFailureTest, FailedReadAnswersTheCompleteLinesOnly) {
  // The last line has no line feed. At a normal end of input it would be answered, but after a
  // failed read it may be a fragment, the "2" perhaps the start of a longer number, so it is
  // dropped.
  StringConsole console("1\t2\t1\n1\t2\t2", 5);
  console.FailReadAtEnd("Broken");
  EXPECT_EQ(RunBatch(console, false), kExitUnread);
  // The answer already gathered is still written out although the run ends in an error.
  EXPECT_EQ(console.writes(), std::vector<std::string>{"percent\t50.00\n"});
  EXPECT_EQ(console.err(), "varnodel-calc: cannot read standard input: Broken\n");
}

// A plan's field cut to what a field keeps may end inside a character: its message is still
// UTF-8, the cut byte shown as U+FFFD.
TEST(BatchFailureTest, MessageOfACutFieldIsUtf8) {
  // The text is the fifth field, wins. The input is valid UTF-8 as a whole, so the line is refused
  // for not being a number. The cut keeps the x's and just the first byte of the three-byte
  // character.
  const std::string input = "1\t319\t\t\t" + std::string(kFieldMaxTextBytes - 1, 'x') + "\xE3\x81\x82\n";
  StringConsole console(input);
  EXPECT_EQ(RunBatch(console, false), kExitUnread);
  EXPECT_TRUE(IsValidUtf8(console.err())) << console.err();
  // The closing quote right after the replacement character shows that the text stops there, with
  // one U+FFFD for the single byte kept.
  EXPECT_NE(console.err().find(std::string(kFieldMaxTextBytes - 1, 'x') + "\xEF\xBF\xBD'"), std::string::npos)
      << console.err();
}

// Input that is not text is not read past the read that shows it.
TEST(BatchFailureTest, InputThatIsNotTextIsNotReadFurther) {
  // Built by count because a literal would end at its first NUL. The first read of 16 bytes
  // already holds all four, so one read is enough to refuse the input, though good requests
  // follow.
  std::string input(4, '\0');
  for (int i = 0; i < 100; ++i) input += kThreeRequests;
  StringConsole console(input, 16);
  EXPECT_EQ(RunBatch(console, false), kExitUnread);
  EXPECT_EQ(console.out(), "");
  EXPECT_EQ(console.reads(), 1);
}

}  // namespace
