// libFuzzer target of varnodel-calc's --batch reader (RunBatch over a console of strings).
//
// Input: the first byte chooses how the rest arrives (bits 0-3 seed the sizes of the pieces a
// read hands over, bit 4 asks for line-buffered output, bits 5-7 choose the games' rules of
// the command line that apply to every line: none, a soft pity, a count carried in, a 50/50,
// or those with a guarantee); the second byte asks for --strict (bit 0) and puts a byte-order
// mark before the input (bits 1-2: UTF-8's, or the input read as UTF-16 in either order behind
// its mark); the rest is standard input. Checked: the answers do not depend on where the
// pieces end or on the buffering; input with a mark answers as the same text in UTF-8 without
// it; input that is not text gets one message, no answer and status 3; otherwise there is one
// output line per input line, each empty or "percent"/"draws" and tab-separated columns of
// UTF-8 (the result, then a plan's costs); every line is answered as it would be alone; with
// --strict a line is answered as without it or refused with an empty line and a message; the
// status is 0 exactly when nothing was written to standard error, otherwise 3; and a failed
// write gives status 4. Every violated property prints what failed and aborts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/string_console.h"
#include "platform/codepage/codepage.h"

namespace {

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "batch_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// The sizes of the pieces in which reads hand standard input over, in turn: 1 to 13 bytes
// following from `seed`, or the whole rest at once for 0.
std::vector<std::size_t> ReadSizes(unsigned seed) {
  if (seed == 0) return {std::numeric_limits<std::size_t>::max()};
  std::vector<std::size_t> sizes(64);
  unsigned state = seed;
  for (std::size_t& size : sizes) {
    state = state * 1103515245u + 12345u;
    size = 1 + (state >> 16) % 13;
  }
  return sizes;
}

struct Run {
  int status;
  std::string out;
  std::string err;
};

// The games' rules for bits 5-7 of the first byte.
DrawPlan RulesFor(unsigned choice) {
  DrawPlan rules;
  if (choice & 1) {
    rules.softPity = 74;
    rules.softStep = 6;
  }
  if (choice & 2) rules.current = 10;
  if (choice & 4) {
    rules.featured = 50;
    rules.guaranteed = (choice & 3) == 3;
  }
  return rules;
}

DrawPlan g_rules;

Run RunOn(std::string_view input, unsigned seed, bool lineBuffered, bool failWrites = false,
          bool strict = false) {
  StringConsole console(input, ReadSizes(seed));
  if (failWrites) console.FailOut("Broken pipe");
  const int status = RunBatch(console, lineBuffered, strict, g_rules);
  return {status, console.out(), console.err()};
}

// Whether the reader takes `input` for text: no UTF-32 mark, no NUL byte in the first line.
bool IsText(std::string_view input) {
  if (input.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
      input.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    return false;
  }
  return input.substr(0, input.find('\n')).find('\0') == std::string_view::npos;
}

// `text` as UTF-16 in the order `littleEndian` says, behind its mark.
std::string AsUtf16(std::string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : Utf8ToUtf16(text)) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
  }
  return bytes;
}

// The lines of `text`: each ends at a line feed; a last piece without one is a line too.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

void CheckAnswerLine(std::string_view line, std::string_view input) {
  if (line.empty()) return;
  const bool labelled = line.starts_with("percent\t") || line.starts_with("draws\t");
  Require(labelled, "an answer is neither percent nor draws", input);
  const std::string_view rest = line.substr(line.find('\t') + 1);
  const std::string_view text = rest.substr(0, rest.find('\t'));
  Require(!text.empty(), "an answer has an empty text", input);
  Require(IsValidUtf8(line), "an answer is not UTF-8", input);
  // A plan's cost adds one column to the chance and three to the draws.
  const auto columns = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\t'));
  Require(columns == 0 || columns == (line.starts_with("percent\t") ? 1u : 3u),
          "an answer has other columns than a plan's cost gives", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned options = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
  const unsigned seed = options & 0x0F;
  const bool lineBuffered = (options & 0x10) != 0;
  g_rules = RulesFor(options >> 5);
  const unsigned more = data[1];
  const bool strict = (more & 1) != 0;
  const unsigned mark = (more >> 1) & 3;

  const Run whole = RunOn(input, 0, false, false, strict);
  Require(whole.status == kExitOk || whole.status == kExitUnread, "status neither 0 nor 3", input);
  Require((whole.status == kExitOk) == whole.err.empty(), "status and messages disagree", input);

  const Run pieces = RunOn(input, seed, lineBuffered, false, strict);
  Require(pieces.status == whole.status, "the status depends on the reads", input);
  Require(pieces.out == whole.out, "the answers depend on the reads or the buffering", input);
  Require(pieces.err == whole.err, "the messages depend on the reads or the buffering", input);

  // A text behind a mark answers as itself: UTF-8's mark is skipped, and well-formed UTF-8
  // sent as UTF-16 reads back as the same text.
  if (mark != 0 && IsText(input) && IsValidUtf8(input) && !input.starts_with("\xEF\xBB\xBF")) {
    const std::string marked =
        mark == 1 ? "\xEF\xBB\xBF" + std::string(input) : AsUtf16(input, mark == 2);
    const Run read = RunOn(marked, seed, lineBuffered, false, strict);
    Require(read.status == whole.status, "a mark changes the status", input);
    Require(read.out == whole.out, "a mark changes the answers", input);
    Require(read.err == whole.err, "a mark changes the messages", input);
  }

  // The input's own marks are read as marks: its lines are those of the text behind them.
  const bool utf32 = input.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
                     input.starts_with(std::string_view("\0\0\xFE\xFF", 4));
  if (!utf32 && (input.starts_with("\xEF\xBB\xBF") || input.starts_with("\xFF\xFE") ||
                 input.starts_with("\xFE\xFF"))) {
    return 0;
  }
  if (!IsText(input)) {
    Require(whole.status == kExitUnread && whole.out.empty(), "input that is not text answered",
            input);
    Require(std::count(whole.err.begin(), whole.err.end(), '\n') == 1,
            "input that is not text gets other than one message", input);
    return 0;
  }

  std::size_t inputLines = 0;
  ForEachLine(input, [&](std::string_view) { ++inputLines; });
  Require(static_cast<std::size_t>(std::count(whole.out.begin(), whole.out.end(), '\n')) ==
              inputLines,
          "not one output line per input line", input);
  Require(whole.out.empty() || whole.out.back() == '\n', "output not ended by a line feed",
          input);

  // Every line is answered as it is alone: nothing of one line carries over to the next; and
  // --strict answers a line as without it or not at all.
  const Run lenient = strict ? RunOn(input, 0, false) : whole;
  std::string_view answers = whole.out;
  std::string_view lenientAnswers = lenient.out;
  ForEachLine(input, [&](std::string_view line) {
    const std::size_t end = answers.find('\n');
    const std::string_view answer = answers.substr(0, end);
    answers.remove_prefix(end + 1);
    const std::size_t lenientEnd = lenientAnswers.find('\n');
    const std::string_view lenientAnswer = lenientAnswers.substr(0, lenientEnd);
    lenientAnswers.remove_prefix(lenientEnd + 1);
    CheckAnswerLine(answer, input);
    Require(answer == lenientAnswer || answer.empty(), "--strict changes an answer", line);
    // A line that is alone is the first line: bytes that start a mark or a NUL byte in it are
    // read as of the whole input, not as of a line.
    if (!IsText(line) || line.starts_with("\xEF\xBB\xBF") || line.starts_with("\xFF\xFE") ||
        line.starts_with("\xFE\xFF")) {
      return;
    }
    const Run alone = RunOn(std::string(line) + '\n', 0, false, false, strict);
    Require(alone.out.size() == answer.size() + 1 && alone.out.starts_with(answer),
            "a line is answered differently alone", line);
  });
  if (strict) {
    Require(std::count(whole.err.begin(), whole.err.end(), '\n') >=
                std::count(lenient.err.begin(), lenient.err.end(), '\n'),
            "--strict refuses fewer lines", input);
  }

  const Run failed = RunOn(input, seed, lineBuffered, true, strict);
  Require(failed.status == (whole.out.empty() ? whole.status : kExitWriteFailed),
          "a failed write gives the wrong status", input);
  return 0;
}
