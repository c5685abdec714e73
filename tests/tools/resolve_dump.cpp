// Reads requests from stdin, one a line: the four field texts (numerator, denominator,
// repetitions, percentage) in CP932, separated by tabs. Prints for each the text ResolveEnter
// gives, or an empty line when it gives no update. Built natively and for Windows, so the two
// builds' answers can be compared line by line.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/resolve.h"

int main() {
  std::string line;
  std::vector<std::string_view> fields;
  for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    fields.clear();
    std::string_view rest = line;
    for (std::size_t tab = rest.find('\t'); tab != std::string_view::npos && fields.size() < 3;
         tab = rest.find('\t')) {
      fields.push_back(rest.substr(0, tab));
      rest.remove_prefix(tab + 1);
    }
    fields.push_back(rest);
    fields.resize(4);
    const auto update = ResolveEnter({fields[0], fields[1], fields[2], fields[3]});
    if (update) std::fwrite(update->text.data(), 1, update->text.size(), stdout);
    std::putchar('\n');
    line.clear();
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
