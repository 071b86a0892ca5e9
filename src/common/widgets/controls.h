// The controls of a window as the system's windows reach them by name at run
// time: the window's control collection, a control found by its name (and,
// for an element of a control array, its index), and the few properties that
// the windows read from every control under one name whatever its kind:
// Tag, Index, Text, Caption, the default value, Enabled. Every window helper
// and every later window uses these, so that a control is found and read the
// same way everywhere.
//
// Mapping onto Qt Widgets:
// - A window's controls are its named descendant widgets in creation order
//   (a pre-order walk of its widget tree). Widgets that Qt creates inside
//   composite controls (unnamed, or named "qt_...") are not controls, and
//   windows of their own (dialogs owned by the window) are not walked.
// - Name is objectName(), compared without regard to letter case. A control
//   array is several controls of one name, each with an integer dynamic
//   property "Index"; a control without it is no array element (index -1).
// - Tag is the string dynamic property "Tag" (empty when absent).
// - Text is the editable text of line edits, text edits and combo boxes;
//   Caption the text of labels and buttons and the title of group boxes.
// - Enabled is the control's own setting, not the effect of a disabled
//   container, so that saving and restoring states gives back what was set.
// - A control of our own (the formatted text box, a yes/no control) that
//   declares a Qt property "Text", "Caption" or "Enabled" is read and written
//   through it, so it answers as the standard controls do.
// - Menu entries are the window's named QActions, found by name and index
//   like controls (findAction), but they are not widgets and not in
//   controlsOf().
// - TabStop is whether Tab reaches the control: a declared "TabStop"
//   property, else the Tab bit of the focus policy.
//
// Property access fails with RuntimeError, which the caller's trap reports:
// 438 for a property the control does not have, 730 for a name the window
// has no control of, 340 for an index that the array lacks, 380 for a value
// the property cannot take.
#pragma once

#include <QIcon>
#include <QMetaType>
#include <QPointer>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class QAction;
class QObject;
class QVariant;
class QWidget;

namespace kovel::controls {

// The window's controls, in order.
std::vector<QWidget*> controlsOf(const QWidget* form);

// The control of that name (any letter case) and, when `index` is 0 or more,
// that array index; with index -1 the first control of that name that is not
// an array element. Throws 730 / 340 as said above; `tryFind` gives nullptr.
QWidget* find(const QWidget* form, std::string_view name, long index = -1);
QWidget* tryFind(const QWidget* form, std::string_view name, long index = -1);

// The controls of one window by name and index, taken in one walk, for a
// caller that looks up many controls of the window in a row (a screen's
// transfer of a hundred bindings): each look-up answers as tryFind, the
// first control of the walk winning; a control deleted since the walk, or a
// name the table lacks, is looked up by tryFind itself.
class ControlTable {
public:
    explicit ControlTable(const QWidget* form);
    QWidget* tryFind(std::string_view name, long index = -1) const;

private:
    const QWidget* m_form;
    std::unordered_map<std::string, QPointer<QWidget>> m_controls;
};

std::string nameOf(const QWidget* control);
// The array index, or -1 for a control that is no array element.
long indexOf(const QWidget* control);
void setIndex(QWidget* control, long index);
// Control arrays laid out with Qt Designer: a .ui file cannot give two
// objects one name, so an element is written "<name>_<index>" with the
// "Index" property; this gives every such object of the window (controls and
// actions) its real name "<name>".
void nameArrayElements(QWidget* form);
std::string tagOf(const QWidget* control);
void setTag(QWidget* control, const std::string& tag);

// Text and Caption; `has...` tells whether the control has the property, the
// others throw 438 when it has not.
bool hasText(const QWidget* control);
std::string text(const QWidget* control);
void setText(QWidget* control, const std::string& value);
bool hasCaption(const QWidget* control);
std::string caption(const QWidget* control);
void setCaption(QWidget* control, const std::string& value);

// The control's default property as text, the value a window remembers from
// one run to the next: the text of a line edit, text edit or combo box, the
// caption of a label, "0" / "1" / "2" for a check box (unchecked, checked,
// grey), "True" / "False" for a radio button, the number of a spin box or
// slider. Throws 438 for other controls, 380 / 13 for a value they cannot
// take (a combo box that is not editable takes only one of its items: 383).
std::string value(const QWidget* control);
void setValue(QWidget* control, const std::string& value);

// The control's own Enabled setting.
bool enabled(const QWidget* control);
void setEnabled(QWidget* control, bool enabled);

// The window's menu entry of that name (and index), as find() does for
// controls; throws 730 / 340, `tryFindAction` gives nullptr.
QAction* findAction(const QWidget* form, std::string_view name, long index = -1);
QAction* tryFindAction(const QWidget* form, std::string_view name, long index = -1);

bool tabStop(const QWidget* control);
void setTabStop(QWidget* control, bool on);

// A property that the control's class declares (a Qt property, not a
// dynamic one), read and written by name, as the screens set up controls of
// our own. Throws 438 when the class does not declare it, 380 when the
// value cannot be taken.
bool declaresProperty(const QObject* control, const char* name);
QVariant property(const QObject* control, const char* name);
void setProperty(QObject* control, const char* name, const QVariant& value);

// The images a window gives a list control (an image list):
// numbered from 1, each with an optional key. A window attaches one to a
// control as the dynamic property "ImageList" (row icons) or
// "ColumnHeaderIcons" (header icons) with QVariant::fromValue().
struct ImageList {
    std::vector<std::pair<std::string, QIcon>> images;

    // Throw 35600 (index out of bounds) / 35601 (element not found).
    QIcon byIndex(long index) const;
    QIcon byKey(std::string_view key) const;
};

// The image list attached to the control under `property`; throws 35613
// when the control has none.
ImageList imageListOf(const QWidget* control, const char* property);

} // namespace kovel::controls

Q_DECLARE_METATYPE(kovel::controls::ImageList)
