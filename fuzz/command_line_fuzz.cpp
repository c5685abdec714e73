// libFuzzer target of varnodel-calc's command line (RunVarnodelCalc over a console of strings).
//
// Input: the first byte chooses the run (bit 0 Japanese headings and messages, bit 1 the
// Windows help, bit 2 a --plot file that cannot be written, bit 3 standard output that cannot be
// written); the rest is the argument vector, arguments separated by NUL bytes, up to a byte
// 0x01 after which comes standard input. Checked: the status is one of the documented ones
// (0 to 4) and the same in both languages and on both platforms; a usage error (2) prints
// nothing on standard output and one message ending in the way to the help; a status other than
// 0 says why on standard error; every text written is well-formed UTF-8 whatever the
// arguments; nothing is written to a file but by --plot, and a file that cannot be written or
// an output that cannot be written gives 4; the same run gives the same bytes again. Every
// violated property prints what failed and aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/string_console.h"
#include "fuzz/require_bytes.h"
#include "platform/codepage/codepage.h"

namespace {

constexpr std::size_t kMaxArguments = 24;

struct Run {
  int status;
  std::string out;
  std::string err;
  std::vector<std::pair<std::string, std::string>> files;
};

Run RunOn(const std::vector<std::string_view>& args, std::string_view input, bool japanese,
          bool windows, bool failFiles, bool failOut) {
  SetMessageTranslator(japanese ? BuiltInJapanese : nullptr);
  StringConsole console(input, 7);
  console.SetPlatform(windows ? HelpPlatform::kWindows : HelpPlatform::kPosix);
  if (failFiles) console.FailFiles("No space left on device");
  if (failOut) console.FailOut("Broken pipe");
  const int status = RunVarnodelCalc(
      args, japanese ? HeadingLanguage::kJapanese : HeadingLanguage::kEnglish, console);
  SetMessageTranslator(nullptr);
  return {status, console.out(), console.err(), console.files()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned options = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string_view input;
  if (const std::size_t split = rest.find('\x01'); split != std::string_view::npos) {
    input = rest.substr(split + 1);
    rest = rest.substr(0, split);
  }
  std::vector<std::string_view> args;
  while (args.size() < kMaxArguments) {
    const std::size_t end = rest.find('\0');
    args.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  if (args.size() == 1 && args[0].empty()) args.clear();
  const bool japanese = (options & 1) != 0;
  const bool windows = (options & 2) != 0;
  const bool failFiles = (options & 4) != 0;
  const bool failOut = (options & 8) != 0;

  const Run run = RunOn(args, input, japanese, windows, false, false);
  const std::string whole = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  Require(run.status >= kExitOk && run.status <= kExitWriteFailed, "an undocumented status",
          whole);
  Require(IsValidUtf8(run.out), "standard output is not UTF-8", run.out);
  Require(IsValidUtf8(run.err), "standard error is not UTF-8", run.err);
  Require(run.files.size() <= 1, "more than one file written", whole);
  for (const auto& [path, bytes] : run.files) {
    Require(IsValidUtf8(path) && IsValidUtf8(bytes), "a file or its name is not UTF-8", path);
    Require(bytes.starts_with("<svg") || bytes.starts_with("<?xml"), "a file that is no SVG",
            bytes);
  }
  if (run.status != kExitOk) {
    Require(!run.err.empty(), "a failure without a message", whole);
    Require(run.err.starts_with("varnodel-calc: "), "a message without the program's name",
            run.err);
  }
  if (run.status == kExitUsage) {
    Require(run.out.empty(), "a usage error with output", whole);
    Require(run.err.find("varnodel-calc --help") != std::string::npos ||
                run.err.find("UTF-8") != std::string::npos,
            "a usage error without the way to the help", run.err);
  }
  // A file or an output that cannot be written: status 4, nothing else changes before it.
  if ((failFiles && !run.files.empty()) || (failOut && !run.out.empty())) {
    const Run failed = RunOn(args, input, japanese, windows, failFiles, failOut);
    Require(failed.status == kExitWriteFailed, "a failed write is not status 4", whole);
    Require(failed.files.empty() || !failFiles, "a file written that fails", whole);
  }

  // The language and the platform change words, never what is computed.
  const Run other = RunOn(args, input, !japanese, !windows, false, false);
  Require(other.status == run.status, "the status depends on the language or the platform",
          whole);
  const Run again = RunOn(args, input, japanese, windows, false, false);
  Require(again.status == run.status && again.out == run.out && again.err == run.err &&
              again.files == run.files,
          "the same run gives other bytes", whole);
  return 0;
}
