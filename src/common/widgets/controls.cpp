// The controls of a window reached by name (see controls.h).
#include "common/widgets/controls.h"

#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QAction>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace kovel::controls {

namespace {

// Reads and writes the widgets and actions of a Qt window by name, giving widgets of different
// kinds one set of operations. Look-ups start from a pre-order walk of the widget tree, compare
// names without case, and then match the array index; the table form does that walk once and falls
// back to a fresh one. Accessors first try a property that the control's class declares, then the
// standard Qt classes by cast, and end in error 438 when nothing fits. Nothing is cached between
// calls except inside a table object, so results follow the window as it stands.
constexpr const char* kIndex = "Index";
constexpr const char* kTag = "Tag";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Being noreturn, it can close a value-returning accessor after its last failed cast without a
// dummy return.
[[noreturn]] void notSupported()
{
    throw RuntimeError(438, "Object doesn't support this property or method");
}

bool isControl(const QWidget* w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

void walk(const QObject* parent, std::vector<QWidget*>& out)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A child window is skipped with its whole subtree, so the controls of an owned dialog
        // never mix with those of its owner.
        if (!w || w->isWindow())
            continue;
        if (isControl(w))
            out.push_back(w);
        // The descent happens even when the widget itself was not collected: named controls inside
        // an unnamed frame or a "qt_" viewport are still found.
        walk(w, out);
    }
}

} // namespace

// The pointers are plain and not owned; they hold only until a control is deleted, so take a new
// list after anything that may destroy widgets. A null form gives an empty list.
std::vector<QWidget*> controlsOf(const QWidget* form)
{
    std::vector<QWidget*> out;
    if (form)
        walk(form, out);
    return out;
}

QWidget* tryFind(const QWidget* form, std::string_view name, long index)
{
    for (QWidget* w : controlsOf(form)) {
        if (!text::equalsNoCase(nameOf(w), name))
            continue;
        const long i = indexOf(w);
        // All negative indexes mean "not an array element". Asking for -1 therefore skips elements
        // 0, 1 and so on, and asking for 0 skips a plain control of the same name.
        if ((index < 0 && i < 0) || (index >= 0 && i == index))
            return w;
    }
    return nullptr;
}

namespace {

// The separator keeps name and index from running together: without it, "txt1" with index 2 and
// "txt" with index 12 would both give "txt12". Lower case makes the look-up ignore case, and
// negative indexes fold to -1 as in tryFind.
std::string tableKey(std::string_view name, long index)
{
    return text::lcase(name) + '\x1f' + std::to_string(index < 0 ? -1 : index);
}

} // namespace

ControlTable::ControlTable(const QWidget* form) : m_form(form)
{
    // try_emplace leaves an existing key alone, so the first control of the walk wins among
    // duplicates. Names and indexes are taken as they are now, so build the table after
    // nameArrayElements.
    for (QWidget* w : controlsOf(form))
        m_controls.try_emplace(tableKey(nameOf(w), indexOf(w)), w);
}

QWidget* ControlTable::tryFind(std::string_view name, long index) const
{
    const auto i = m_controls.find(tableKey(name, index));
    // The QPointer turns null when its widget is deleted, which sends the call to the full walk
    // instead of returning a dangling pointer. The form itself is held as a plain pointer and must
    // outlive the table.
    if (i != m_controls.end() && i->second)
        return i->second.data();
    return controls::tryFind(m_form, name, index);
}

QWidget* find(const QWidget* form, std::string_view name, long index)
{
    if (QWidget* w = tryFind(form, name, index))
        return w;
    // Tells a wrong index from a wrong name: index 7 of an array with elements 0 to 2 gives 340,
    // an unknown name 730. Asking without an index for a name that exists only as an array also
    // gives 730.
    if (index >= 0) {
        for (QWidget* w : controlsOf(form))
            if (text::equalsNoCase(nameOf(w), name))
                throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    }
    throw RuntimeError(730, "Control '" + std::string(name) + "' not found");
}

std::string nameOf(const QWidget* control) { return s(control->objectName()); }

long indexOf(const QWidget* control)
{
    const QVariant v = control->property(kIndex);
    if (!v.isValid())
        return -1;
    bool ok = false;
    const long i = v.toLongLong(&ok);
    // A property that is not a number, or is negative, counts as no index at all.
    return ok && i >= 0 ? i : -1;
}

void setIndex(QWidget* control, long index)
{
    // An invalid QVariant removes the dynamic property, so a negative index turns the control back
    // into a plain one.
    control->setProperty(kIndex, index < 0 ? QVariant() : QVariant::fromValue<qlonglong>(index));
}

void nameArrayElements(QWidget* form)
{
    for (QObject* o : form->findChildren<QObject*>()) {
        const QVariant indice = o->property(kIndex);
        if (!indice.isValid()) continue;
        // Only a suffix that agrees with the object's own index is cut: "txtLine_3" with Index 3
        // becomes "txtLine", while "txtLine_3" with Index 4 keeps its name.
        const QString sufijo = "_" + QString::number(indice.toLongLong());
        const QString nombre = o->objectName();
        if (nombre.endsWith(sufijo)) o->setObjectName(nombre.left(nombre.size() - sufijo.size()));
    }
}

std::string tagOf(const QWidget* control) { return s(control->property(kTag).toString()); }

void setTag(QWidget* control, const std::string& tag) { control->setProperty(kTag, q(tag)); }

bool hasText(const QWidget* c)
{
    // Property names are case-sensitive in Qt, so the built-in lower-case "text" of a line edit
    // does not count as a declared "Text"; such widgets are recognised by the casts.
    return declaresProperty(c, "Text") || qobject_cast<const QLineEdit*>(c) || qobject_cast<const QTextEdit*>(c)
           || qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QComboBox*>(c);
}

std::string text(const QWidget* c)
{
    if (declaresProperty(c, "Text")) return s(property(c, "Text").toString());
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return s(e->text());
    if (auto* e = qobject_cast<const QTextEdit*>(c)) return s(e->toPlainText());
    if (auto* e = qobject_cast<const QPlainTextEdit*>(c)) return s(e->toPlainText());
    if (auto* e = qobject_cast<const QComboBox*>(c)) return s(e->currentText());
    notSupported();
}

void setText(QWidget* c, const std::string& value)
{
    if (declaresProperty(c, "Text")) return setProperty(c, "Text", q(value));
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->setText(q(value));
    if (auto* e = qobject_cast<QTextEdit*>(c)) return e->setPlainText(q(value));
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return e->setPlainText(q(value));
    if (auto* e = qobject_cast<QComboBox*>(c)) {
        if (e->isEditable())
            return e->setEditText(q(value));
        // A drop-down list takes only one of its own items.
        const int i = e->findText(q(value), Qt::MatchFixedString);
        if (i < 0 && !value.empty())
            throw RuntimeError(383, "'Text' property is read-only");
        // MatchFixedString ignores case, so "madrid" selects an item "Madrid". An empty value with
        // no empty item arrives here as -1, which clears the selection.
        return e->setCurrentIndex(i);
    }
    notSupported();
}

bool hasCaption(const QWidget* c)
{
    return declaresProperty(c, "Caption") || qobject_cast<const QLabel*>(c) || qobject_cast<const QAbstractButton*>(c)
           || qobject_cast<const QGroupBox*>(c);
}

std::string caption(const QWidget* c)
{
    if (declaresProperty(c, "Caption")) return s(property(c, "Caption").toString());
    if (auto* l = qobject_cast<const QLabel*>(c)) return s(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return s(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(c)) return s(g->title());
    notSupported();
}

void setCaption(QWidget* c, const std::string& value)
{
    if (declaresProperty(c, "Caption")) return setProperty(c, "Caption", q(value));
    if (auto* l = qobject_cast<QLabel*>(c)) return l->setText(q(value));
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->setText(q(value));
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->setTitle(q(value));
    notSupported();
}

// The order of the tests matters: check boxes and radio buttons answer with their state, not their
// caption. Push buttons and group boxes have a caption but no value, so they end in 438 unless
// they declare "Text".
std::string value(const QWidget* c)
{
    if (auto* b = qobject_cast<const QCheckBox*>(c)) {
        switch (b->checkState()) {
        case Qt::Unchecked: return "0";
        case Qt::Checked: return "1";
        default: return "2";
        }
    }
    if (auto* r = qobject_cast<const QRadioButton*>(c)) return r->isChecked() ? "True" : "False";
    if (auto* sb = qobject_cast<const QSpinBox*>(c)) return std::to_string(sb->value());
    if (auto* ds = qobject_cast<const QDoubleSpinBox*>(c)) return Value(ds->value()).toText();
    if (auto* sl = qobject_cast<const QAbstractSlider*>(c)) return std::to_string(sl->value());
    if (hasText(c)) return text(c);
    if (qobject_cast<const QLabel*>(c)) return caption(c);
    notSupported();
}

void setValue(QWidget* c, const std::string& v)
{
    // Called only by the numeric branches, so text meant for other controls is never parsed as a
    // number.
    auto number = [&]() -> double {
        const auto d = Value(v).toDouble();
        if (!d) throw RuntimeError(err::TypeMismatch, "Type mismatch");
        return *d;
    };
    if (auto* b = qobject_cast<QCheckBox*>(c)) {
        const auto n = Value(v).toLong();
        if (!n) throw RuntimeError(err::TypeMismatch, "Type mismatch");
        if (*n < 0 || *n > 2) throw RuntimeError(380, "Invalid property value");
        // Tristate stays on afterwards, so the user can reach the grey state by clicking too.
        if (*n == 2) b->setTristate(true);
        return b->setCheckState(*n == 0 ? Qt::Unchecked : *n == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
    if (auto* r = qobject_cast<QRadioButton*>(c)) {
        const auto on = Value(v).toBool();
        if (!on) throw RuntimeError(err::TypeMismatch, "Type mismatch");
        return r->setChecked(*on);
    }
    // The fraction is dropped before the control sees the number, so "2.7" sets 2; Qt then limits
    // it to the control's minimum and maximum.
    if (auto* sb = qobject_cast<QSpinBox*>(c)) return sb->setValue(static_cast<int>(number()));
    if (auto* ds = qobject_cast<QDoubleSpinBox*>(c)) return ds->setValue(number());
    if (auto* sl = qobject_cast<QAbstractSlider*>(c)) return sl->setValue(static_cast<int>(number()));
    if (hasText(c)) return setText(c, v);
    if (qobject_cast<QLabel*>(c)) return setCaption(c, v);
    notSupported();
}

bool enabled(const QWidget* control)
{
    if (declaresProperty(control, "Enabled"))
        return property(control, "Enabled").toBool();
    // isEnabled() would also be false for a control inside a disabled container. This attribute
    // records only an explicit disabling, so a control left enabled in a disabled frame still
    // answers true.
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

void setEnabled(QWidget* control, bool on)
{
    if (declaresProperty(control, "Enabled"))
        return setProperty(control, "Enabled", on);
    control->setEnabled(on);
}

QAction* tryFindAction(const QWidget* form, std::string_view name, long index)
{
    if (!form)
        return nullptr;
    // Unlike the widget walk, this search goes through every descendant, including actions that
    // belong to child windows.
    for (QAction* a : form->findChildren<QAction*>()) {
        if (!text::equalsNoCase(s(a->objectName()), name))
            continue;
        const QVariant v = a->property(kIndex);
        const long i = v.isValid() ? static_cast<long>(v.toLongLong()) : -1;
        if ((index < 0 && i < 0) || (index >= 0 && i == index))
            return a;
    }
    return nullptr;
}

QAction* findAction(const QWidget* form, std::string_view name, long index)
{
    if (QAction* a = tryFindAction(form, name, index))
        return a;
    throw RuntimeError(730, "Control '" + std::string(name) + "' not found");
}

bool tabStop(const QWidget* control)
{
    if (declaresProperty(control, "TabStop"))
        return property(control, "TabStop").toBool();
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

void setTabStop(QWidget* control, bool on)
{
    if (declaresProperty(control, "TabStop"))
        return setProperty(control, "TabStop", on);
    const int policy = control->focusPolicy();
    // Switching on also adds click focus, so a control with no focus policy becomes reachable by
    // mouse as well as by Tab. Switching off clears just the Tab bit and leaves click and wheel
    // focus as they were.
    if (on)
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus | Qt::ClickFocus));
    else
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
}

// Looks at the class's meta-object, so dynamic properties such as "Index" and "Tag" do not count.
// A null control gives false.
bool declaresProperty(const QObject* control, const char* name)
{
    return control && control->metaObject()->indexOfProperty(name) >= 0;
}

QVariant property(const QObject* control, const char* name)
{
    if (!declaresProperty(control, name))
        notSupported();
    return control->property(name);
}

void setProperty(QObject* control, const char* name, const QVariant& value)
{
    // Needed before the write: QObject::setProperty would otherwise create a dynamic property
    // under an unknown or misspelt name. After this check, a false result means that the declared
    // property refused the value.
    if (!declaresProperty(control, name))
        notSupported();
    if (!control->setProperty(name, value))
        throw RuntimeError(380, "Invalid property value");
}

QIcon ImageList::byIndex(long index) const
{
    // Positions count from 1: with three images, 1 to 3 are valid and map to elements 0 to 2,
    // while 0 and 4 throw.
    if (index < 1 || index > static_cast<long>(images.size()))
        throw RuntimeError(35600, "Index out of bounds");
    return images[static_cast<std::size_t>(index - 1)].second;
}

QIcon ImageList::byKey(std::string_view key) const
{
    for (const auto& [k, icon] : images)
        if (!k.empty() && text::equalsNoCase(k, key))
            return icon;
    throw RuntimeError(35601, "Element not found");
}

ImageList imageListOf(const QWidget* control, const char* property)
{
    const QVariant v = control->property(property);
    // The type is checked first because value() would quietly return an empty list for a missing
    // property, hiding the difference between no list and a list without images.
    if (v.metaType() != QMetaType::fromType<ImageList>())
        throw RuntimeError(35613, "ImageList must be initialized before it can be used");
    return v.value<ImageList>();
}

} // namespace kovel::controls
