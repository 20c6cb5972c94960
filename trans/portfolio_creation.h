// The start of a new active portfolio when there is none: the question,
// its capacity, and the first save.
#pragma once

namespace th::trans {

struct Session;

enum class PortfolioCreation {
    Created,
    Refused,    // "No", after the diskette prompt; escPressed tells whether it was given up
    Cancelled,  // Esc at the question
    NoRoom,     // the data disk or its directory is full; the message is showing
};

PortfolioCreation createPortfolio(Session& session);

}  // namespace th::trans
