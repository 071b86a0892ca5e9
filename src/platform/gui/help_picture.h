// helpPicture(): the one picture of every help button of the windows, a
// white question mark on a blue disc, drawn here so that it needs no image
// file and looks the same whatever style the desktop gives (a style's own
// help icon may be anything: in the program's style it is a red and white
// lifebuoy that reads as red arrows at button size).
#pragma once

class QIcon;

namespace kovel {

QIcon helpPicture();

} // namespace kovel
