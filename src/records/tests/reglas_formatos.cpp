// The rules of the record-format tables (see reglas_formatos.h).
#include "reglas_formatos.h"

#include "records/campo.h"
#include "records/formato.h"
#include "records/procesador_ficheros.h"
#include "records/tabla.h"
#include "records/tipos_campo.h"

#include "platform/recordset.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <set>

namespace kovel::registros::reglas {

namespace {

// Collects faults in the record-format tables as Spanish texts, one per fault, so an empty list
// means that the rule holds. Most rules load a table into a fresh processor through cargar, walk
// its formats and fields with the helpers below and append what they find; porTabla repeats this
// for the seven tables, while rules about the log or the data file load only their own. Where the
// loaded objects don't hold the needed data, a rule queries the database with SQL instead. No load
// is shared between rules, so they can run in any order.
const char* kEntrada = "MI_FORMATO_ENTRADA";
const char* kLog = "MI_FORMATO_LOG";

// What one load left behind. Only cargaLimpia looks at correcta and cajas; the other rules work on
// whatever formats the processor holds, even after a failed load, and so rely on cargaLimpia to
// report the failure.
struct Carga {
    std::shared_ptr<clsProcesadorFicheros> procesador = std::make_shared<clsProcesadorFicheros>();
    bool correcta = false;
    std::vector<std::string> cajas;
};

Carga cargar(const Base& db, const std::string& tabla)
{
    // Has to exist before the load starts, or boxes raised by it would be missed. It ends with
    // this function, so a rule that goes on to format values needs a recorder of its own.
    testing::RecordingMessageBoxes cajas;
    Carga c;
    c.correcta = c.procesador->booFormatos_Cargar(db, tabla);
    // Copied out as plain text before the recorder goes. A box without a title, such as the one
    // for an unknown field type, gives its text alone, with no leading colon.
    for (const auto& b : cajas.boxes())
        c.cajas.push_back(b.title.empty() ? b.text : b.title + ": " + b.text);
    return c;
}

// Keeps the order of the processor's collection, which is therefore also the order in which faults
// are listed.
std::vector<std::shared_ptr<ClsFormato>> formatos(const clsProcesadorFicheros& p)
{
    std::vector<std::shared_ptr<ClsFormato>> r;
    for (const auto& f : *p.colFormatos())
        r.push_back(f.value.objectAs<ClsFormato>());
    return r;
}

// Null when no format has that code, so each caller tests the result before using it.
std::shared_ptr<ClsFormato> formato(const clsProcesadorFicheros& p, const std::string& codigo)
{
    const Value* v = p.colFormatos()->find(codigo);
    return v ? v->objectAs<ClsFormato>() : nullptr;
}

// Every field of a format, those of its tables included, in order.
std::vector<std::shared_ptr<ClsCampo>> campos(const ClsFormato& f)
{
    // A table's fields are listed once, not once per row. The fixture's G01 has six elements, one
    // of them the table LINEAS with two fields, and gives seven fields here.
    std::vector<std::shared_ptr<ClsCampo>> r;
    for (const auto& e : *f.colCampos()) {
        if (elemento(e.value)->strTipoObjeto() == "CAMPO")
            r.push_back(comoCampo(e.value));
        else
            for (const auto& c : *comoTabla(e.value)->colCampos())
                r.push_back(comoCampo(c.value));
    }
    return r;
}

// Looks only among the format's own elements. The result is null when the name is absent, and also
// when it names a table, which comoCampo must not be given.
std::shared_ptr<ClsCampo> campoPlano(const ClsFormato& f, const std::string& nombre)
{
    const Value* v = f.colCampos()->find(nombre);
    if (!v || elemento(*v)->strTipoObjeto() != "CAMPO")
        return nullptr;
    return comoCampo(*v);
}

// The record built from each field's default value.
std::string registroPorDefectos(const ClsFormato& f)
{
    std::string registro;
    // Filled by the formatting calls but never read: a default that doesn't encode is reported by
    // defectosCodificables, and here its zero text simply goes into the record.
    std::string mensaje;
    for (const auto& e : *f.colCampos()) {
        if (elemento(e.value)->strTipoObjeto() == "CAMPO") {
            const auto c = comoCampo(e.value);
            registro += c->strFormatearValorFichero(c->strValorDefecto(), false, mensaje);
        } else {
            const auto t = comoTabla(e.value);
            // Rows are written whole, one after another, as they lie in the record. For G01 that
            // is CODIGO, CANT, CODIGO, CANT, and the total is 3 + 4 + 6 + 6 + 2 x (2 + 3) + 1 = 30
            // characters.
            for (std::int32_t fila = 1; fila <= t->lngFilas(); ++fila)
                for (const auto& c : *t->colCampos())
                    registro += comoCampo(c.value)->strFormatearValorFichero(comoCampo(c.value)->strValorDefecto(),
                                                                             false, mensaje);
        }
    }
    return registro;
}

// OBJETOS: object -> counters other than 0.
std::map<std::string, std::set<std::int32_t>> contadoresObjetos(const Base& db)
{
    std::map<std::string, std::set<std::int32_t>> r;
    db::DbError error;
    auto rs = db->openRecordset("SELECT OBJETO, CONTADOR FROM OBJETOS WHERE CONTADOR <> 0",
                                db::RecordsetType::ForwardOnly, error);
    // Testing rs first makes a failed query give an empty map, so contadoresEnMapa then reports
    // every counter it checks. Object names are stored trimmed and in capitals, and must be looked
    // up that way. A counter that gives no number goes in as 0, which that rule never looks up.
    for (; rs && !rs->eof(); rs->moveNext())
        r[text::ucaseTrim(rs->field("OBJETO").toText())].insert(rs->field("CONTADOR").toLong().value_or(0));
    return r;
}

// Loads each table afresh and hands it to the rule. The Carga is a temporary that dies when the
// call returns, so a rule may copy texts out of it but must not keep references into it.
Faltas porTabla(const Base& db, const std::function<void(const std::string&, const Carga&, Faltas&)>& regla)
{
    Faltas faltas;
    for (const auto& tabla : tablasFormatos())
        regla(tabla, cargar(db, tabla), faltas);
    return faltas;
}

} // namespace

const std::vector<std::string>& tablasFormatos()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // Faults come out in this order of tables.
    static const std::vector<std::string> tablas{kEntrada,           kLog,
                                                 "MI_FORMATO_PDF_303", "MI_FORMATO_PDF_322",
                                                 "MI_FORMATO_PDF_353", "MI_FORMATO_PDF_390",
                                                 "MI_FORMATO_PDF_SIMPL"};
    return tablas;
}

Faltas cargaLimpia(const Base& db)
{
    return porTabla(db, [](const std::string& tabla, const Carga& c, Faltas& faltas) {
        // The two checks are independent: a load that returns true but raises a box is still a
        // fault, and a failed load with one box gives two texts.
        if (!c.correcta)
            faltas.push_back(tabla + ": la carga falla");
        for (const auto& caja : c.cajas)
            faltas.push_back(tabla + ": " + caja);
    });
}

// Reads the rows directly instead of the loaded fields, because a field of unknown type can be
// built without any box and complains only when its type is looked up.
Faltas tiposConocidos(const Base& db)
{
    Faltas faltas;
    for (const auto& tabla : tablasFormatos()) {
        db::DbError error;
        auto rs = db->openRecordset("SELECT TIPO_REG, NOMBRE, TIPO_DATO, CONTADOR FROM [" + tabla + "]",
                                    db::RecordsetType::ForwardOnly, error);
        // A table that can't be opened counts as one fault, and the remaining tables are still
        // checked.
        if (!rs) {
            faltas.push_back(tabla + ": " + error.description);
            continue;
        }
        for (; !rs->eof(); rs->moveNext()) {
            // A "TAB" row keeps its number of rows in TIPO_DATO. Without this skip, the fixture's
            // LINEAS would be reported as having the unknown type '2'.
            if (text::ucaseTrim(rs->field("CONTADOR").toText()) == "TAB")
                continue;
            const std::string tipo = text::ucaseTrim(rs->field("TIPO_DATO").toText());
            if (!buscarTipo(tipo))
                faltas.push_back(tabla + " " + rs->field("TIPO_REG").toText() + "." + rs->field("NOMBRE").toText()
                                 + ": tipo '" + tipo + "'");
        }
    }
    return faltas;
}

Faltas defectosCodificables(const Base& db)
{
    return porTabla(db, [](const std::string& tabla, const Carga& c, Faltas& faltas) {
        // Both channels are needed. A bad value comes back in mensaje, but an unknown type leaves
        // mensaje empty, writes the value as text and only raises a box.
        testing::RecordingMessageBoxes cajas;
        for (const auto& f : formatos(*c.procesador))
            for (const auto& campo : campos(*f)) {
                std::string mensaje;
                // The text itself is dropped; only the message matters. The false keeps a bad
                // default from raising a box as well, which would list the same fault twice.
                campo->strFormatearValorFichero(campo->strValorDefecto(), false, mensaje);
                if (!mensaje.empty())
                    faltas.push_back(tabla + " " + f->strNombre() + ": " + mensaje);
            }
        // Read after all the formats are done, so these faults name the table but not the format.
        for (const auto& b : cajas.boxes())
            faltas.push_back(tabla + ": " + b.text);
    });
}

Faltas reconocimientoPorDefectos(const Base& db)
{
    return porTabla(db, [](const std::string& tabla, const Carga& c, Faltas& faltas) {
        // Its boxes are not read here, since defectosCodificables already reports them.
        testing::RecordingMessageBoxes cajas;
        for (const auto& f : formatos(*c.procesador)) {
            // Comparing with the format's own code covers both failures: a record that isn't
            // recognised and one claimed by another format. In the fixture, G01 is told apart by
            // the default "G01" of its TIPO_REG.
            const std::string reconocido = c.procesador->strFormato(registroPorDefectos(*f));
            if (reconocido != f->strNombre())
                faltas.push_back(tabla + " " + f->strNombre() + ": sus valores por defecto se leen como '" + reconocido
                                 + "'");
        }
    });
}

Faltas contadoresUnicos(const Base& db)
{
    return porTabla(db, [](const std::string& tabla, const Carga& c, Faltas& faltas) {
        for (const auto& f : formatos(*c.procesador)) {
            // Starts empty for each format, so counter 1 may serve TIPO_REG in both G01 and H01.
            // Fields inside tables count too, because campos includes them.
            std::map<std::int32_t, std::string> vistos;
            for (const auto& campo : campos(*f)) {
                if (campo->lngContador() == 0)
                    continue;
                // The first holder of a counter stays in the map, so every later clash is reported
                // against it. In H01, PRIMERO and SEGUNDO both have 5, which gives "contador 5 en
                // PRIMERO y SEGUNDO".
                auto [it, nuevo] = vistos.emplace(campo->lngContador(), campo->strNombreCampo());
                if (!nuevo)
                    faltas.push_back(tabla + " " + f->strNombre() + ": contador " + std::to_string(campo->lngContador())
                                     + " en " + it->second + " y " + campo->strNombreCampo());
            }
        }
    });
}

Faltas registrosError(const Base& db)
{
    Faltas faltas;
    const Carga c = cargar(db, kLog);
    const auto error = formato(*c.procesador, "ERROR");
    if (!error)
        return {"MI_FORMATO_LOG: no hay formato ERROR"};
    if (c.procesador->colFormatos()->count() != 1)
        faltas.push_back("MI_FORMATO_LOG: hay otros formatos además de ERROR");
    // The loop below pairs each element with one of nine values and treats it as a field. A table
    // would break the conversion and a tenth element would read past the values, so the rule stops
    // here.
    if (error->booTieneTabla() || error->colCampos()->count() != 9)
        return {"MI_FORMATO_LOG: ERROR no tiene nueve campos"};

    testing::RecordingMessageBoxes cajas;
    // One value per field, in field order. The first description holds accented letters, the
    // ordinal sign and the euro sign, which take several bytes in UTF-8, so the width check holds
    // only if characters are counted.
    const std::vector<std::vector<std::string>> registros{
        {"1", "", "REF0000001", "", "094", "", "GRV", "", "Fichero de datos leído: declaración nº 1 (importe 100 €)"},
        {"1", "", "----------", "", "000", "", "-----", "", "y la continuación de su descripción"},
    };
    for (const auto& valores : registros) {
        std::string registro;
        int i = 0;
        for (const auto& e : *error->colCampos()) {
            std::string mensaje;
            registro += comoCampo(e.value)->strFormatearValorFichero(valores[i++], false, mensaje);
            if (!mensaje.empty())
                faltas.push_back("ERROR: " + mensaje);
        }
        // Index 6 from zero is the seventh value, the one that goes into TIPO_ERROR.
        const std::string tipo = valores[6];
        // Checks the built record and the declared length separately, so a field whose text
        // differs from its real width shows even when the definitions add up to 121.
        if (text::len(registro) != 121 || error->lnglongitud() != 121)
            faltas.push_back("ERROR " + tipo + ": el registro tiene " + std::to_string(text::len(registro))
                             + " caracteres y el formato " + std::to_string(error->lnglongitud()));
        if (c.procesador->strFormato(registro) != "ERROR")
            faltas.push_back("ERROR " + tipo + ": el registro no se lee como ERROR");
        // New for each record, so a complaint about the first isn't counted against the second.
        // The check must both return true and leave the list empty.
        auto errores = Collection::create();
        if (!c.procesador->booVerificarRegistro(registro, errores, true) || errores->count() != 0)
            faltas.push_back("ERROR " + tipo + ": el registro no pasa la comprobación");
        const auto tipoError = campoPlano(*error, "TIPO_ERROR");
        const auto descripcion = campoPlano(*error, "DESCRIPCION_ERROR");
        // Positions in the collection count from 1, so 7 here is valores[6]. Presence is tested
        // first, as the branch below uses tipoError. The extracted text keeps its padding and is
        // trimmed before it is compared with the value.
        if (!tipoError || !descripcion || error->colCampos()->indexOf("TIPO_ERROR") != 7
            || error->colCampos()->indexOf("DESCRIPCION_ERROR") != 9)
            faltas.push_back("ERROR: TIPO_ERROR y DESCRIPCION_ERROR no son los campos 7 y 9");
        else if (text::trim(tipoError->strExtraerValor(registro, 0)) != tipo)
            faltas.push_back("ERROR: TIPO_ERROR devuelve '" + tipoError->strExtraerValor(registro, 0) + "' y no '"
                             + tipo + "'");
    }
    for (const auto& b : cajas.boxes())
        faltas.push_back("ERROR: " + b.text);
    return faltas;
}

Faltas anchoReferencia(const Base& db)
{
    const Carga log = cargar(db, kLog);
    const auto error = formato(*log.procesador, "ERROR");
    const auto referencia = error ? campoPlano(*error, "REFERENCIA") : nullptr;
    if (!referencia)
        return {"MI_FORMATO_LOG: ERROR no tiene REFERENCIA"};
    Faltas faltas;
    // Ten is the width of both references that registrosError writes, "REF0000001" and
    // "----------". A longer text is cut to the field without a message, so a narrower field would
    // lose characters silently.
    if (referencia->intLongCampo() < 10)
        faltas.push_back("ERROR.REFERENCIA: " + std::to_string(referencia->intLongCampo()) + " es menos que 10");
    const Carga entrada = cargar(db, kEntrada);
    const auto r04 = formato(*entrada.procesador, "R04");
    const auto r04Referencia = r04 ? campoPlano(*r04, "REFERENCIA") : nullptr;
    // Equal widths pass; with 10 in ERROR and 12 in R04 the fault is reported. A missing R04 or
    // REFERENCIA is passed over here, and identificacionFichero reports an R04 that lacks the
    // field.
    if (r04Referencia && r04Referencia->intLongCampo() > referencia->intLongCampo())
        faltas.push_back("ERROR.REFERENCIA: " + std::to_string(referencia->intLongCampo()) + " es menos que los "
                         + std::to_string(r04Referencia->intLongCampo()) + " de R04");
    return faltas;
}

Faltas identificacionFichero(const Base& db)
{
    Faltas faltas;
    const Carga entrada = cargar(db, kEntrada);
    for (const auto& f : formatos(*entrada.procesador)) {
        const auto tipoReg = campoPlano(*f, "TIPO_REG");
        // The order matters: the null test protects the two calls after it. campoPlano also
        // rejects a TIPO_REG that is a table.
        if (!tipoReg || !tipoReg->booDefineTipo() || tipoReg->strCampoCiego() != f->strNombre())
            faltas.push_back(f->strNombre() + ": sin TIPO_REG que lo identifique");
    }
    // Demanded only of formats that are present, so a table without R04 or R06 passes.
    const std::pair<const char*, const char*> exigidos[] = {{"R04", "REFERENCIA"}, {"R06", "ACT_EPI"}};
    for (const auto& [codigo, campo] : exigidos) {
        const auto f = formato(*entrada.procesador, codigo);
        if (f && !campoPlano(*f, campo))
            faltas.push_back(std::string(codigo) + ": sin " + campo);
    }
    return faltas;
}

Faltas contadoresEnMapa(const Base& db)
{
    Faltas faltas;
    const auto objetos = contadoresObjetos(db);
    // Gives false for an object that has no counters at all, without adding it to the map. The
    // name must be in capitals, as the keys are.
    auto tiene = [&](const char* objeto, std::int32_t contador) {
        const auto it = objetos.find(objeto);
        return it != objetos.end() && it->second.count(contador) > 0;
    };
    const char* modelos[] = {"DEC_303", "DEC_310", "DEC_322", "DEC_353", "DEC_390", "DEC_391"};
    const Carga entrada = cargar(db, kEntrada);
    for (const auto& f : formatos(*entrada.procesador)) {
        const std::string& codigo = f->strNombre();
        // The range is compared as text, so the length test is essential: "R01B" also sorts
        // between "R01" and "R06". With three characters, only R01 to R06 are left.
        const bool r = codigo.size() == 3 && codigo[0] == 'R' && codigo >= "R01" && codigo <= "R06";
        if (!r && codigo != "E01")
            continue;
        for (const auto& campo : campos(*f)) {
            const std::int32_t contador = campo->lngContador();
            if (contador == 0)
                continue;
            // One hit in DECLARACION or DECLARANTE is enough, but among the models all six must
            // have the counter; one found in five of them is still a fault. E01 is checked against
            // ENTIDAD_353 alone.
            const bool enMapa =
                r ? tiene("DECLARACION", contador) || tiene("DECLARANTE", contador)
                        || std::all_of(std::begin(modelos), std::end(modelos),
                                       [&](const char* m) { return tiene(m, contador); })
                  : tiene("ENTIDAD_353", contador);
            if (!enMapa)
                faltas.push_back(codigo + "." + campo->strNombreCampo() + ": el contador " + std::to_string(contador)
                                 + " no está en el mapa del fichero");
        }
    }
    return faltas;
}

Faltas anchosCasillas(const Base& db)
{
    Faltas faltas;
    const Carga entrada = cargar(db, kEntrada);
    // The value width of a box record kind: its fields after type and box number.
    const std::pair<const char*, long> casillas[] = {{"P00TX", 40}, {"P00MR", 1}};
    for (const auto& [codigo, ancho] : casillas) {
        const auto f = formato(*entrada.procesador, codigo);
        if (!f)
            continue;
        long suma = 0;
        int i = 0;
        // Skips the type and the box number and adds real widths, not declared lengths: an NE+
        // field of length 5 takes up 9 characters in the record.
        for (const auto& campo : campos(*f))
            if (++i > 2)
                suma += campo->lngLongRealCampo();
        if (suma != ancho)
            faltas.push_back(std::string(codigo) + ": sus valores ocupan " + std::to_string(suma) + " y no "
                             + std::to_string(ancho));
    }

    // Text and mark properties that become boxes: named by a box table, or
    // carrying a box number of their own.
    db::DbError error;
    auto rs = db->openRecordset(
        "SELECT DISTINCT o.OBJETO, o.CAMPO, o.TIPO_DATO, o.NUM FROM OBJETOS o"
        " WHERE UPPER(TRIM(o.TIPO_DATO)) IN ('TEXTO', 'MARCA') AND (o.PARTIDA >= 1"
        " OR EXISTS (SELECT 1 FROM MODELO_PARTIDAS m WHERE m.OBJETO = o.OBJETO AND m.PROPIEDAD = o.CAMPO)"
        " OR EXISTS (SELECT 1 FROM MODELO_PARTIDAS_AUX m WHERE m.OBJETO = o.OBJETO AND m.PROPIEDAD = o.CAMPO))",
        db::RecordsetType::ForwardOnly, error);
    if (!rs)
        faltas.push_back(error.description);
    for (; rs && !rs->eof(); rs->moveNext()) {
        // The query lets only TEXTO and MARCA through, so whatever isn't TEXTO is a mark. The two
        // widths are those demanded of P00TX and P00MR above and must change together with them.
        const long ancho = text::ucaseTrim(rs->field("TIPO_DATO").toText()) == "TEXTO" ? 40 : 1;
        // A property without a size counts as 0 and therefore fits.
        const long num = rs->field("NUM").toLong().value_or(0);
        if (num > ancho)
            faltas.push_back(rs->field("OBJETO").toText() + "." + rs->field("CAMPO").toText() + ": "
                             + std::to_string(num) + " no cabe en " + std::to_string(ancho));
    }

    // The invoice series go into F01's third field.
    const auto f01 = formato(*entrada.procesador, "F01");
    // Without F01 the list is empty and neither branch below runs. With it, the size test must
    // come before camposF01[2] is read.
    const auto camposF01 = f01 ? campos(*f01) : std::vector<std::shared_ptr<ClsCampo>>{};
    if (f01 && camposF01.size() < 3) {
        faltas.push_back("F01: sin campo de serie");
    } else if (f01) {
        // In LIKE an underscore matches any character, so it is escaped to stand for itself:
        // EMI_SERIE_1 is taken and EMIXSERIE1 is not. Each backslash is doubled for the C++
        // literal.
        rs = db->openRecordset("SELECT CAMPO, NUM FROM OBJETOS WHERE OBJETO = 'FACTURAS'"
                               " AND (CAMPO LIKE 'EMI\\_SERIE\\_%' ESCAPE '\\' OR CAMPO LIKE 'REC\\_SERIE\\_%' ESCAPE '\\')",
                               db::RecordsetType::ForwardOnly, error);
        for (; rs && !rs->eof(); rs->moveNext())
            if (rs->field("NUM").toLong().value_or(0) > camposF01[2]->intLongCampo())
                faltas.push_back("FACTURAS." + rs->field("CAMPO").toText() + ": no cabe en la serie de F01");
    }
    return faltas;
}

} // namespace kovel::registros::reglas
