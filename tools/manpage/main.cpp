// manpage TEMPLATE OUTPUT: writes the manual page, the template with its line
// @OPTIONS@ replaced by the list of options made from the option table.
#include <cstdio>
#include <string>

#include "host/platform/data_file.h"
#include "host/platform/new_file.h"
#include "host/run/option_table.h"
#include "tools/manpage/roff.h"

namespace {

constexpr size_t kLargestTemplate = size_t(1) << 20;

int Fail(const std::string& message) {
  std::fprintf(stderr, "manpage: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: manpage TEMPLATE OUTPUT");
  std::string page, list, filled, error;
  host::DataFileStatus read = host::ReadDataFile(argv[1], kLargestTemplate, &page);
  if (!read.Ok()) {
    return Fail(std::string("cannot read ") + argv[1] + ": " +
                host::DataFileReason(read, kLargestTemplate));
  }
  if (!manpage::OptionList(host::OptionTable(), &list, &error) ||
      !manpage::FillOptions(page, list, &filled, &error)) {
    return Fail(std::string(argv[1]) + ": " + error);
  }
  if (!host::WriteNewFile(argv[2], filled.data(), filled.size(), &error)) {
    return Fail("cannot write " + std::string(argv[2]) + ": " + error);
  }
  return 0;
}
