// A box asked before the program knows its user's language (the data
// folder that holds the user's settings is missing) is worded in both,
// Spanish then Basque. Its buttons read in both too ("Sí / Bai", "No / Ez"),
// so that each half of its text names buttons the box has.
// showMessageInBothLanguages() shows such a box; a handler asks
// boxInBothLanguages() while it shows one.
#pragma once

#include "platform/message_box.h"

namespace kovel {

MsgAnswer showMessageInBothLanguages(const MessageRequest& request);

// True while a box of showMessageInBothLanguages() is being shown on this
// thread.
bool boxInBothLanguages();

} // namespace kovel
