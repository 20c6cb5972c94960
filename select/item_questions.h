// The question of every data item, one table for the add sequence and the
// change screen: its prompt on rows 19-24, the length or range of the
// answer and the refusals.
#pragma once

#include "data/catalog_format.h"

namespace th::select {

struct Session;

enum class Asking { Adding, Changing };

// Whether the item is asked for the type when adding, or may be changed
// on the view screen. The type (item 1) is never asked this way.
bool itemApplies(int item, int type, Asking asking);

struct Answer {
    bool changed = false;  // the work record holds the new value
    bool stop = false;     // Esc: no more questions
};

// Asks for the item of the work record, whose field is highlighted while
// the question is open. Enter alone leaves the item as it was. A capacity
// answer is only stored in the record: the files are the caller's
// business.
Answer askItem(Session& session, SecurityRecord& work, int item);

}  // namespace th::select
