#include "trans/distribution.h"

#include "kit/prompts.h"
#include "trans/session.h"

namespace th::trans {

Restore applyDistribution(Session& session) {
    kit::showMessage(session.module, "Splits cannot be recorded yet.");
    return Restore::Nothing;
}

}  // namespace th::trans
