// saveWindowPicture(): window tests leave a PNG picture of the window they
// drove, for people to review what the windows look like. Pictures go to the
// folder named by KOVEL_TEST_ARTIFACTS (set by CTest), else to
// test-artifacts/ in the build folder; the folder is created when missing.
// Beside the picture of a shown window whose captions do not all fit
// (captionsCut) goes "<name>.cut.txt", one caption a line.
// saveMessageBoxPicture() shows a box the test recorded as the program shows
// it (Qt's box, its buttons in the language given), pictures it and takes
// its default button.
#pragma once

#include "platform/message_box.h"

#include <string>

class QWidget;

namespace kovel::testing {

// Grabs the widget (shown or not) and saves it as `name` (".png" added when
// missing; characters other than letters, digits, "-", "_" and "." become
// "_"). True when a non-empty picture was written; its path goes to
// `savedPath` when given.
bool saveWindowPicture(QWidget* widget, const std::string& name, std::string* savedPath = nullptr);

// True when the box came up and its picture was written as `name`; the
// buttons' language ("E" Basque, else Spanish) goes back to Spanish after.
// The picture's path goes to `savedPath` when given.
bool saveMessageBoxPicture(const MessageRequest& box, const std::string& language, const std::string& name,
                           std::string* savedPath = nullptr);

} // namespace kovel::testing
