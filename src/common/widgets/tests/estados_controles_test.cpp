// The saved control states: records per control (name, index, enabled),
// disabling after recording, restoring by name and index, a control removed
// or added between the two, and the three modes.
#include "common/widgets/controls.h"
#include "common/widgets/estados_controles.h"
#include "platform/value.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kovel;

namespace {

// Each test records the enabled state of this window's four controls into a collection, changes
// the controls, and then checks what restoring or applying a mode does to them. A fresh window
// starts with all four enabled, so a test disables what it wants recorded as disabled. The
// controls belong to form, and the plain pointers here are valid only while it lives. The record
// reader turns the collection into plain structs and checks the keys of each record on the way.
struct VentanaEstados {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QPushButton* cmd0 = nullptr;
    QPushButton* cmd1 = nullptr;
    QLineEdit* txt = nullptr;
    QLabel* lbl = nullptr;

    VentanaEstados()
    {
        cmd0 = new QPushButton(form.get());
        // Both buttons carry the same name and differ only in index, so matching by name alone
        // would mix up their states.
        cmd0->setObjectName("cmd");
        controls::setIndex(cmd0, 0);
        cmd1 = new QPushButton(form.get());
        cmd1->setObjectName("cmd");
        controls::setIndex(cmd1, 1);
        txt = new QLineEdit(form.get());
        txt->setObjectName("txtNombre");
        lbl = new QLabel(form.get());
        lbl->setObjectName("lblNombre");
    }
};

struct Registro {
    std::string nombre;
    std::int32_t indice;
    bool habilitado;
};

std::vector<Registro> registros(const CollectionPtr& col)
{
    std::vector<Registro> r;
    // The collection counts from 1, so the last record is at count() itself.
    for (int i = 1; i <= col->count(); ++i) {
        const auto reg = col->collection(i);
        // The position of the keys is checked as well as their names, so a record with its fields
        // in another order fails.
        EXPECT_EQ(reg->keyAt(1), "NAME");
        EXPECT_EQ(reg->keyAt(2), "INDEX");
        EXPECT_EQ(reg->keyAt(3), "ENABLED");
        EXPECT_NE(reg->item("INDEX").asLong(), nullptr);
        EXPECT_NE(reg->item("ENABLED").asBool(), nullptr);
        r.push_back({reg->item("NAME").toText(), *reg->item("INDEX").asLong(), *reg->item("ENABLED").asBool()});
    }
    return r;
}

} // namespace

TEST(EstadosControles, RecordsEveryControlInOrderAndDisablesThemWhenAsked)
{
    VentanaEstados v;
    // Without this every recorded state would be true, and a recorder that ignored the real state
    // could pass.
    v.cmd1->setEnabled(false);
    CollectionPtr estado = Collection::create();
    estado->add(Value("viejo"));   // emptied first

    ZEG_BAS::GuardarEstadoControles(v.form.get(), estado, false);
    const auto r = registros(estado);
    // An assertion that stops the test, because the lines below index r up to 3.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].nombre, "cmd");
    EXPECT_EQ(r[0].indice, 0);
    EXPECT_TRUE(r[0].habilitado);
    EXPECT_EQ(r[1].nombre, "cmd");
    EXPECT_EQ(r[1].indice, 1);
    EXPECT_FALSE(r[1].habilitado);
    EXPECT_EQ(r[2].nombre, "txtNombre");
    // A control outside an array is recorded with index -1.
    EXPECT_EQ(r[2].indice, -1);
    EXPECT_EQ(r[3].nombre, "lblNombre");
    EXPECT_TRUE(v.cmd0->isEnabled()) << "recording alone disables nothing";

    ZEG_BAS::GuardarEstadoControles(v.form.get(), estado, true);
    EXPECT_EQ(estado->count(), 4) << "a second recording replaces the first";
    for (QWidget* w : {static_cast<QWidget*>(v.cmd0), static_cast<QWidget*>(v.cmd1),
                       static_cast<QWidget*>(v.txt), static_cast<QWidget*>(v.lbl)})
        EXPECT_FALSE(controls::enabled(w));
}

TEST(EstadosControles, RestoreGivesBackEachRecordedStateByNameAndIndex)
{
    VentanaEstados v;
    v.cmd1->setEnabled(false);
    CollectionPtr estado;   // a missing list is created
    ZEG_BAS::GuardarEstadoControles(v.form.get(), estado, true);
    ASSERT_TRUE(estado);

    // In between: one control re-enabled by someone, one removed, one added.
    v.cmd1->setEnabled(true);
    // Its record stays in the list with no control to match, and restoring has to pass over it.
    // Deleting a child also takes it off its parent, so form does not delete it again.
    delete v.lbl;
    auto* nuevo = new QCheckBox(v.form.get());
    nuevo->setObjectName("chkNuevo");
    // Disabled on purpose: were restoring to enable controls it has no record of, this one would
    // show it.
    nuevo->setEnabled(false);

    ZEG_BAS::RestaurarEstadoControles(v.form.get(), estado);
    EXPECT_TRUE(v.cmd0->isEnabled());
    EXPECT_FALSE(v.cmd1->isEnabled()) << "disabled before recording, disabled after";
    EXPECT_TRUE(v.txt->isEnabled());
    EXPECT_FALSE(nuevo->isEnabled()) << "a control added meanwhile is not touched";
}

TEST(EstadosControles, ModesEnableDisableRestoreOrNothing)
{
    struct Caso {
        std::int32_t modo;
        bool cmd0, cmd1;
    };
    // cmd0 recorded enabled, cmd1 recorded disabled; before applying, both
    // are set to the opposite of what they were recorded as.
    const Caso casos[] = {{1, true, true}, {2, false, false}, {3, true, false}, {0, false, true}, {7, false, true}};
    for (const Caso& c : casos) {
        // A new window for each case, so no mode starts from what the one before it left.
        VentanaEstados v;
        v.cmd1->setEnabled(false);
        CollectionPtr estado;
        ZEG_BAS::GuardarEstadoControles(v.form.get(), estado, false);
        // Being opposite to the record, these states make mode 3 visible: cmd0 goes from false
        // back to true and cmd1 from true back to false.
        v.cmd0->setEnabled(false);
        v.cmd1->setEnabled(true);
        ZEG_BAS::AplicarEstadoControles(v.form.get(), estado, c.modo);
        EXPECT_EQ(v.cmd0->isEnabled(), c.cmd0) << "mode " << c.modo;
        EXPECT_EQ(v.cmd1->isEnabled(), c.cmd1) << "mode " << c.modo;
    }
}
