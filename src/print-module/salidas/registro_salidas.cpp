// The output steps in the declaration chain (see registro_salidas.h).
#include "print-module/salidas/registro_salidas.h"

#include "external/cls_pdf.h"
#include "print-module/comun/carga_declaracion.h"
#include "print-module/comun/texto_version.h"
#include "print-support/gmi/gestor_parametros.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/cls_referencia.h"
#include "print-module/core/funciones_basicas.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/core/progreso.h"
#include "print-module/salidas/fichero_pdf.h"
#include "print-module/salidas/impresion_declaracion.h"
#include "platform/paths.h"
#include "printing/procesador_impresion.h"

#include <filesystem>
#include <map>

using kovel::CollectionPtr;

namespace salidas {

namespace {

// The model object of the declaration as the output steps call it.
class ModeloDeclaracion : public ModeloSalidas {
public:
    explicit ModeloDeclaracion(std::shared_ptr<tormik::clsDeclaracionModelo> p) : m(std::move(p)) {}
    bool booObtenerMAC_FIC(const CollectionPtr& v, const CollectionPtr& mapa) override
    {
        CollectionPtr a = v, b = mapa;
        return m->booObtenerMAC_FIC(a, b);
    }
    bool booObtenerMAC_IMP(const CollectionPtr& v, const CollectionPtr& mapa) override
    {
        CollectionPtr a = v, b = mapa;
        return m->booObtenerMAC_IMP(a, b);
    }
    std::int32_t lngTotEntidades() override { return m->lngTotEntidades(); }
    bool booObtenerMAC_FIC_Ent(std::int32_t i, const CollectionPtr& v, const CollectionPtr& mapa) override
    {
        CollectionPtr a = v, b = mapa;
        return m->booObtenerMAC_FIC_Ent(i, a, b);
    }
    bool booCargar_Listado_Entidades(const CollectionPtr& listas, const std::string& pagina) override
    {
        CollectionPtr a = listas;
        return m->booCargar_Listado_Entidades(a, pagina);
    }

private:
    std::shared_ptr<tormik::clsDeclaracionModelo> m;
};

// What the steps keep between the steps of one declaration processor.
struct Estado {
    std::string strSelloDigital;
};

std::map<const tormik::clsQORIKA*, Estado>& estados()
{
    static std::map<const tormik::clsQORIKA*, Estado> e;
    return e;
}

// Runs one step on a context made from the declaration processor, and
// keeps what the step leaves for the later ones.
template <class F>
bool conContexto(tormik::clsQORIKA& q, F&& paso)
{
    Contexto c;
    c.objGestorObjetos = q.objGestorObjetos.get();
    c.objGestorParametros = q.objGestorParametros.get();
    c.objGestorMensajes = q.objGestorMensajes.get();
    c.objControlPeriodo = tormik::Principal::objControlPeriodo.get();
    c.dtbLectura = tormik::Principal::dtbLectura;
    c.strIdioma = tormik::Principal::strIdioma;
    c.lngVersionMajor = tormik::kVersionMayor;
    c.lngVersionMinor = tormik::kVersionMenor;
    c.lngVersionRevision = tormik::kVersionRevision;
    c.strCarpetaDatos = kovel::paths::dataFolder();
    c.strCarpetaFondos = kovel::paths::programFolder();
    c.booNuevosPorcentajes = q.booNuevosPorcentajes();
    c.booColectiva = q.booColectiva;
    c.fnCancelado = [] {
        return tormik::Principal::objProgreso && tormik::Principal::objProgreso->booCancelado();
    };
    ModeloDeclaracion modelo(q.objDeclaracion());
    if (q.objDeclaracion())
        c.objDeclaracion = &modelo;
    c.objProcesadorImpresion = q.objProcesadorImpresion;

    Servicios& s = c.servicios;
    s = ServiciosExternos();
    if (!s.curResultado)
        s.curResultado = [&q](const CollectionPtr& v, const std::string& m) {
            return tormik::Principal::curResultado(*q.objGestorObjetos, m, v, false);
        };
    if (!s.strSelloDigital)
        s.strSelloDigital = [] { return tormik::clsReferencia().strValor(); };
    if (!s.booAIngresar)
        s.booAIngresar = [&q](const std::string& m, const CollectionPtr& v) {
            CollectionPtr valores = v;
            return tormik::QORIKA::booAIngresar(q, m, valores);
        };
    if (!s.booVaciarDatosDomiciliacion)
        s.booVaciarDatosDomiciliacion = [&q](const CollectionPtr& v) {
            CollectionPtr valores = v;
            return tormik::QORIKA::booVaciarDatosDomiciliacion(q, valores);
        };
    if (!s.booActualizarNumPartidasMAC)
        s.booActualizarNumPartidasMAC = [](const CollectionPtr& mapa) {
            CollectionPtr m = mapa;
            return tormik::QORIKA::booActualizarNumPartidasMAC(m);
        };
    if (!s.strTextoVersion)
        s.strTextoVersion = [&q](const std::string& anio) {
            return ZEG_FOR::strTextoVersion(q.objGestorParametros->BooZev(), anio, tormik::kVersionMayor,
                                            tormik::kVersionMenor, tormik::kVersionRevision);
        };
    if (!s.strConvertirSiHost)
        s.strConvertirSiHost = [](std::string& t) { return tormik::FuncionesBasicas::strConvertirSiHost(t); };

    Estado& e = estados()[&q];
    c.strSelloDigital = e.strSelloDigital;
    const bool r = paso(c);
    e.strSelloDigital = c.strSelloDigital;
    q.objProcesadorImpresion = c.objProcesadorImpresion;
    if (c.falloImpresion)
        q.falloImpresion = tormik::FalloImpresion{c.falloImpresion->strDestino, c.falloImpresion->lngErrno};
    // A declined preview sent nothing to paper: the run closes the
    // declaration as cancelled, and the main program stamps nothing.
    if (c.booImpresionDeclinada) {
        q.booImpresionDeclinada = true;
        return false;
    }
    return r;
}

} // namespace

Servicios& ServiciosExternos()
{
    static Servicios s;
    return s;
}

std::string strSelloDigital(const tormik::clsQORIKA& q)
{
    auto it = estados().find(&q);
    return it == estados().end() ? std::string() : it->second.strSelloDigital;
}

} // namespace salidas

namespace tormik {

void RegistrarPasosSalidas()
{
    auto& p = Pasos();
    p.booObtenerValoresCalculados = [](clsQORIKA& q, CollectionPtr& v, bool internet, bool zev,
                                       const std::string& modelo) {
        return salidas::conContexto(q, [&](salidas::Contexto& c) {
            return salidas::booObtenerValoresCalculados(c, v, internet, zev, modelo);
        });
    };
    p.booObtenerFicheroPDF = [](clsQORIKA& q, CollectionPtr& v, bool internet, bool, std::shared_ptr<clsPDF>& pdf,
                                CollectionPtr& bloques, const std::string& modelo) {
        return salidas::conContexto(q, [&](salidas::Contexto& c) {
            if (!pdf)
                pdf = std::make_shared<clsPDF>();
            if (!bloques)
                bloques = kovel::Collection::create();
            return salidas::booObtenerFicheroPDF(c, v, internet, *pdf, bloques, modelo);
        });
    };
    p.booImprimirDeclaracion = [](clsQORIKA& q, CollectionPtr& v, std::string& referencia, bool& internet,
                                  std::string& fichero, const std::string& modelo) {
        return salidas::conContexto(q, [&](salidas::Contexto& c) {
            return salidas::booImprimirDeclaracion(c, v, referencia, internet, fichero, modelo);
        });
    };
    // The copy of the last barcode data file, once a run; a copy that
    // fails has said so and fails nothing else.
    auto asegurar = p.booAsegurarSalidas;
    p.booAsegurarSalidas = [asegurar] {
        salidas::booGuardarCopiaZEVPDF();
        return !asegurar || asegurar();
    };
    p.LiberarImpresion = [](clsQORIKA& q) {
        if (q.objProcesadorImpresion) {
            q.objProcesadorImpresion->DestruirCarpetasTemporales();
            q.objProcesadorImpresion.reset();
        }
        salidas::estados().erase(&q);
    };
}

} // namespace tormik
