// The manual page's list of options in roff, made from the option table that
// the command line's parser and usage text read: one tagged paragraph per
// option, its name in bold and its value in italics.
#pragma once

#include <string>

#include "host/run/option_table.h"

namespace manpage {

// `text` as roff text lines: *bold* and _italic_ become font changes, '~' an
// unbreakable space and the multiplication sign \(mu; backslashes and hyphens
// are escaped, and a line that would start with a control character is
// guarded. False, with the reason in *error, for a mark left open on its line,
// a mark inside the other, an empty line or a byte beyond ASCII.
bool RoffText(const std::string& text, std::string* roff, std::string* error);

// The heading line of the option's paragraph: `.B --name`, `.BI --name " ARG"`,
// the words of a choice in bold between roman bars, and --help with its short name.
std::string OptionHeading(const host::Option& option);

// The paragraphs of all `options` (.TP), those from the first one not in
// OptionGroup::Any on under the subsection host::kScriptedHeading. False, with
// the option named in *error, when an option's manual text cannot be set.
bool OptionList(const host::OptionRows& options, std::string* roff, std::string* error);

// `page` with its one line "@OPTIONS@" replaced by `list`. False when the page
// has no such line or more than one.
bool FillOptions(const std::string& page, const std::string& list, std::string* filled,
                 std::string* error);

}  // namespace manpage
