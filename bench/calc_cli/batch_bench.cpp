// varnodel-calc --batch inside one process, beside ResolveEnter called in a loop on the same
// requests already split into field texts. Both go over the same lines per iteration, so the
// ratio of their times is the cost of reading, converting and writing on top of the core.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "cli/batch.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/field_text.h"

namespace {

// Requests of every kind: forward, inverse, unreachable, nothing to compute, CR LF, texts.
constexpr std::string_view kRequestLines[] = {
    "1\t319\t319\n",  "1\t319\t\t50\n", "1\t319\t\t100\n", "3\t10\t2.5\r\n",
    "1\t100\t\t99\n", "1\t319\n",       "1\t2\t2\t75\n",   "1d2\t1/319\t\t12.5\n",
};
constexpr std::size_t kLines = 4096;

std::string BatchInput() {
  std::string input;
  for (std::size_t i = 0; i < kLines; ++i) input += kRequestLines[i % std::size(kRequestLines)];
  return input;
}

// Standard input from memory in the pieces a pipe gives, standard output thrown away.
class DiscardingConsole final : public Console {
 public:
  explicit DiscardingConsole(std::string_view input) : m_input(input) {}
  std::ptrdiff_t ReadIn(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, m_input.size());
    std::memcpy(buffer, m_input.data(), count);
    m_input.remove_prefix(count);
    return static_cast<std::ptrdiff_t>(count);
  }
  bool WriteOut(std::string_view utf8) override {
    benchmark::DoNotOptimize(utf8.data());
    written += utf8.size();
    return true;
  }
  bool WriteErr(std::string_view) override { return true; }
  bool OutIsTerminal() override { return false; }
  std::string LastErrorText() override { return {}; }

  std::size_t written = 0;

 private:
  std::string_view m_input;
};

void BM_Batch(benchmark::State& state) {
  const std::string input = BatchInput();
  for (auto _ : state) {
    DiscardingConsole console(input);
    const int status = RunBatch(console, false);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(console.written);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}

// The same requests as CP932 field texts, ready for ResolveEnter.
struct SplitRequest {
  std::string fields[4];
};

std::vector<SplitRequest> SplitInput() {
  std::vector<SplitRequest> requests;
  for (std::size_t i = 0; i < kLines; ++i) {
    std::string_view line = kRequestLines[i % std::size(kRequestLines)];
    line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    SplitRequest request;
    for (std::string& field : request.fields) {
      const std::size_t tab = line.find('\t');
      field = FieldTextFromUtf8(line.substr(0, tab));
      line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    requests.push_back(std::move(request));
  }
  return requests;
}

void BM_ResolveEnterLoop(benchmark::State& state) {
  const std::vector<SplitRequest> requests = SplitInput();
  for (auto _ : state) {
    for (const SplitRequest& r : requests) {
      std::optional<FieldUpdate> update =
          ResolveEnter({r.fields[0], r.fields[1], r.fields[2], r.fields[3]});
      benchmark::DoNotOptimize(update);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}

BENCHMARK(BM_Batch);
BENCHMARK(BM_ResolveEnterLoop);

}  // namespace

BENCHMARK_MAIN();
