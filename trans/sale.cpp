#include "trans/sale.h"

#include "kit/prompts.h"
#include "trans/session.h"

namespace th::trans {

Restore sellLot(Session& session) {
    kit::showMessage(session.module, "Sales cannot be recorded yet.");
    return Restore::Nothing;
}

}  // namespace th::trans
