/*
 * Answers a stream of tab-separated lines, one output line for each, without holding the whole
 * input. RunBatch reads blocks for Feed, which settles the encoding from the first bytes and sends
 * UTF-8, decoded from UTF-16 where needed, to FeedUtf8. A line whole within a block goes through
 * AnswerWholeLine; one split over blocks is gathered by AddToLine and closed by EndLine; both end
 * in Answer or RejectLine. Answers collect in m_out until Flush, while m_allRead and m_writeFailed
 * carry the outcome to the exit status. Finish must follow the last Feed, because it deals with
 * held-back bytes and an unended line.
 */
#include "cli/batch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "calc/text_to_number.h"
#include "cli/exit_status.h"
#include "cli/plan_options.h"
#include "cli/messages.h"
#include "cli/strict_fields.h"

namespace {

// Enough UTF-8 for the kFieldMaxTextBytes + 1 characters that decide a field's kept text.
constexpr std::size_t kKeptFieldBytes = 4 * (kFieldMaxTextBytes + 1);
constexpr std::size_t kReadBytes = 64 * 1024;
constexpr std::string_view kPrefix = "varnodel-calc: ";
// The fields of a line that are the calculator's; the plan's follow.
constexpr std::size_t kCalcFieldCount = 4;

// How a message about a line names a field.
std::string_view NameInALine(CalcField field) {
  switch (field) {
    case CalcField::kNumerator:
      return Tr("the numerator field");
    case CalcField::kDenominator:
      return Tr("the denominator field");
    case CalcField::kRepetitions:
      return Tr("the draws field");
    case CalcField::kWinPercent:
      return Tr("the percent field");
  }
  return {};
}

}  // namespace

BatchAnswerer::BatchAnswerer(Console& console, bool lineBuffered, bool strict,
                             const DrawPlan& rules)
    : m_console(console), m_lineBuffered(lineBuffered), m_strict(strict), m_rules(rules) {
  // AddToField never keeps more than this, and EndLine clears the strings rather than replacing
  // them, so gathering lines needs no further growth.
  for (std::string& field : m_fields) field.reserve(kKeptFieldBytes);
  // LineDone flushes only after an answer has been added, so the buffer can pass the block size by
  // that answer; the extra room is for it.
  m_out.reserve(kOutputBlockBytes + kFieldBufferSize + 16);
}

// False means that a write failed. Input rejected as not text still gives true, so the caller has
// to ask InputIsText as well.
bool BatchAnswerer::Feed(std::string_view bytes) {
  if (m_encoding == Encoding::kUndecided) {
    const std::string_view rest = DecideEncoding(bytes, false);
    // Undecided means that the bytes so far are all in m_head; the next read or Finish goes on
    // from there.
    if (m_encoding == Encoding::kUndecided) return !m_writeFailed;
    if (!m_head.empty()) {
      // The first bytes were gathered over reads: what follows the mark is in m_head, and
      // this read's bytes after them are `rest`.
      const std::string head = std::move(m_head);
      // A moved-from string has no specified content, so it is emptied explicitly.
      m_head.clear();
      Take(head, false);
    }
    bytes = rest;
  }
  Take(bytes, false);
  return !m_writeFailed;
}

// Returns the part of `bytes` still to be taken; bytes gathered in m_head that are not part of a
// mark stay there and must be taken first. For EF BB BF 31 32 in one read, m_head ends as "1" and
// "2" is returned.
std::string_view BatchAnswerer::DecideEncoding(std::string_view bytes, bool atEnd) {
  static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  static constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
  static constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
  static constexpr std::string_view kUtf32LeMark("\xFF\xFE\0\0", 4);
  static constexpr std::string_view kUtf32BeMark("\0\0\xFE\xFF", 4);
  static constexpr std::size_t kLongestMark = 4;
  const auto startsAMark = [](unsigned char byte) {
    return byte == 0xEF || byte == 0xFF || byte == 0xFE || byte == 0x00;
  };
  // Most input starts with a byte that starts no mark: it is UTF-8, taken where it lies.
  if (m_head.empty() && !bytes.empty() && !startsAMark(static_cast<unsigned char>(bytes[0]))) {
    m_encoding = Encoding::kUtf8;
    return bytes;
  }
  const std::size_t taken = std::min(bytes.size(), kLongestMark - m_head.size());
  m_head.append(bytes.substr(0, taken));
  bytes.remove_prefix(taken);
  const std::string_view head = m_head;
  // Waits only while the head is a proper beginning of some mark. FF FE alone waits, since it may
  // grow into the UTF-32 mark; FF FE 31 can no longer do so and is settled as UTF-16 at three
  // bytes. At the end of the input there is nothing to wait for.
  if (!atEnd && head.size() < kLongestMark) {
    for (const std::string_view mark :
         {kUtf8Mark, kUtf16LeMark, kUtf16BeMark, kUtf32LeMark, kUtf32BeMark}) {
      if (head.size() < mark.size() && mark.starts_with(head)) return {};
    }
  }
  std::size_t markBytes = 0;
  // The UTF-32 marks go first: FF FE 00 00 also begins with the UTF-16 mark FF FE and would
  // otherwise be taken for it.
  if (head.starts_with(kUtf32LeMark) || head.starts_with(kUtf32BeMark)) {
    m_head.clear();
    RejectInput();
    return {};
  }
  if (head.starts_with(kUtf8Mark)) {
    m_encoding = Encoding::kUtf8;
    markBytes = kUtf8Mark.size();
  } else if (head.starts_with(kUtf16LeMark)) {
    m_encoding = Encoding::kUtf16Le;
    markBytes = kUtf16LeMark.size();
  } else if (head.starts_with(kUtf16BeMark)) {
    m_encoding = Encoding::kUtf16Be;
    markBytes = kUtf16BeMark.size();
  } else {
    m_encoding = Encoding::kUtf8;
  }
  m_head.erase(0, markBytes);
  return bytes;
}

// Bytes that do not yet make a whole character stay in m_units for the next call. The result is a
// view of m_decoded, so it holds only until the next call.
std::string_view BatchAnswerer::DecodeUtf16(std::string_view bytes, bool atEnd) {
  m_units.append(bytes);
  const bool littleEndian = m_encoding == Encoding::kUtf16Le;
  const std::size_t count = m_units.size() / 2;
  m_wide.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto first = static_cast<unsigned char>(m_units[2 * i]);
    const auto second = static_cast<unsigned char>(m_units[2 * i + 1]);
    // The bytes 31 00 in little-endian order and 00 31 in big-endian order both give the unit
    // 0x0031, the digit 1.
    m_wide[i] = static_cast<char16_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
  }
  // The bytes to carry over, 0 to 3: an odd last byte, plus two for a high surrogate. With 5 bytes
  // whose second unit is a high surrogate, 3 are kept and the first 2 erased.
  std::size_t kept = m_units.size() % 2;
  // A high surrogate at the end of a read waits for its low half.
  if (!atEnd && !m_wide.empty() && m_wide.back() >= 0xD800 && m_wide.back() <= 0xDBFF) {
    m_wide.pop_back();
    kept += 2;
  }
  m_decoded = Utf16ToUtf8(m_wide, LoneSurrogate::kKeep);
  if (atEnd) {
    // A unit cut off by the end of the input is no text: its line is not read.
    if (kept > 0) m_decoded += '\xFF';
    m_units.clear();
  } else {
    m_units.erase(0, m_units.size() - kept);
  }
  return m_decoded;
}

void BatchAnswerer::Take(std::string_view bytes, bool atEnd) {
  if (m_encoding == Encoding::kUtf16Le || m_encoding == Encoding::kUtf16Be) {
    bytes = DecodeUtf16(bytes, atEnd);
  }
  FeedUtf8(bytes);
}

void BatchAnswerer::FeedUtf8(std::string_view bytes) {
  if (m_encoding == Encoding::kNotText) return;
  // A NUL byte in the first line is in no text that a tool writes as lines of numbers (it is
  // UTF-16 without its mark, or a file of another kind): nothing of it is answered.
  if (m_lineNumber == 0 &&
      bytes.substr(0, bytes.find('\n')).find('\0') != std::string_view::npos) {
    // m_lineNumber stays 0 until the first line ends, so a first line spread over several reads is
    // tested piece by piece, before any answer has been written.
    RejectInput();
    return;
  }
  while (!bytes.empty() && !m_writeFailed) {
    // Most lines lie whole inside one read: answer them where they are, without a copy.
    if (!m_lineStarted && !m_pendingCr) {
      // Zero means no newline in what is left, with no state changed, so the same bytes can go to
      // AddToLine below.
      const std::size_t used = AnswerWholeLine(bytes);
      if (used > 0) {
        bytes.remove_prefix(used);
        continue;
      }
    }
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) {
      AddToLine(bytes);
      break;
    }
    AddToLine(bytes.substr(0, newline));
    EndLine();
    bytes.remove_prefix(newline + 1);
  }
}

// Ends the reading for good: FeedUtf8 drops whatever comes after this, and the cleared m_allRead
// makes RunBatch report unread input.
void BatchAnswerer::RejectInput() {
  m_encoding = Encoding::kNotText;
  m_allRead = false;
  m_console.WriteErr(std::string(kPrefix) +
                     Tr("standard input is not text: neither UTF-8 nor UTF-16 with its "
                        "byte-order mark") +
                     "\n");
}

const char* BatchAnswerer::NotValidText() const {
  return m_encoding == Encoding::kUtf8 ? Tr("not valid UTF-8") : Tr("not valid UTF-16");
}

bool BatchAnswerer::Finish(bool answerLastLine) {
  if (m_writeFailed) return false;
  if (m_encoding == Encoding::kUndecided) {
    // Input shorter than a mark may still be waiting in m_head. With atEnd set the encoding is
    // always settled, an empty input counting as UTF-8.
    DecideEncoding({}, true);
    const std::string head = std::move(m_head);
    m_head.clear();
    Take(head, true);
  } else if (m_encoding == Encoding::kUtf16Le || m_encoding == Encoding::kUtf16Be) {
    Take({}, true);
  }
  if (m_writeFailed) return false;
  // Only a last line without its newline is still open here. After a read error it is dropped, but
  // the answers to earlier lines are still flushed.
  if (m_encoding != Encoding::kNotText && answerLastLine && (m_lineStarted || m_pendingCr)) {
    EndLine();
  }
  return Flush();
}

void BatchAnswerer::AddToLine(std::string_view piece) {
  if (piece.empty()) return;
  m_lineStarted = true;
  // The check sees every byte of the line, also those that AddToField drops from an overlong
  // field.
  m_check.Add(piece);
  // More bytes followed the held carriage return, so it was part of the text and goes in before
  // them: "5\r" then "6" gives "5\r6". If a newline comes next, the piece is empty, this is not
  // reached, and EndLine discards the carriage return.
  if (m_pendingCr) {
    AddToField("\r");
    m_pendingCr = false;
  }
  // A carriage return at the end of a piece may be the first half of CR LF: hold it back.
  if (piece.back() == '\r') {
    m_pendingCr = true;
    piece.remove_suffix(1);
  }
  for (std::size_t tab = piece.find('\t'); tab != std::string_view::npos; tab = piece.find('\t')) {
    AddToField(piece.substr(0, tab));
    if (++m_field >= kFieldCount) m_tooManyFields = true;
    piece.remove_prefix(tab + 1);
  }
  AddToField(piece);
}

void BatchAnswerer::AddToField(std::string_view bytes) {
  if (m_field >= kFieldCount) return;
  std::string& field = m_fields[m_field];
  // Once the field is full the length comes to 0 and nothing is added, so a line of any length
  // takes bounded memory.
  field.append(bytes.substr(0, kKeptFieldBytes - std::min(kKeptFieldBytes, field.size())));
}

// Returns the bytes used, newline included, or 0 when no newline is there. For "1\t100\r\n" the
// first field is "1", the last starts at 2 and loses its carriage return to become "100", and 7 is
// returned.
std::size_t BatchAnswerer::AnswerWholeLine(std::string_view bytes) {
  // One pass finds the line's end and its tabs and sees whether it is all ASCII.
  std::array<std::string_view, kFieldCount> fields;
  std::size_t field = 0;
  std::size_t start = 0;
  bool ascii = true;
  std::size_t end = 0;
  for (; end < bytes.size(); ++end) {
    const auto byte = static_cast<unsigned char>(bytes[end]);
    if (byte == '\n') break;
    if (byte == '\t') {
      if (field < kFieldCount) fields[field] = bytes.substr(start, end - start);
      // Counts on past kFieldCount without storing, so the test after the loop can see that there
      // were too many.
      ++field;
      start = end + 1;
    } else if (byte >= 0x80) {
      ascii = false;
    }
  }
  if (end == bytes.size()) return 0;

  ++m_lineNumber;
  if (!ascii && !IsValidUtf8(bytes.substr(0, end))) {
    RejectLine(NotValidText());
  } else if (field >= kFieldCount) {
    RejectLine(Tr("more than seven tab-separated fields"));
  } else {
    std::string_view last = bytes.substr(start, end - start);
    if (last.ends_with('\r')) last.remove_suffix(1);
    fields[field] = last;
    Answer(fields, ascii);
  }
  LineDone();
  return end + 1;
}

void BatchAnswerer::EndLine() {
  ++m_lineNumber;
  // Validity is tested before the field count, as in AnswerWholeLine, so a line gets the same
  // message however the reads cut it.
  if (!m_check.IsComplete()) {
    RejectLine(NotValidText());
  } else if (m_tooManyFields) {
    RejectLine(Tr("more than seven tab-separated fields"));
  } else {
    Answer({m_fields[0], m_fields[1], m_fields[2], m_fields[3], m_fields[4], m_fields[5],
            m_fields[6]},
           false);
  }
  for (std::string& field : m_fields) field.clear();
  m_field = 0;
  m_tooManyFields = false;
  m_lineStarted = false;
  m_pendingCr = false;
  m_check.Reset();
  LineDone();
}

// Every way out adds one line end to m_out, its own or RejectLine's, which keeps the answers in
// step with the input lines.
void BatchAnswerer::Answer(const std::array<std::string_view, kFieldCount>& utf8Fields,
                           bool ascii) {
  std::array<std::string_view, kFieldCount> texts;
  for (std::size_t i = 0; i < kCalcFieldCount; ++i) {
    // CP932 shares ASCII, so an ASCII field is its own field text, cut to the read limit.
    if (ascii || IsAscii(utf8Fields[i])) {
      texts[i] = utf8Fields[i].substr(0, kFieldMaxTextBytes);
    } else {
      // `texts` holds only views, so the converted text needs an owner that outlives the loop.
      m_scratch[i] = FieldTextFromUtf8(utf8Fields[i]);
      texts[i] = m_scratch[i];
    }
  }
  const CalcFieldTexts fieldTexts{texts[0], texts[1], texts[2], texts[3]};
  if (m_strict) {
    if (const std::optional<CalcField> field = FirstFieldNotANumber(fieldTexts)) {
      RejectLine(FillIn(Tr("%s is not one number: '%s'"),
                        {NameInALine(*field),
                         EscapeControls(FieldTextToUtf8(TextOf(fieldTexts, *field)))}));
      return;
    }
  }
  const bool rules = HasGameRules(m_rules);
  if (rules || !utf8Fields[4].empty() || !utf8Fields[5].empty() || !utf8Fields[6].empty()) {
    const PlanReading reading = ReadPlan(
        {utf8Fields[4].substr(0, kFieldMaxTextBytes), utf8Fields[5].substr(0, kFieldMaxTextBytes),
         utf8Fields[6].substr(0, kFieldMaxTextBytes)},
        {Tr("the wins field"), Tr("the pity field"), Tr("the cost field")});
    if (!reading.problem.empty()) {
      RejectLine(reading.problem);
      return;
    }
    DrawPlan plan = reading.plan;
    // The line gives only the wins, pity and cost; these rules are the same for every line and
    // come from the caller.
    plan.softPity = m_rules.softPity;
    plan.softStep = m_rules.softStep;
    plan.current = m_rules.current;
    plan.featured = m_rules.featured;
    plan.guaranteed = m_rules.guaranteed;
    // The pity can differ from line to line, so this is tested here: with a pity of 90, a current
    // count of 89 goes on and 90 is refused.
    if (plan.current && plan.pity && *plan.current >= *plan.pity) {
      RejectLine(FillIn(Tr("--current is at or past the hard pity: give fewer draws than the "
                           "pity field (%s)"),
                        {std::to_string(static_cast<long long>(*plan.pity))}));
      return;
    }
    if (!fieldTexts.numerator.empty() && !fieldTexts.denominator.empty()) {
      const std::string refusal = RefusalForChance(
          plan, TextToNumber(fieldTexts.numerator), TextToNumber(fieldTexts.denominator),
          FieldTextToUtf8(fieldTexts.numerator), FieldTextToUtf8(fieldTexts.denominator));
      if (!refusal.empty()) {
        RejectLine(refusal);
        return;
      }
    }
    if (AsksMoreThanTheCalculator(plan)) {
      // Without a result the output line stays empty, but m_allRead is untouched: the line was
      // read, unlike a rejected one.
      if (const std::optional<PlanUpdate> update = ResolvePlan(fieldTexts, plan)) {
        m_out += update->field == CalcField::kWinPercent ? "percent\t" : "draws\t";
        AppendFieldTextAsUtf8(m_out, update->text);
        AppendBatchColumns(m_out, *update, plan);
      }
      m_out += '\n';
      return;
    }
  }
  const std::optional<FieldUpdate> update = ResolveEnter(fieldTexts);
  if (update) {
    m_out += update->field == CalcField::kWinPercent ? "percent\t" : "draws\t";
    AppendFieldTextAsUtf8(m_out, update->text);
  }
  m_out += '\n';
}

void BatchAnswerer::LineDone() {
  // The result of Flush can be ignored, because m_writeFailed keeps it and stops the loop in
  // FeedUtf8.
  if (m_lineBuffered || m_out.size() >= kOutputBlockBytes) Flush();
}

// Expects m_lineNumber to be advanced already. The message is written at once while the empty
// answer waits in m_out, so it can appear before the answers to earlier lines.
void BatchAnswerer::RejectLine(std::string_view reason) {
  m_allRead = false;
  m_out += '\n';
  std::string message(kPrefix);
  message += FillIn(Tr("line %s: %s"), {std::to_string(m_lineNumber), reason});
  message += '\n';
  m_console.WriteErr(message);
}

bool BatchAnswerer::Flush() {
  if (m_writeFailed) return false;
  if (!m_out.empty() && !m_console.WriteOut(m_out)) m_writeFailed = true;
  // The text is dropped after a failure too; later calls return false without trying to write
  // again.
  m_out.clear();
  return !m_writeFailed;
}

int RunBatch(Console& console, bool lineBuffered, bool strict, const DrawPlan& rules) {
  BatchAnswerer answerer(console, lineBuffered || console.OutIsTerminal(), strict, rules);
  std::vector<char> buffer(kReadBytes);
  std::optional<std::string> readError;
  bool written = true;
  for (;;) {
    const std::ptrdiff_t count = console.ReadIn(buffer.data(), buffer.size());
    if (count < 0) {
      // Taken right away, since Finish may write to the console before the message is printed.
      readError = console.LastErrorText();
      break;
    }
    if (count == 0) break;
    written = answerer.Feed({buffer.data(), static_cast<std::size_t>(count)});
    if (!written || !answerer.InputIsText()) break;
  }
  // A line cut off by a read error is not answered.
  if (written) written = answerer.Finish(!readError);
  // A failed write is reported ahead of a read error when both happened.
  if (!written) {
    console.WriteErr(std::string(kPrefix) +
                     FillIn(Tr("cannot write the output: %s"), {console.LastErrorText()}) + "\n");
    return kExitWriteFailed;
  }
  if (readError) {
    console.WriteErr(std::string(kPrefix) +
                     FillIn(Tr("cannot read standard input: %s"), {*readError}) + "\n");
    return kExitUnread;
  }
  return answerer.AllRead() ? kExitOk : kExitUnread;
}
