// The environment of the output steps' tests (see entorno_salidas.h).
#include "entorno_salidas.h"

#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>

using kovel::Value;

namespace salidas_prueba {

namespace {

// One row of MI_OBJETOS before it becomes SQL. The pointers own nothing: they must point at
// literals or at strings that outlive the row. The TIPO text also decides the default value the
// row gets.
struct Prop {
    const char* objeto;
    const char* campo;
    const char* tipo;
    const char* tipoDato;
    int num;
    int decimales;
};

// The properties the output steps touch, with the lengths the barcode
// layouts rely on.
std::string filasObjetos()
{
    std::vector<Prop> p = {
        {"DECLARACION", "IDIOMA", "STR", "TEXTO", 1, 0},       {"DECLARACION", "EJERCICIO", "LNG", "ENTERO", 4, 0},
        {"DECLARACION", "PERIODO", "STR", "TEXTO", 2, 0},      {"DECLARACION", "MARCA_FACT", "STR", "TEXTO", 1, 0},
        {"DECLARACION", "FIRMA_DIA", "STR", "TEXTO", 2, 0},    {"DECLARACION", "FIRMA_MES", "STR", "TEXTO", 10, 0},
        {"DECLARACION", "FIRMA_ANO", "STR", "TEXTO", 4, 0},    {"DECLARACION", "FIRMA_LOC", "STR", "TEXTO", 20, 0},
        {"DECLARACION", "FIRMA_FEC", "STR", "TEXTO", 40, 0},   {"DECLARACION", "PER_DES", "STR", "TEXTO", 30, 0},
        {"DECLARACION", "SOL_APLAZ", "BOO", "LOGICO", 1, 0},   {"DECLARACION", "REC_DEUDA", "BOO", "LOGICO", 1, 0},
        {"DECLARANTE", "ACT_EPI", "STR", "TEXTO", 5, 0},       {"DECLARANTE", "ACT_CL", "STR", "TEXTO", 1, 0},
        {"DECLARANTE", "AP_EPIG", "STR", "TEXTO", 4, 0},       {"DECLARANTE", "CODENT", "STR", "TEXTO", 4, 0},
        {"DECLARANTE", "CODSUC", "STR", "TEXTO", 4, 0},        {"DECLARANTE", "DIGCON", "STR", "TEXTO", 2, 0},
        {"DECLARANTE", "NUMCTA", "STR", "TEXTO", 10, 0},       {"DECLARANTE", "PROVINCIA", "STR", "TEXTO", 20, 0},
        {"DECLARANTE", "COD_POS", "STR", "TEXTO", 5, 0},       {"DECLARANTE", "SIGLAS", "STR", "TEXTO", 2, 0},
        {"DECLARANTE", "VIA", "STR", "TEXTO", 40, 0},          {"DECLARANTE", "DOMICILIO", "STR", "TEXTO", 43, 0},
        {"DECLARANTE", "TFNO", "STR", "TEXTO", 9, 0},          {"DEC_303", "AUT_COMP", "BOO", "LOGICO", 1, 0},
        {"DEC_390", "AUT_COMP", "BOO", "LOGICO", 1, 0},        {"DEC_390", "A_DEV", "CUR", "IMPORTE", 15, 2},
        {"DEC_391", "AUT_COMP", "BOO", "LOGICO", 1, 0},        {"DEC_391", "A_DEVOLVER", "CUR", "IMPORTE", 15, 2},
        {"DEC_353", "NUM_ENT_PDF", "LNG", "ENTERO", 4, 0},     {"DEC_353", "AUT_COMP", "BOO", "LOGICO", 1, 0},
        {"DEC_310", "AUT_COMP", "BOO", "LOGICO", 1, 0},        {"DEC_322", "AUT_COMP", "BOO", "LOGICO", 1, 0},
        {"INTERNET", "FORMA_PAGO", "STR", "TEXTO", 1, 0},
    };
    for (const char* o : {"PDF_TIPO_ENTRADA", "PDF_TIPO_OPERACION", "PDF_FEC_INGRESO_8", "PDF_FEC_INGRESO_6",
                          "PDF_RESULTADO", "PDF_CAJA", "PDF_EJERCICIO_GB", "PDF_PERIODO", "PDF_ORIGEN_PDF",
                          "PDF_ORIGEN_GRAB", "PDF_ETIQ", "PDF_FACTURAS", "PDF_DOMICILIACION", "PDF_FACTURAS_EMI",
                          "PDF_FACTURAS_REC", "PDF_EJ_PREIMP", "PDF_BMP_01", "PDF_BMP_02", "EJEMPLAR", "TIPO_DECL",
                          "AUT_COMPL", "IMP_TELEFONO", "VERSION_ORIGEN", "SELLODIGITAL"})
        p.push_back({"OTROS", o, "STR", "TEXTO", 390, 0});
    p.push_back({"OTROS", "PDF_VERSION", "LNG", "ENTERO", 2, 0});
    p.push_back({"OTROS", "PDF_SUBVERSION", "LNG", "ENTERO", 2, 0});
    // Built names live here because Prop keeps bare pointers. Clearing it on each call ends the
    // names of the call before, which is harmless as that call's rows are gone by then.
    static std::vector<std::string> nombres;   // the rows keep pointers into it
    nombres.clear();
    // The vector must not grow while rows point into it: a short string may keep its characters
    // inside the object, so moving it would leave the pointers dangling. The loops below build 194
    // names, well under 600. Keep the reserve above the count when adding more.
    nombres.reserve(600);
    // Stores the name and returns a pointer to the stored copy, so a temporary string can be
    // passed in.
    const auto nombre = [&](std::string s) { nombres.push_back(std::move(s)); return nombres.back().c_str(); };
    char nn[4];
    for (int i = 1; i <= 12; ++i) {
        // Two digits with a leading zero, so i = 7 gives EMI_SERIE_07. With the terminator that
        // takes three of the four characters.
        std::snprintf(nn, sizeof nn, "%02d", i);
        for (const char* k : {"EMI", "REC"}) {
            p.push_back({"FACTURAS", nombre(std::string(k) + "_SERIE_" + nn), "STR", "TEXTO", 10, 0});
            p.push_back({"FACTURAS", nombre(std::string(k) + "_INICIO_" + nn), "LNG", "ENTERO", 10, 0});
            p.push_back({"FACTURAS", nombre(std::string(k) + "_FIN_" + nn), "LNG", "ENTERO", 10, 0});
        }
    }
    // Each of the nine lines has its figures as numbers and again as PDF_ text fields, which start
    // empty while the numbers start at 0.
    for (int i = 1; i <= 9; ++i) {
        std::snprintf(nn, sizeof nn, "%02d", i);
        p.push_back({"PRORRATA", nombre(std::string("PR_IM_OP_") + nn), "CUR", "IMPORTE", 14, 2});
        p.push_back({"PRORRATA", nombre(std::string("PR_IM_DED_") + nn), "CUR", "IMPORTE", 14, 2});
        p.push_back({"PRORRATA", nombre(std::string("PR_POR_") + nn), "LNG", "ENTERO", 3, 0});
        for (const char* d : {"PDF_OP_", "PDF_DED_", "PDF_POR_"})
            p.push_back({"PRORRATA", nombre(std::string(d) + nn), "STR", "TEXTO", 14, 0});
    }
    for (const char* m : {"DEC_310", "DEC_391"}) {
        // The two models differ in their number of headings, so DEC_310 gets EPIGRAFE_1 to
        // EPIGRAFE_6 and DEC_391 stops at EPIGRAFE_5. These suffixes have no leading zero, unlike
        // those of FACTURAS and PRORRATA.
        const int epigrafes = std::string(m) == "DEC_310" ? 6 : 5;
        for (int k = 1; k <= epigrafes; ++k) {
            const std::string n = std::to_string(k);
            // The whole heading is 6 wide, the sum of its section (1) and its code (5) in the next
            // two rows. The computed-values test puts "1722" in EPIGRAFE_2 of DEC_391 and expects
            // "1" in EPI_SEC_2.
            p.push_back({m, nombre("EPIGRAFE_" + n), "STR", "EPIGRAFE", 6, 0});
            p.push_back({m, nombre("EPI_SEC_" + n), "STR", "TEXTO", 1, 0});
            p.push_back({m, nombre("EPI_COD_" + n), "STR", "TEXTO", 5, 0});
            p.push_back({m, nombre("EPIGRAFE_PDF_" + n), "LNG", "ENTERO", 5, 0});
        }
        for (const char* c : {"MODULO_1_1", "IND_CORR_1"})
            p.push_back({m, c, "CUR", "IMPORTE", 15, 2});
        for (int k = 1; k <= 3; ++k) {
            const std::string n = std::to_string(k);
            p.push_back({m, nombre("IND_CUOTA_" + n), "CUR", "IMPORTE", 15, 2});
        }
    }
    for (const char* c : {"PORCENT_CUOTA_MIN_1", "VOL_INGR_ACT_1", "CUOTA_SOPORT_AG_1"})
        p.push_back({"DEC_391", c, "CUR", "IMPORTE", 15, 2});
    // One loop serves three objects whose numbered properties all run from 1 to 3.
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        p.push_back({"DEC_391", nombre("EPI_ACT_" + n), "STR", "TEXTO", 5, 0});
        p.push_back({"DEC_391", nombre("EPI_ACT_PDF_" + n), "LNG", "ENTERO", 5, 0});
        p.push_back({"DEC_310", nombre("INGR_TRIM_" + n), "CUR", "IMPORTE", 15, 2});
        p.push_back({"DEC_310", nombre("PORCEN_ACT_" + n), "CUR", "IMPORTE", 15, 2});
        p.push_back({"DEC_310", nombre("INGR_ACT_" + n), "CUR", "IMPORTE", 15, 2});
        p.push_back({"DECLARACION", nombre("ACTIVIDAD_" + n), "STR", "TEXTO", 40, 0});
    }
    for (const char* c : {"PORCEN_EPI_1", "INGR_EPI_1", "IMP_TRIM_COM", "PORCEN_EPI_6", "INGR_EPI_6"})
        p.push_back({"DEC_310", c, "CUR", "IMPORTE", 15, 2});
    p.push_back({"DEC_310", "SIN_ACT", "BOO", "LOGICO", 1, 0});

    std::string sql;
    // The order number runs on through the whole list and does not start again for each object:
    // DECLARACION takes 1 to 12 in the first block, so DECLARANTE's ACT_EPI gets 13. Moving a row
    // changes the number of those after it.
    int orden = 0;
    for (const auto& f : p) {
        const std::string tipo = f.tipo;
        // The default follows the type: empty for STR, "N" for BOO, and "0" for the rest, here LNG
        // and CUR. It is quoted like the other texts, whatever the type.
        const char* defecto = tipo == "STR" ? "" : (tipo == "BOO" ? "N" : "0");
        // The texts are joined into the statement as they are, so no name in the list may hold a
        // single quote. Each row ends in its own semicolon, which lets the constructor split the
        // result and run the inserts one by one. The field name also serves as both descriptions.
        sql += "INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, "
               "NUM, DECIMALES, DES_CAS, DES_EUS) VALUES ('" + std::string(f.objeto) + "', " +
               std::to_string(++orden) + ", '" + f.campo + "', '" + tipo + "', '" + f.tipoDato + "', '" + defecto +
               "', 'N', 'S', " + std::to_string(f.num) + ", " + std::to_string(f.decimales) + ", '" + f.campo +
               "', '" + f.campo + "');\n";
    }
    return sql;
}

} // namespace

// The order matters: the tables are filled first, then the managers load from them, then the
// instances are created through the loaded manager, and the context gets its pointers last. The
// checks are EXPECT and not ASSERT because a fatal GoogleTest assertion returns from the function,
// which a constructor does not allow.
Entorno::Entorno()
{
    db = kovel::testing::makeDatabase(
        carpeta / "salidas.db",
        "CREATE TABLE MI_OBJETOS (OBJETO TEXT NOT NULL, ORDEN INTEGER, CAMPO TEXT NOT NULL, TIPO TEXT, "
        "TIPO_DATO TEXT, VAL_DEF TEXT, OBLIGATORIO TEXT, ADMITE_NEG TEXT, SUBPARTIDA TEXT, NUM INTEGER NOT NULL "
        "DEFAULT 0, DECIMALES INTEGER, LON_EXT INTEGER NOT NULL DEFAULT 0, TIPO_EXT TEXT, LON_SAL INTEGER NOT NULL "
        "DEFAULT 0, TIPO_SAL TEXT, CONTADOR INTEGER NOT NULL DEFAULT 0, CONTADOR_ALTERNATIVO INTEGER NOT NULL "
        "DEFAULT 0, PARTIDA INTEGER, MODALIDAD TEXT, TAG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAR_XML TEXT);\n"
        "CREATE TABLE MI_MENSAJES (CODIGO TEXT, TIPO TEXT, DES_CAS TEXT, DES_EUS TEXT);\n"
        "INSERT INTO MI_MENSAJES VALUES ('292', 'MEN', 'Sin periodo', 'Aldirik gabe'), "
        "('212', 'MEN', 'Aplazamiento', 'Gerorapena'), ('213', 'MEN', 'Reconocimiento de deuda', 'Zorra onartzea'), "
        "('380', 'MEN', 'Ejemplar para la Administración', 'Administrazioarentzako alea'), "
        "('381', 'MEN', 'Ejemplar para el interesado', 'Interesdunarentzako alea');\n");
    {
        // All the definitions go in under one transaction, committed before the object manager
        // reads the table below.
        kovel::db::DbError err;
        EXPECT_TRUE(db->beginTrans(err));
        for (const std::string& s : kovel::db::splitStatements(filasObjetos()))
            kovel::testing::run(*db, s);
        EXPECT_TRUE(db->commitTrans(err));
    }
    EXPECT_TRUE(gestor.booCargarGestorObjetos(db, "MI_OBJETOS"));
    EXPECT_TRUE(mensajes.booCargarMensajes(db, "MI_MENSAJES"));
    colValores = kovel::Collection::create();
    // Each instance is stored under its object's name, the key that valor and poner look up. An
    // object added to filasObjetos must be named here as well, or the tests will find definitions
    // but no instance.
    for (const char* o : {"DECLARACION", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322", "DEC_353",
                          "DECLARANTE", "INTERNET", "OTROS", "FACTURAS", "PRORRATA"}) {
        auto instancia = kovel::Collection::create();
        // The object's name goes with the failure message, since the loop would otherwise not tell
        // which one could not be created.
        EXPECT_TRUE(gestor.booCrearObjeto(o, instancia)) << o;
        colValores->add(instancia, o);
    }
    // Gives the parameter manager its file from the start, with ZEV=N. A test that needs the other
    // setting calls zev(true) afterwards.
    zev(false);
    parametro("TIPO_ORIGEN", "Z");

    // The context points at members of this object, and one service below captures this. The
    // context must not be used after the Entorno ends, and a copy or move would still point at the
    // first object.
    ctx.objGestorObjetos = &gestor;
    ctx.objGestorMensajes = &mensajes;
    ctx.objGestorParametros = &parametros;
    ctx.dtbLectura = db;
    ctx.lngVersionMajor = 1;
    ctx.lngVersionMinor = 6;
    ctx.strCarpetaDatos = carpeta.path();
    // A fixed day, 20 July 2010, keeps results that depend on the date the same whenever the tests
    // run.
    ctx.fnHoy = [] { return *kovel::Date::fromYmd(2010, 7, 20); };
    auto& s = ctx.servicios;
    // The services from here on succeed with neutral answers: nothing to pay in, and a default
    // amount as the result. A test replaces just the one it wants to fail or to watch.
    s.booAIngresar = [](const std::string&, const kovel::CollectionPtr&) { return false; };
    s.curResultado = [](const kovel::CollectionPtr&, const std::string&) { return kovel::Currency(); };
    s.strTextoVersion = [](const std::string& anio) { return "V1.6 1-" + anio; };
    s.strSelloDigital = [] { return std::string("ZEV 100720ABC"); };
    // This double really changes data: it empties the four account properties in colValores,
    // whatever collection it is handed, so a test can see that the step asked for it.
    s.booVaciarDatosDomiciliacion = [this](const kovel::CollectionPtr&) {
        for (const char* p : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"})
            poner("DECLARANTE", p, Value(""));
        return true;
    };
    s.booObtenerCalculadosXML = [](const kovel::CollectionPtr&, const std::string&) { return true; };
    s.booObtenerFormaPagoXML = [](const kovel::CollectionPtr&, const std::string&) { return true; };
    // Upper case stands for the host conversion, which makes it visible in the output: "a1234567b"
    // comes out as "A1234567B" if the text went through here, and unchanged if it did not.
    s.strConvertirSiHost = [](std::string& t) { return kovel::text::ucase(t); };
    s.booActualizarNumPartidasMAC = [](const kovel::CollectionPtr&) { return true; };
}

Value Entorno::valor(const std::string& objeto, const std::string& propiedad) const
{
    return colValores->collection(objeto)->item(propiedad);
}

std::string Entorno::texto(const std::string& objeto, const std::string& propiedad) const
{
    return valor(objeto, propiedad).toText();
}

void Entorno::poner(const std::string& objeto, const std::string& propiedad, const Value& v)
{
    // Assigns the entry itself. Nothing here applies the type or length given in MI_OBJETOS, so
    // the caller must pass a value that suits the property.
    colValores->collection(objeto)->item(propiedad) = v;
}

void Entorno::parametro(const std::string& nombre, const std::string& valor)
{
    parametros.strParametro(nombre, valor);
}

void Entorno::zev(bool activo)
{
    // Writes the setting as the text "ZEV=S" or "ZEV=N" in a small INI file of this test's own
    // folder, then hands its path to the parameter manager.
    parametros.strFicheroParametros =
        carpeta.write("ZEVPAR.INI", std::string("[Parametros]\r\nZEV=") + (activo ? "S" : "N") + "\r\n");
}

} // namespace salidas_prueba
