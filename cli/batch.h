#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/planner.h"
#include "cli/console.h"
#include "cli/field_text.h"
#include "platform/codepage/codepage.h"

// Answers a stream of requests, one a line: up to four tab-separated field texts in UTF-8
// (numerator, denominator, draws, percent; fields left out at the end are empty), then up to
// three more for the plan (wins, pity, cost, read by ReadPlan; empty ones are not given), the line
// ending in LF or CR LF. Each field is read as a field of the window reads it (converted to
// CP932, cut to kFieldMaxTextBytes) and the four go through ResolveEnter. For each line, one
// line of output: "percent" or "draws", a tab and the text, or an empty line where the
// calculator would change nothing. A line whose plan asks more than the calculator is answered
// by ResolvePlan, and with a cost AppendBatchColumns adds its columns; a line of four fields,
// or with the plan's fields empty, answers as the calculator. A line that is not UTF-8, has
// more than seven fields or a plan that ReadPlan refuses gets
// an empty output line and a message naming its number on standard error; so does, when
// `strict`, a line with a field that is not wholly one number (FirstFieldNotANumber).
// The input is UTF-8, with or without a byte-order mark (EF BB BF, skipped), or UTF-16 in
// either byte order with its byte-order mark (FF FE or FE FF), read as the same text in UTF-8;
// in UTF-16 a line with a lone surrogate or an odd byte at the end is not read. Input that
// starts with a UTF-32 byte-order mark, or whose first line holds a NUL byte (UTF-16 without
// its mark, or no text at all), is not text: one message on standard error, no line answered
// and nothing more taken (InputIsText turns false).
// Memory stays the same whatever the input: of a field only the bytes that can reach the
// field's kept text are kept, and output is written in blocks of kOutputBlockBytes, or line
// by line when `lineBuffered`.
class BatchAnswerer {
 public:
  static constexpr std::size_t kOutputBlockBytes = 64 * 1024;

  // `rules`: the games' rules (soft pity, current count, featured share, guarantee) that apply
  // to every line, beside each line's own wins, pity and cost; a line under any of them is
  // answered by ResolvePlan, and refused, like a plan that does not read, where its chance or
  // plan is (RefusalForChance, --current at or past the line's pity).
  BatchAnswerer(Console& console, bool lineBuffered, bool strict = false,
                const DrawPlan& rules = {});

  // Takes the next bytes of the input and answers every line they end. False once writing to
  // standard output has failed; then it takes nothing more.
  bool Feed(std::string_view bytes);
  // The end of the input: answers a last line without a line feed when `answerLastLine`, and
  // writes what is left. False when writing failed.
  bool Finish(bool answerLastLine);

  // Whether every line so far was read (UTF-8 with at most seven fields, a plan that reads, and when strict
  // every field empty or one number).
  bool AllRead() const { return m_allRead; }
  // False once the input has shown itself not to be text; then nothing more is taken.
  bool InputIsText() const { return m_encoding != Encoding::kNotText; }

 private:
  static constexpr std::size_t kFieldCount = 7;
  enum class Encoding { kUndecided, kUtf8, kUtf16Le, kUtf16Be, kNotText };

  // Settles the encoding from the first bytes of the input, held in m_head until they tell
  // (`atEnd`: no more will come). Returns the bytes after the byte-order mark.
  std::string_view DecideEncoding(std::string_view bytes, bool atEnd);
  // UTF-16 bytes to UTF-8, a unit or surrogate cut off at the end held back for the next call
  // (or, `atEnd`, kept as bytes that are not UTF-8).
  std::string_view DecodeUtf16(std::string_view bytes, bool atEnd);
  // The input's bytes after the mark, through DecodeUtf16 when it is UTF-16, to FeedUtf8.
  void Take(std::string_view bytes, bool atEnd);
  void FeedUtf8(std::string_view bytes);
  void RejectInput();
  // Why a line that is not well-formed in the input's encoding is not read.
  const char* NotValidText() const;

  // Answers the line at the start of `bytes` when it ends there; returns the bytes it took,
  // its line feed included, or 0 when `bytes` holds no line feed.
  std::size_t AnswerWholeLine(std::string_view bytes);
  void AddToLine(std::string_view piece);
  void AddToField(std::string_view bytes);
  void EndLine();
  // Answers a line's fields, well-formed UTF-8; `ascii` when they are known to be ASCII.
  void Answer(const std::array<std::string_view, kFieldCount>& utf8Fields, bool ascii);
  void RejectLine(std::string_view reason);
  void LineDone();
  bool Flush();

  Console& m_console;
  bool m_lineBuffered;
  bool m_strict;
  DrawPlan m_rules;
  std::array<std::string, kFieldCount> m_fields;   // a line's fields, when it spans reads
  std::array<std::string, kFieldCount> m_scratch;  // CP932 texts of fields that are not ASCII
  std::size_t m_field = 0;
  bool m_tooManyFields = false;
  bool m_lineStarted = false;
  bool m_pendingCr = false;
  Utf8Check m_check;
  std::uint64_t m_lineNumber = 0;
  bool m_allRead = true;
  bool m_writeFailed = false;
  std::string m_out;
  Encoding m_encoding = Encoding::kUndecided;
  std::string m_head;     // the first bytes, while they do not tell the encoding
  std::string m_units;    // UTF-16 bytes of a unit or a high surrogate not yet complete
  std::u16string m_wide;  // scratch of DecodeUtf16
  std::string m_decoded;  // scratch of DecodeUtf16
};

// Runs --batch: reads standard input to its end through a BatchAnswerer, line-buffered when
// `lineBuffered` or when standard output is a terminal, strict when `strict`. Returns kExitOk when every line was
// read, kExitUnread when a line was not, the input is not text or reading failed,
// kExitWriteFailed when writing failed; messages go to standard error. `rules` as for
// BatchAnswerer.
int RunBatch(Console& console, bool lineBuffered, bool strict = false,
             const DrawPlan& rules = {});
