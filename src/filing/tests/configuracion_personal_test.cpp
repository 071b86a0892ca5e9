// The user's list settings: what is written, what is read back, and where a
// restore stops.
#include "gestor_prueba.h"

#include "common/zeg_fini.h"
#include "platform/ini_file.h"
#include "platform/value.h"

namespace {

using namespace prueba_gestor;
using Strings = std::vector<std::string>;

// Checks the settings by closing one manager and loading another on the same file, ini. This
// general section holds the number of columns, the number of sort keys and the keys themselves;
// each column has a numbered section of its own with its name and selection value. Saving happens
// in Cerrar, called directly or when the manager goes out of scope, and restoring happens while
// the configuration loads. On restore the sort keys are read before the columns, so a bad key also
// keeps the filters from coming back.
const char* kGeneral = "Gestion de Presentaciones - PRESENTACION";

// The rewrites of the settings file while it lives, and how many boxes had
// been shown at each.
class ReescriturasContadas {
public:
    // The hook captures nothing and reaches its data through static members, so one counter at a
    // time may live: a second would clear the list and take over the hook. The boxes passed in
    // must outlive the counter.
    explicit ReescriturasContadas(const kovel::testing::RecordingMessageBoxes& p_cajas)
    {
        s_cajas = &p_cajas;
        s_vistas.clear();
        kovel::ini::onSaveForTesting = [](const std::filesystem::path&) {
            // Storing the number of boxes, not just a tick, lets a test prove order: a 0 means the
            // file was rewritten before any box appeared.
            s_vistas.push_back(s_cajas->boxes().size());
        };
    }
    // Removes the hook, which would otherwise go on using the recorded boxes after the test has
    // destroyed them.
    ~ReescriturasContadas() { kovel::ini::onSaveForTesting = nullptr; }
    // For each rewrite, the boxes shown before it.
    const std::vector<std::size_t>& cajasAntes() const { return s_vistas; }

private:
    static inline const kovel::testing::RecordingMessageBoxes* s_cajas = nullptr;
    static inline std::vector<std::size_t> s_vistas;
};

TEST_F(GestorPrueba, SettingsRoundTripSortOrderAndFilters)
{
    {
        auto g = gestor(lecturaNormal());
        // The initial order is MODELO, EJERCICIO; replacing it with other keys shows that the
        // restored order comes from the file and not from the configuration.
        g->colOrden()->clear();
        for (const char* n : {"NOMBRE", "SECUENCIA"}) g->colOrden()->add(kovel::Value::object(g->campo(n)), n);
        g->campo("MODELO")->strValorSeleccion = "390";
        g->campo("NOMBRE")->strValorSeleccion = "O'Donnell";
        g->Cerrar();
    }
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos", ""), "7");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos Ordenacion", ""), "2");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Campo Ordenacion 2", ""), "SECUENCIA");
    // Sections are numbered by the column's position in the list, from 1, and MODELO is the
    // fourth.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 4", "Nombre", ""), "MODELO");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 4", "Valor Seleccion", ""), "390");
    auto g = gestor(lecturaNormal());
    EXPECT_EQ(nombres(g->colOrden()), (Strings{"NOMBRE", "SECUENCIA"}));
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "390");
    EXPECT_EQ(g->campo("NOMBRE")->strValorSeleccion, "O'Donnell");
    EXPECT_EQ(g->campo("NIF")->strValorSeleccion, "");
}

TEST_F(GestorPrueba, TheCloseWritesTheWholeSettingsInOneChangeOfTheFile)
{
    auto g = gestor(lecturaNormal());
    g->campo("MODELO")->strValorSeleccion = "303";
    // Created after the load, so that it counts the rewrites of the close alone.
    ReescriturasContadas reescrituras(cajas);
    g->Cerrar();
    EXPECT_EQ(reescrituras.cajasAntes().size(), 1u) << "seven columns and two sort keys in one rewrite";
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos", ""), "7");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 7", "Nombre", ""), "SECUENCIA");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Campo Ordenacion 2", ""), "EJERCICIO");
}

// A sort key that is no column stops the save there: what came before it is
// kept, in one rewrite made before the box, and nothing after it.
TEST_F(GestorPrueba, AFailedSaveKeepsWhatCameBeforeInOneWriteThenTellsIt)
{
    auto g = gestor(lecturaNormal());
    g->colOrden()->clear();
    g->colOrden()->add(kovel::Value::object(g->campo("NIF")), "NIF");
    // This entry holds a text where the others hold a column object, which is what makes the save
    // fail at the second key.
    g->colOrden()->add(kovel::Value(std::string("NINGUNA")), "NINGUNA");
    g->colOrden()->add(kovel::Value::object(g->campo("NOMBRE")), "NOMBRE");
    g->campo("MODELO")->strValorSeleccion = "390";
    {
        ReescriturasContadas reescrituras(cajas);
        g->Cerrar();
        // One element means one rewrite, and its value 0 means no box had been shown by then.
        EXPECT_EQ(reescrituras.cajasAntes(), std::vector<std::size_t>{0}) << "one rewrite, before any box";
    }
    EXPECT_EQ(cajasVistas(), (Strings{"Guardar Configuracion Personal"}));
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos", ""), "7");
    // Columns are saved before sort keys, so their values are in the file despite the failure.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 4", "Valor Seleccion", ""), "390");
    // The count is written ahead of the keys, so it says 3 although the save stopped at the
    // second.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos Ordenacion", ""), "3");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Campo Ordenacion 1", ""), "NIF");
    // The default "-" tells an entry that is absent from one that is stored empty.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Campo Ordenacion 3", "-"), "-") << "nothing after the failure";
}

// A value the file cannot hold costs only that value, as when each was
// written by itself.
TEST_F(GestorPrueba, AValueTheFileCannotHoldLosesOnlyItself)
{
    {
        auto g = gestor(lecturaNormal());
        // A line break cannot be kept inside one line of the file, so this entry is dropped while
        // the name in the same section is still written.
        g->campo("NOMBRE")->strValorSeleccion = "dos\nlineas";
        g->campo("MODELO")->strValorSeleccion = "303";
    }
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 4", "Valor Seleccion", ""), "303");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 2", "Nombre", ""), "NOMBRE");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 2", "Valor Seleccion", "-"), "-");
}

TEST_F(GestorPrueba, TwoConfigurationNamesKeepApartInOneFile)
{
    const std::string uno = lecturaNormal("PRESENTACION");
    const std::string dos = lecturaNormal("COPIAS");
    {
        // Both managers are open on the same file at once, and each one's save must leave the
        // sections of the other as they were. The configuration name is part of the section names,
        // which keeps them apart.
        auto a = gestor(uno);
        auto b = gestor(dos, nullptr, "C", "COPIAS");
        a->campo("MODELO")->strValorSeleccion = "303";
        b->campo("MODELO")->strValorSeleccion = "390";
        // Saves a count of 0. A restore treats that as nothing saved, so an order the user emptied
        // comes back as the initial one.
        b->colOrden()->clear();
    }
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Gestion de Presentaciones - COPIAS", "Numero Campos Ordenacion", ""), "0");
    auto a = gestor(uno);
    auto b = gestor(dos, nullptr, "C", "COPIAS");
    EXPECT_EQ(a->campo("MODELO")->strValorSeleccion, "303");
    EXPECT_EQ(b->campo("MODELO")->strValorSeleccion, "390");
    EXPECT_EQ(nombres(a->colOrden()), (Strings{"MODELO", "EJERCICIO"}));
    EXPECT_EQ(nombres(b->colOrden()), (Strings{"MODELO", "EJERCICIO"})) << "no sort keys saved: the initial order stays";
}

TEST_F(GestorPrueba, FewerColumnsLeaveOlderSectionsUnread)
{
    {
        // Loaded and released at once, to leave seven columns and two sort keys in the file.
        auto g = gestor(lecturaNormal());
    }
    // The first four rows: NIF, NOMBRE, EJERCICIO and MODELO. The sort keys MODELO and EJERCICIO
    // are still among them, so the restore gets past the keys and fails on PER, the fifth column.
    const std::vector<std::string> tres(kCamposNormales.begin(), kCamposNormales.begin() + 4);
    const std::string corta = lectura(camposSQL("PRESENTACION", tres), combosSQL("PRESENTACION", {}),
                                      mensajesSQL("PRESENTACION"));
    {
        auto g = gestor(corta);
        // Column 5 of the saved list is not in the shorter one.
        EXPECT_EQ(cajasVistas(), (Strings{"Cargar Configuracion Personal"}));
        g->colOrden()->clear();
    }
    // The new count limits the next restore to sections 1 to 4; the older sections 5 to 7 stay in
    // the file beyond it.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, kGeneral, "Numero Campos", ""), "4");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "PRESENTACION - Campo 7", "Nombre", ""), "SECUENCIA") << "left in the file";
    auto g = gestor(corta);
    EXPECT_EQ(nombres(g->colOrden()), (Strings{"MODELO", "EJERCICIO"})) << "no sort keys saved: the initial order";
}

TEST_F(GestorPrueba, AnUnknownNameStopsTheRestoreOnceUntilTheNextClose)
{
    ZEG_FINI::booEscribirINI(ini, kGeneral, "Numero Campos Ordenacion", "3");
    // Written in lower case to show that the name is matched without regard to case.
    ZEG_FINI::booEscribirINI(ini, kGeneral, "Campo Ordenacion 1", "nombre");
    ZEG_FINI::booEscribirINI(ini, kGeneral, "Campo Ordenacion 2", "RENOMBRADA");
    ZEG_FINI::booEscribirINI(ini, kGeneral, "Campo Ordenacion 3", "NIF");
    ZEG_FINI::booEscribirINI(ini, kGeneral, "Numero Campos", "1");
    ZEG_FINI::booEscribirINI(ini, "PRESENTACION - Campo 1", "Nombre", "MODELO");
    // A valid filter, placed in the file to show that it is not applied once the second sort key
    // has failed.
    ZEG_FINI::booEscribirINI(ini, "PRESENTACION - Campo 1", "Valor Seleccion", "303");
    {
        bool cargada = false;
        auto g = gestor(lecturaNormal(), &cargada);
        EXPECT_TRUE(cargada) << "the configuration goes on regardless";
        EXPECT_EQ(cajasVistas(), (Strings{"Cargar Configuracion Personal"}));
        // The keys read before the stop replace the initial order, so NOMBRE stands alone and NIF,
        // after the unknown name, is not reached.
        EXPECT_EQ(nombres(g->colOrden()), (Strings{"NOMBRE"}));
        EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "") << "nothing read after the stop";
    }
    // The release above saved the order as it then stood, so the unknown name is no longer in the
    // way.
    auto g = gestor(lecturaNormal());
    EXPECT_EQ(nombres(g->colOrden()), (Strings{"NOMBRE"}));
}

TEST_F(GestorPrueba, ALongSelectionValueComesBackCut)
{
    // Of 300 characters the first 255 survive the round trip; the remaining 45 are lost.
    const std::string largo(300, 'A');
    {
        auto g = gestor(lecturaNormal());
        g->campo("NOMBRE")->strValorSeleccion = largo;
    }
    auto g = gestor(lecturaNormal());
    EXPECT_EQ(g->campo("NOMBRE")->strValorSeleccion, largo.substr(0, 255));
}

} // namespace
