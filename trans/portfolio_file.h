// Reading, creating and writing the active portfolio file, with the local
// checks of every failure.
//
// A save rewrites the file whole and at once (Files::replaceFile), with the
// same bytes a write of the header and the lots into the stored file would
// leave, so a save that fails leaves the stored portfolio as it was. A file
// found damaged is never written.
#pragma once

#include <string_view>

namespace th::trans {

struct Session;

inline constexpr std::string_view kPortfolioNotFound = "Active portfolio not found on data disk.";
inline constexpr std::string_view kPortfolioDamaged = "Portfolio file is damaged!";

enum class PortfolioLoad {
    Loaded,
    NotFound,   // the message is showing; lotCount is kNoPortfolio
    Damaged,    // the message is showing; nothing was taken
    Cancelled,  // Esc at the drive prompt
};

PortfolioLoad loadPortfolio(Session& session);

enum class PortfolioCreation { Created, Refused, Cancelled };

// Asks whether to start a new portfolio and for its capacity, and writes
// it. Refused: "No", after the diskette prompt; escPressed tells whether it
// was given up.
PortfolioCreation createPortfolio(Session& session);

enum class PortfolioSave {
    Done,
    Cancelled,  // Esc at a diskette or drive prompt; memory as it was
    NoRoom,     // the data disk or its directory is full; message showing
};

PortfolioSave savePortfolio(Session& session);

}  // namespace th::trans
