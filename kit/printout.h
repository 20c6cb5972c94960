// A printout on the suite's printer: lines that end in CR LF, form feeds
// between pages, and the close that ends it. The first failure shows
// "Printer fault" once; every write after it is left out.
#pragma once

#include <string_view>

namespace th::kit {

class Module;

class Printout {
public:
    explicit Printout(Module& module) : module_(module) {}

    // Each returns false once the printer has failed, now or earlier.
    bool line(std::string_view text);
    bool formFeed();
    // Ends the printout; a close that fails is a fault too. True when
    // all of it went to the printer.
    bool close();

private:
    bool send(std::string_view text);
    void fault();

    Module& module_;
    bool failed_ = false;
};

}  // namespace th::kit
