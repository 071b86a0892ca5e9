// The copy window's checks, by table: what it hands back or which message
// refuses the choice (F_COPIA 1-6 and 8), the period type a 303 is forced
// to by the taxpayer's monthly-refund register, and the tax situation read
// from the taxpayer's own stored return when another taxpayer shares its key.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_copia.h"
#include "main-program/startup/kovel_main.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"

#include <QComboBox>
#include <QRadioButton>

namespace pruebas_lista {
namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

class Copia : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
        declarante("22222222J", "Otra, S.A.", "GE");
    }
    // A stored return's row (its situation marks) and its header instance.
    CollectionPtr cabecera(const std::string& nif, const std::string& periodo, const char* ge, const char* res)
    {
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, ST_GE, ST_RES, ST_SIMP, "
                 "ST_GRUPO) VALUES ('" + nif + "', '303', '2010', '" + periodo + "', 1, '" + ge + "', '" + res +
                 "', 'N', 'N')");
        auto c = Collection::create();
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        o.booCrearObjeto("CABECERA", c);
        o.AsignarValor("CABECERA", "NIF", Value(nif), c);
        o.AsignarValor("CABECERA", "EJERCICIO", Value("2010"), c);
        o.AsignarValor("CABECERA", "MODELO", Value("303"), c);
        o.AsignarValor("CABECERA", "PERIODO", Value(periodo), c);
        o.AsignarValor("CABECERA", "PER_CAS", Value("Periodo " + periodo), c);
        o.AsignarValor("CABECERA", "SECUENCIA", Value(std::int32_t{1}), c);
        o.AsignarValor("CABECERA", "SIT_TRIB_CAS", Value(std::string(res) == "S" ? "Régimen general" : "Gran empresa"), c);
        return c;
    }
};

TEST_F(Copia, ChecksOfTheChoice)
{
    struct Caso {
        const char* nombre;
        const char* periodo;   // of the source, 2010
        const char* rdm;       // the taxpayer's register mark now
        int opcion;            // 0 same period, 1 another
        const char* ejercicio; // chosen ("" none)
        int posicion;          // period list position (-1 none)
        const char* mensaje;   // "" accepted
        const char* tipo;      // period type the lists offer
        const char* copia;     // year/period handed back
    };
    const Caso casos[] = {
        {"same period", "1", "N", 0, "", 0, "", "T", "2010/1"},
        {"another quarter", "1", "N", 1, "2010", 1, "", "T", "2010/2"},
        {"no year", "1", "N", 1, "", 0, "Seleccione el ejercicio de la copia.", "T", ""},
        {"no period", "1", "N", 1, "2010", -1, "Seleccione el periodo de la copia.", "T", ""},
        {"its own period", "1", "N", 1, "2010", 0,
         "El ejercicio y el periodo elegidos son los de la declaración original.", "T", ""},
        {"across mid-2010", "3", "N", 1, "2010", 0,
         "No se puede copiar una declaración entre el primer y el segundo semestre de 2010.", "T", ""},
        {"quarter now monthly", "1", "S", 0, "", 0,
         "La situación del declarante en el registro de devolución mensual ha cambiado: la copia debe hacerse a otro "
         "periodo. Elija un periodo mensual.", "M", ""},
        {"month now quarterly", "E", "N", 0, "", 0,
         "La situación del declarante en el registro de devolución mensual ha cambiado: la copia debe hacerse a otro "
         "periodo. Elija un periodo trimestral.", "T", ""},
        {"quarter to a month", "1", "S", 1, "2010", 1, "", "M", "2010/F"},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar("DELETE FROM DECLARACIONES");
        F_COPIA c;
        c.colDatos = cabecera(kNif, k.periodo, "N", "S");
        cabecera("22222222J", k.periodo, "S", "N");   // another taxpayer's return with the same key
        c.strRDMDeclarante = k.rdm;
        c.show();
        ASSERT_TRUE(esperar([&] { return c.isVisible(); }));
        EXPECT_EQ(c.strSituacion(), "GEN");
        EXPECT_EQ(c.strTipoPeriodo(), k.tipo);
        c.opt(k.opcion)->setChecked(true);
        if (k.opcion == 1) {
            c.cbo(0)->setCurrentIndex(*k.ejercicio ? c.cbo(0)->findText(k.ejercicio) : -1);
            c.cbo(1)->setCurrentIndex(k.posicion);
        }
        m_cajas.clear();
        c.cmd_Click(0);
        if (*k.mensaje) {
            EXPECT_FALSE(c.booAceptar);
            EXPECT_TRUE(c.isVisible());
            ASSERT_FALSE(m_cajas.boxes().empty());
            EXPECT_EQ(m_cajas.boxes().back().text, k.mensaje);
        } else {
            EXPECT_TRUE(c.booAceptar) << ::testing::PrintToString(cajas());
            EXPECT_EQ(std::to_string(c.lngEjercicio) + "/" + c.strPeriodo, k.copia);
            EXPECT_FALSE(c.booEliminarMarcaComplementaria);
        }
        if (++n == 7) kovel::testing::saveWindowPicture(&c, "F_COPIA_mensual");
    }
}

} // namespace
} // namespace pruebas_lista
