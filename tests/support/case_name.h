// The cases of a table-driven test print as their names, in the failure
// messages of parameterised tests too. A test file brings it in with
// `using th::testing::PrintTo;` in the namespace of its case type.
#pragma once

#include <ostream>
#include <string_view>

namespace th::testing {

template <typename Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace th::testing
