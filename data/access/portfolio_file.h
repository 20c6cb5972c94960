// Reading and writing a portfolio file, with the local checks of every
// failure.
//
// A save rewrites the file whole and at once (Files::replaceFile), with the
// same bytes a write of the header and the lots into the stored file would
// leave, so a save that fails leaves the stored portfolio as it was. A file
// found damaged is never written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/access/data_file.h"
#include "data/portfolio.h"

namespace th::kit {
class Module;
}

namespace th::trans {

inline constexpr std::string_view kPortfolioNotFound = "Active portfolio not found on data disk.";
inline constexpr std::string_view kPortfolioDamaged = "Portfolio file is damaged!";

// The file of the portfolio of that name (as the control record holds it,
// blank-padded) in the data directory.
std::string portfolioFileName(const kit::Module& module, std::string_view portfolio);

// Read, Missing (none there, or an empty one) or GivenUp.
using PortfolioFileRead = kit::WholeRead;

// The one read of a stored portfolio file: the whole file with the drive
// prompts and retries; what the screen shows before every attempt (a
// progress line) comes first. What the bytes hold is the layouts' business.
[[nodiscard]] PortfolioFileRead readPortfolioFile(kit::Module& module, const std::string& name,
                                                  std::vector<std::uint8_t>& bytes,
                                                  const std::function<void()>& beforeEachRead = {});

enum class PortfolioLoad {
    Loaded,
    NotFound,   // the message is showing; lotCount is kNoPortfolio
    Damaged,    // the message is showing; nothing was taken
    Cancelled,  // Esc at the drive prompt
};

// The file `name` into the portfolio, each lot tied to its catalog key.
PortfolioLoad loadPortfolio(kit::Module& module, const std::string& name, Portfolio& portfolio,
                            const CatalogKeys& keys);

enum class PortfolioSave {
    Done,
    Cancelled,  // Esc at a diskette or drive prompt; memory as it was
    NoRoom,     // the data disk or its directory is full; message showing
};

PortfolioSave savePortfolio(kit::Module& module, const std::string& name, Portfolio& portfolio);

}  // namespace th::trans
