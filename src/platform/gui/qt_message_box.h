// QtMessageBoxHandler: the message-box handler of the window programs. It
// shows each box as a modal QMessageBox over the active window and answers
// with the button the user pressed.
#pragma once

#include "platform/message_box.h"

namespace kovel {

class QtMessageBoxHandler : public MessageBoxHandler {
public:
    // The box has the request's icon and buttons, the requested default
    // button and the request's title (defaultMessageTitle() when it has
    // none). The text is shown as plain text, never read as markup. A box
    // closed without a button (window close, Escape) answers Cancel when it
    // has one, else its default button; one left because the program was
    // asked to end answers safeAnswer(), whatever was pressed.
    MsgAnswer show(const MessageRequest& request) override;
};

} // namespace kovel
