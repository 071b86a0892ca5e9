// The consistency rules of the print definition tables (see
// comprobacion_definiciones.h).
#include "comprobacion_definiciones.h"

#include "common/zeg_bas.h"
#include "objects/definicion_objeto.h"
#include "platform/currency.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "printing/campo_impresion.h"
#include "printing/definiciones_impresion.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace text = kovel::text;
using kovel::CollectionPtr;

namespace impresion_prueba {

namespace {

// A4 in twips.
constexpr long kAncho = 11906;
constexpr long kAlto = 16838;

// Holds what the list and field rules need from a page row: its document for the ownership checks,
// ANEXO for the annex check, and the landscape flag that swaps the sheet limits.
struct Pagina {
    std::string documento;
    std::string anexo;
    bool apaisada = false;
};

// The first six strings are filled by position where the rows are read, so their order here must
// match the order of the columns there. The numbers are assigned one by one by name.
struct Lista {
    std::string documento, pagina, id, adicional, orientacion, subTipo;
    long contador = 0, lineas = 0, salto = 0, adiPx = 0, adiPy = 0, adiLineas = 0, sublNumero = 0, sublSalto = 0;
};

// Runs a query and hands back its rows. A query that can't be read adds a finding and yields no
// rows, so the rules over those rows have nothing to test but the result is not empty, and the
// failure can't pass for good definitions.
std::vector<CollectionPtr> filasComprobacionDefiniciones(const std::shared_ptr<kovel::db::Database>& db, const std::string& sql,
                                 std::vector<std::string>& hallazgos)
{
    std::vector<CollectionPtr> r;
    const CollectionPtr col = ZEG_BAS::colConsultaDAO(db, sql, 0, "", false, false, false);
    if (!col) {
        hallazgos.push_back("no se puede leer: " + sql);
        return r;
    }
    for (const auto& e : *col)
        r.push_back(e.value.objectAs<kovel::Collection>());
    return r;
}

// Trims and uppercases the column, so the code sets, marks and identifiers below are compared
// without regard to case or outer spaces: " h " and "H" are the same orientation.
std::string c(const CollectionPtr& f, const char* col)
{
    return text::ucase(text::trim(f->item(col).toText()));
}

long n(const CollectionPtr& f, const char* col)
{
    return impresion_detalle::numeroDeTexto(f->item(col).toText());
}

bool en(const std::string& v, std::initializer_list<const char*> conjunto)
{
    for (const char* x : conjunto)
        if (v == x)
            return true;
    return false;
}

// Gives the box type that must accompany a property's data kind. An unknown kind gives an empty
// string, which would equal an empty M_TIPO, so the caller also tests M_TIPO for being empty.
std::string tipoPartida(const std::string& tipoDato)
{
    static const std::map<std::string, std::string> mapa = {
        {"IMPORTE", "IM"}, {"ENTERO", "N0"}, {"ENTERO_EDIT", "N0"}, {"REAL", "N3"}, {"PORCENTAJE", "PR"},
        {"FECHA", "FE"},   {"TEXTO", "TX"},  {"CODIGO", "TX"},      {"EPIGRAFE", "EP"}, {"MARCA", "MR"},
        {"LOGICO", "MR"}};
    auto it = mapa.find(tipoDato);
    return it == mapa.end() ? std::string() : it->second;
}

// The screen form of the largest value the property allows (negative when
// it admits negatives): NUM digits, DECIMALES of them after the point.
// Empty for kinds that are no number.
std::string mayorValorPAN(const CollectionPtr& propiedad)
{
    const std::string tipoDato = c(propiedad, "TIPO_DATO");
    const std::string memoria = c(propiedad, "TIPO");
    // At least one digit is assumed, so a property with NUM 0 is measured as if it could reach 9.
    const long digitos = std::max(1L, n(propiedad, "NUM"));
    // The kind decides the decimals before the column does: IMPORTE has two and ENTERO_EDIT none,
    // whatever DECIMALES says.
    const long decimales = tipoDato == "IMPORTE" ? 2 : (tipoDato == "ENTERO_EDIT" ? 0 : n(propiedad, "DECIMALES"));
    const bool negativo = c(propiedad, "ADMITE_NEG") == "S";
    kovel::Value valor;
    if (memoria == "LNG") {
        // NUM 5 gives 10^5 - 1 = 99999, while NUM 12 is held at 2147483647. The limit is applied
        // while the value is still a double, because converting a larger one to 32 bits would be
        // undefined.
        const double mayor = std::min(std::pow(10.0, static_cast<double>(digitos)) - 1,
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
        valor = kovel::Value(static_cast<std::int32_t>(negativo ? -mayor : mayor));
    } else if (memoria == "CUR") {
        // NUM counts the decimals too. With NUM 9 and two decimals there are 9 - 2 = 7 digits
        // before the point, giving "9999999.99", or "-9999999.99" when negatives are admitted. One
        // digit before the point remains even if the decimals use up NUM.
        const long enteros = std::max(1L, digitos - decimales);
        std::string t = (negativo ? "-" : "") + std::string(static_cast<std::size_t>(std::min(enteros, 14L)), '9');
        if (decimales > 0)
            t += "." + std::string(static_cast<std::size_t>(std::min(decimales, 4L)), '9');
        auto cur = kovel::Currency::parse(t);
        valor = kovel::Value(cur ? *cur : kovel::Currency::max());
    } else {
        return {};
    }
    // The storage type alone doesn't make a number: a LOGICO kept as LNG has passed the branches
    // above and ends here with an empty text.
    if (!en(tipoDato, {"IMPORTE", "ENTERO", "ENTERO_EDIT", "REAL", "PORCENTAJE"}))
        return {};
    // The text comes from the object definition class itself, fed with this property and an
    // instance holding just this value under its CAMPO. The width that is checked is thus that of
    // the formatted text, not of a copy of the format rules.
    clsDefinicionObjeto def;
    def.strNombre = "X";
    def.booCargarPropiedad(propiedad);
    auto instancia = kovel::Collection::create();
    instancia->add(valor, propiedad->item("CAMPO").toText());
    return def.strValorPAN(propiedad->item("CAMPO").toText(), instancia, "C");
}

} // namespace

std::vector<std::string> comprobarDefiniciones(const std::shared_ptr<kovel::db::Database>& db,
                                               const std::string& tablaObjetos)
{
    std::vector<std::string> h;
    std::map<std::string, std::set<std::string>> marcasDocumento;
    for (const auto& f : filasComprobacionDefiniciones(db, "SELECT * FROM MI_DEFIMP_DOCUMENTOS", h)) {
        // Registers the marks of each document. Empty pieces are dropped, so "A,,B" registers two
        // marks, and a document without marks still gets an entry, which is how the page rule
        // knows that it exists.
        std::set<std::string> marcas;
        for (const auto& m : text::split(c(f, "MARCAS"), ","))
            if (!text::trim(m).empty())
                marcas.insert(text::trim(m));
        marcasDocumento[c(f, "ID_DOCUMENTO")] = marcas;
    }

    std::map<std::string, Pagina> paginas;
    for (const auto& f : filasComprobacionDefiniciones(db, "SELECT * FROM MI_DEFIMP_PAGINAS", h)) {
        const std::string id = c(f, "ID_PAGINA");
        if (impresion_detalle::booValorNulo(id))
            continue;
        const std::string doc = c(f, "ID_DOCUMENTO");
        // The repeat must be looked for before the assignment below, which replaces the earlier
        // page. From then on lists and fields are checked against the later row.
        if (paginas.count(id))
            h.push_back("página repetida: " + id);
        paginas[id] = {doc, c(f, "ANEXO"), c(f, "ORIENTACION") == "H"};
        if (!marcasDocumento.count(doc))
            h.push_back("página de un documento que no existe: " + id);
        if (!en(c(f, "ORIENTACION"), {"", "H", "V"}) || !en(c(f, "ANEXO"), {"", "A", "S"}) ||
            !en(c(f, "VITAL"), {"", "S", "X", "N"}))
            h.push_back("código fuera de su conjunto en la página " + id);
        const std::string marcas = c(f, "MARCAS");
        if (!marcas.empty()) {
            // Each piece is a mark name, alone or followed by "=" and a value. "A=1" looks up A,
            // "A=1=2" is a syntax finding, and "=1" has an empty name and counts as not
            // registered.
            for (const auto& pieza : text::split(marcas, ",")) {
                const auto partes = text::split(pieza, "=");
                const std::string nombre = text::trim(partes[0]);
                if (partes.size() > 2)
                    h.push_back("sintaxis de marca en la página " + id + ": " + pieza);
                else if (nombre.empty() || !marcasDocumento[doc].count(nombre))
                    h.push_back("marca no registrada en la página " + id + ": " + pieza);
            }
        }
    }

    // Tests a point against the sheet, with the far edges excluded. Upright, x runs from 0 to
    // 11905 and y from 0 to 16837; landscape swaps the two limits. The size of what is printed
    // there is not considered.
    const auto dentro = [](const Pagina& p, long x, long y) {
        return x >= 0 && y >= 0 && x < (p.apaisada ? kAlto : kAncho) && y < (p.apaisada ? kAncho : kAlto);
    };

    std::map<std::string, Lista> listas;   // key: page + "|" + id
    for (const auto& f : filasComprobacionDefiniciones(db, "SELECT * FROM MI_DEFIMP_LISTAS", h)) {
        Lista l{c(f, "ID_DOCUMENTO"), c(f, "ID_PAGINA"), c(f, "ID_LISTA"), c(f, "ID_PAGINA_ADICIONAL"),
                c(f, "ORIENTACION"), c(f, "SUBL_TIPO")};
        l.contador = n(f, "CONTADOR");
        l.lineas = n(f, "NUM_LINEAS");
        l.salto = n(f, "SALTO");
        l.adiPx = n(f, "ADI_PX");
        l.adiPy = n(f, "ADI_PY");
        l.adiLineas = n(f, "ADI_NUM_LINEAS");
        l.sublNumero = n(f, "SUBL_NUMERO");
        l.sublSalto = n(f, "SUBL_SALTO");
        const std::string nombre = l.pagina + "/" + l.id;
        // A list that names its own page as annex continues on the page itself, the same as one
        // that names none. Clearing the code lets the later rules tell the two forms apart by
        // emptiness alone.
        if (impresion_detalle::booValorNulo(l.adicional) || l.adicional == l.pagina)
            l.adicional.clear();
        if (l.contador != 0)
            h.push_back("lista antigua (con CONTADOR): " + nombre);
        if (!en(l.orientacion, {"C", "F"}) || !en(l.subTipo, {"SIMPLE", "DETALLE"}) || l.lineas < 1)
            h.push_back("código fuera de su conjunto en la lista " + nombre);
        auto p = paginas.find(l.pagina);
        if (p == paginas.end() || p->second.documento != l.documento)
            h.push_back("lista de una página que no es de su documento: " + nombre);
        if (!l.adicional.empty()) {
            auto a = paginas.find(l.adicional);
            if (a == paginas.end() || a->second.documento != l.documento || a->second.anexo != "A")
                h.push_back("página anexa que no es anexo de su documento: " + nombre);
            else if (!dentro(a->second, l.adiPx, l.adiPy))
                h.push_back("posición anexa fuera de la hoja: " + nombre);
        }
        // The page is part of the key, so two pages may use the same list code; the same code
        // twice on one page is a repeat.
        if (listas.count(l.pagina + "|" + l.id))
            h.push_back("lista repetida: " + nombre);
        listas[l.pagina + "|" + l.id] = l;
    }
    // Each page collects true for lists with an annex and false for those without. A set of two
    // values means that the page mixes both forms, and it is reported once, however many lists it
    // has.
    std::map<std::string, std::set<bool>> conAnexo;
    for (const auto& [clave, l] : listas)
        conAnexo[l.pagina].insert(!l.adicional.empty());
    for (const auto& [pagina, formas] : conAnexo)
        if (formas.size() > 1)
            h.push_back("listas con y sin página anexa en la página " + pagina);

    // Looked up once, before the fields. Without the table a single finding stands for the missing
    // definitions, and the property rules are skipped for each field rather than failing one query
    // after another.
    const bool hayObjetos = ZEG_BAS::booExisteTabla(db, tablaObjetos);
    std::set<std::string> listasConDetalle;
    // The LEFT JOIN keeps fields whose counter has no row in the master. An inner join would drop
    // them and the missing row would go unreported; here M_CONTADOR comes back empty and is tested
    // below.
    const auto campos = filasComprobacionDefiniciones(db, "SELECT C.*, M.CONTADOR AS M_CONTADOR, M.PARTIDA AS M_PARTIDA, M.TIPO AS M_TIPO "
                                  "FROM MI_DEFIMP_CAMPOS C LEFT JOIN [PARTIDAS MAESTRO] M "
                                  "ON C.CONTADORPARTIDA = M.CONTADOR",
                              h);
    if (!campos.empty() && !hayObjetos)
        h.push_back("no hay definiciones de objetos en " + tablaObjetos);
    for (const auto& f : campos) {
        const std::string pagina = c(f, "ID_PAGINA");
        const long contador = n(f, "CONTADORPARTIDA");
        const std::string nombre = pagina + "/" + std::to_string(contador);
        const auto p = paginas.find(pagina);
        // The rules that follow use the page's sheet, so a field without a page of its own
        // document stops here. It doesn't count as a detail field of its list either.
        if (p == paginas.end() || p->second.documento != c(f, "ID_DOCUMENTO")) {
            h.push_back("campo de una página que no es de su documento: " + nombre);
            continue;
        }
        const std::string tipo = impresion_detalle::tipoNormalizado(c(f, "TIPO"));
        const std::string lista = c(f, "LST_ID");
        const std::string rol = c(f, "LST_TIPO");
        // The role depends on the list: without LST_ID it must be empty, and with one it must be
        // DETALLE or TOTAL.
        if (tipo.empty() || !en(c(f, "ALINEACION"), {"I", "D", "C"}) || !en(c(f, "VITAL"), {"", "S", "N"}) ||
            !en(c(f, "TABLA"), {"", "S", "N", "X"}) || (lista.empty() ? !rol.empty() : !en(rol, {"DETALLE", "TOTAL"})))
            h.push_back("código fuera de su conjunto en el campo " + nombre);
        // These start at the field's own position and are moved to that of its last repetition.
        long x = n(f, "PX");
        long y = n(f, "PY");
        if (!lista.empty()) {
            auto l = listas.find(pagina + "|" + lista);
            if (l == listas.end()) {
                h.push_back("campo de una lista que no existe: " + nombre);
            } else if (rol == "DETALLE") {
                listasConDetalle.insert(pagina + "|" + lista);
                // The first line is printed at the field's own position, so there is one step
                // fewer than lines. With PX 1000, five lines and SALTO 300 in orientation "C", x
                // becomes 1000 + 4 * 300 = 2200; in the other orientation y moves instead.
                const long pasos = l->second.lineas - 1;
                (l->second.orientacion == "C" ? x : y) += pasos * l->second.salto;
                y += l->second.sublNumero * l->second.sublSalto;
            } else {
                // A total isn't repeated line by line, so it moves only with the sublists.
                y += l->second.sublNumero * l->second.sublSalto;
            }
        }
        // Both ends are tested, since a list that starts inside the sheet can still run off it
        // with its last line.
        if (!dentro(p->second, n(f, "PX"), n(f, "PY")) || !dentro(p->second, x, y))
            h.push_back("posición fuera de la hoja: " + nombre);

        if (c(f, "M_CONTADOR").empty()) {
            h.push_back("contador sin fila en PARTIDAS MAESTRO: " + nombre);
            continue;
        }
        if (!hayObjetos)
            continue;
        // One query per field. A failed read adds its own finding and returns no rows, so such a
        // field is also reported as not having exactly one property.
        const auto propiedades =
            filasComprobacionDefiniciones(db, "SELECT * FROM " + tablaObjetos + " WHERE CONTADOR = " + std::to_string(contador), h);
        if (propiedades.size() != 1) {
            h.push_back("el contador no es de exactamente una propiedad: " + nombre);
            continue;
        }
        const auto& prop = propiedades.front();
        if (n(prop, "PARTIDA") != n(f, "M_PARTIDA"))
            h.push_back("número de casilla distinto del de su propiedad: " + nombre);
        if (tipoPartida(c(prop, "TIPO_DATO")) != c(f, "M_TIPO") || c(f, "M_TIPO").empty())
            h.push_back("tipo de casilla que no es el de su propiedad: " + nombre);
        // Only number and amount boxes are measured. The sign and any separators in the screen
        // form take up width as well as the digits.
        if (tipo == "NUM" || tipo == "IMP") {
            const std::string mayor = mayorValorPAN(prop);
            if (mayor.empty())
                h.push_back("casilla numérica de una propiedad que no es un número: " + nombre);
            else if (text::len(mayor) > n(f, "NUM"))
                h.push_back("casilla más estrecha que su mayor valor (" + mayor + "): " + nombre);
        }
    }
    // The keys have the form used when the detail fields were noted. A list whose fields are
    // totals only is reported too.
    for (const auto& [clave, l] : listas)
        if (!listasConDetalle.count(clave))
            h.push_back("lista sin campos de detalle: " + l.pagina + "/" + l.id);
    return h;
}

} // namespace impresion_prueba
